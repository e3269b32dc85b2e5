# Threads taking the theme over in turn, each with its own Tk.
#
#   tclsh handover.tcl THEME THREADS ?LETGO? ?ENDING?
#
# THEME is lumovex or a theme of Tk's own (clam), the control.  Every
# thread loads Tk first (Tk itself is not safe against a display opened
# while another thread draws).  Then, in turn, thread k loads the theme,
# makes and redraws widgets and lets go; thread k+1 takes over as soon as k
# is told to let go, and with lumovex retries its load while GTK is still
# the previous thread's, for up to 20 s.  How a thread lets go is LETGO:
#   thread  the thread is released: its interpreter is deleted and the
#           thread ends while the next one draws (the default);
#   interp  its Tk lives in a child interpreter, which is deleted; the
#           thread lives on until every thread is released at the end;
#   exit    the thread ends itself with [thread::exit], its interpreter
#           left alive.
# With ENDING "release" (the default) the last thread lets go as well;
# with "exit" the main thread calls [exit] while the last worker still
# holds Tk and draws.  Prints "ok" and exits 0 when every thread did its
# share; a crash or a hang shows to the caller (tests/threads/crash-rate)
# as the exit status.
#
# LUMOVEX_BUILD names the build tree whose package is loaded.
package require Thread

lassign $argv theme count letGo ending
if {$letGo eq ""} {
    set letGo thread
}
if {$ending eq ""} {
    set ending release
}

# What a Tk interpreter of a worker defines.
set tkScript [string map [list @BUILD@ [list $env(LUMOVEX_BUILD)] \
    @THEME@ [list $theme]] {
    set auto_path [linsert $auto_path 0 @BUILD@]
    package require Tk
    # Loads the theme, waiting for the previous owner's release; returns
    # how many refusals it took.
    proc takeOver {} {
        set refusals 0
        if {[list @THEME@] eq "lumovex"} {
            set deadline [expr {[clock milliseconds] + 20000}]
            while {[catch {package require ttk::theme::lumovex} message]} {
                if {![string match "*in use by another thread*" $message]} {
                    error $message
                }
                if {[clock milliseconds] > $deadline} {
                    error "release did not arrive: $message"
                }
                incr refusals
                after 5
            }
        }
        ttk::style theme use @THEME@
        return $refusals
    }
    # Makes, redraws and destroys a set of themed widgets `rounds` times.
    proc draw {rounds} {
        for {set i 0} {$i < $rounds} {incr i} {
            set f [ttk::frame .f]
            pack [ttk::button $f.b -text "button $i"] [ttk::checkbutton $f.c -text check] \
                [ttk::entry $f.e] [ttk::scrollbar $f.s -orient horizontal] \
                [ttk::progressbar $f.p -value [expr {$i * 10}]] [ttk::combobox $f.x] \
                [ttk::notebook $f.n] -fill x
            $f.n add [ttk::frame $f.n.page] -text tab
            pack $f -fill both
            update
            $f.b state pressed
            $f.c state selected
            update
            destroy $f
            update
        }
        return drawn
    }
}]

# A worker evaluates in its Tk interpreter through [inTk], and lets go with
# [letGo] when its Tk is a child's; a released thread lets go by ending.
set workerScript [string map [list @TK@ [list $tkScript] @LETGO@ $letGo] {
    if {"@LETGO@" eq "interp"} {
        interp create tk
        proc inTk {script} { tk eval $script }
        proc letGo {} { interp delete tk }
    } else {
        proc inTk {script} { uplevel #0 $script }
    }
    inTk @TK@
    thread::wait
}]

for {set k 0} {$k < $count} {incr k} {
    set t [thread::create -joinable $workerScript]
    thread::send $t [list inTk [list wm geometry . \
        240x160+[expr {($k % 4) * 250}]+[expr {($k / 4) * 190}]]]
    lappend threads $t
}
set last [lindex $threads end]
foreach t $threads {
    if {[catch {thread::send $t {inTk {takeOver; draw 3}}} message]} {
        puts "thread [lsearch $threads $t]: $message"
        exit 3
    }
    if {$t eq $last && $ending eq "exit"} {
        break
    }
    # asynchronous: the next thread takes over while this one lets go
    if {$letGo eq "interp"} {
        thread::send -async $t letGo
    } elseif {$letGo eq "exit"} {
        thread::send -async $t thread::exit
        lappend released $t
    } else {
        thread::release $t
        lappend released $t
    }
}
if {$letGo eq "interp"} {
    foreach t $threads {
        if {$t ne $last || $ending ne "exit"} {
            thread::release $t
            lappend released $t
        }
    }
}
foreach t $released {
    thread::join $t
}
if {$ending eq "exit"} {
    # the last worker is still drawing when the process exits
    thread::send -async $last {inTk {draw 100}}
    after 300
}
puts ok
exit 0
