# Threads taking the theme over in turn, each with its own Tk.
#
#   tclsh handover.tcl THEME THREADS ?ENDING?
#
# THEME is lumovex or a theme of Tk's own (clam), the control.  Thread k
# loads Tk and the theme, makes and redraws widgets, then is released
# (its interpreter deleted, the thread gone); thread k+1 takes over as soon
# as k is told to go, and with lumovex retries its load while GTK is still
# the previous thread's.  Every thread loads Tk before the first takes over.  The last thread is released the same way when
# ENDING is "release" (the default); with "exit" the main thread calls
# [exit] while the last worker still holds Tk and draws.  Prints "ok" and exits 0
# when every thread did its share; a crash or a hang shows to the caller
# (tests/threads/crash-rate) as the exit status.
#
# LUMOVEX_BUILD names the build tree whose package is loaded.
package require Thread

lassign $argv theme count ending
if {$ending eq ""} {
    set ending release
}

set workerScript [string map [list @BUILD@ [list $env(LUMOVEX_BUILD)] \
    @THEME@ [list $theme]] {
    set auto_path [linsert $auto_path 0 @BUILD@]
    # Loads Tk and the theme, waiting up to 20 s for the previous owner's
    # release; returns how many refusals it took.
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
    thread::wait
}]

# Every thread's Tk opens its display before any thread draws: Tk itself is
# not safe against a display opened while another thread draws.
for {set k 0} {$k < $count} {incr k} {
    set t [thread::create -joinable $workerScript]
    thread::send $t [list package require Tk]
    thread::send $t [list wm geometry . 240x160+[expr {($k % 4) * 250}]+[expr {($k / 4) * 190}]]
    lappend threads $t
}
# Thread k+1 takes over and draws while thread k's release and exit go on;
# all are joined at the end.
for {set k 0} {$k < $count} {incr k} {
    set t [lindex $threads $k]
    if {[catch {thread::send $t {takeOver; draw 3}} message]} {
        puts "thread $k: $message"
        exit 3
    }
    if {$k < $count - 1 || $ending eq "release"} {
        thread::release $t
        lappend released $t
    }
}
foreach t $released {
    thread::join $t
}
if {$ending eq "exit"} {
    # the last worker is still drawing when the process exits
    thread::send -async [lindex $threads end] {draw 100}
    after 300
}
puts ok
exit 0
