# cases.tcl -- the benchmark's frame cases, sourced by bench.tcl.
#
# Each case changes its widgets every frame, so that the look cache meets
# new sizes or values: a frame is the change, Tk's redisplay (update
# idletasks, or update where the window manager's answer must come in) and
# one round trip per connection.  Each is timed in lumovex (with its look
# cache, with every draw a miss, and without), in clam in the same process, and in bench/gtk2cases
# (bench/gtk3cases when the package paints with GTK 3), a GTK program with
# the same widgets in a window each on screen 1 of the same server, batch by batch in turn so that drift in the machine's
# speed hits all alike.
#
#   animation  50 progress bars and 50 scales taking new values every frame
#   resize     a 10 x 10 grid of mixed widgets filling its toplevel, the
#              toplevel 2 pixels wider and taller every frame (40 frames
#              out, 40 back)
#   scroll     a tree view of 300 rows and a text of 500 lines, each beside
#              a ttk scroll bar, both one row further every frame

namespace eval cases {
    variable names {animation resize scroll}
    variable titles {
        animation "50 progress bars and 50 scales taking new values every frame"
        resize "a 100-widget grid resized in 2-px steps"
        scroll "a tree view and a text beside ttk scroll bars, scrolled a row a frame"
    }
}

# ---- animation ----

proc cases::animationBuild {} {
    toplevel .anim
    wm geometry .anim 1024x400+0+0
    set widgets {}
    for {set i 0} {$i < 50} {incr i} {
        set x [expr {$i % 5 * 204}]
        set y [expr {$i / 5 * 38}]
        ttk::progressbar .anim.p$i -orient horizontal -maximum 100
        place .anim.p$i -x $x -y $y -width 200 -height 16
        ttk::scale .anim.s$i -orient horizontal -from 0 -to 100
        place .anim.s$i -x $x -y [expr {$y + 18}] -width 200 -height 18
        lappend widgets .anim.p$i .anim.s$i
    }
    variable animated $widgets
    return .anim
}

# Every widget its own value, every frame a new one (gtk2cases.c's
# AnimationValue).
proc cases::animationFrame {f} {
    variable animated
    set i 0
    foreach w $animated {
        set v [expr {$f * 0.7 + $i * 1.3}]
        $w configure -value [expr {$v - floor($v / 100.0) * 100.0}]
        incr i
    }
    update idletasks
}

# ---- resize ----

set cases::gridSize {800 500}

proc cases::resizeBuild {} {
    variable gridSize
    lassign $gridSize width height
    toplevel .grid
    wm geometry .grid ${width}x$height+0+0
    grid propagate .grid 0
    for {set i 0} {$i < 100} {incr i} {
        set w .grid.w$i
        switch -- [expr {$i % 5}] {
            0 { ttk::button $w -text "Button $i" }
            1 { ttk::checkbutton $w -text "Check $i" }
            2 { ttk::entry $w; $w insert 0 "Entry $i" }
            3 { ttk::progressbar $w -value 40 }
            4 { ttk::scale $w -from 0 -to 100 -value 40 }
        }
        grid $w -row [expr {$i / 10}] -column [expr {$i % 10}] -sticky nsew
    }
    for {set i 0} {$i < 10} {incr i} {
        grid columnconfigure .grid $i -weight 1 -uniform cells
        grid rowconfigure .grid $i -weight 1 -uniform cells
    }
    return .grid
}

# Forty steps out, forty back (gtk2cases.c's ResizeOffset).
proc cases::resizeOffset {f} {
    set phase [expr {$f % 80}]
    return [expr {2 * ($phase < 40 ? $phase : 80 - $phase)}]
}

# The new size arrives with the server's ConfigureNotify: the frame is done
# once the toplevel has taken it and its widgets are redrawn.
proc cases::resizeFrame {f} {
    variable gridSize
    lassign $gridSize width height
    set d [resizeOffset $f]
    set width [expr {$width + $d}]
    set height [expr {$height + $d}]
    wm geometry .grid ${width}x$height
    for {set tries 0} {$tries < 1000} {incr tries} {
        lumovexbench::sync
        update
        if {[winfo width .grid] == $width && [winfo height .grid] == $height} {
            break
        }
    }
}

# ---- scroll ----

proc cases::scrollBuild {} {
    toplevel .scroll
    wm geometry .scroll 680x400+0+0
    ttk::treeview .scroll.tree -columns name -show headings \
        -yscrollcommand {.scroll.treebar set}
    .scroll.tree heading name -text Name
    for {set i 0} {$i < 300} {incr i} {
        .scroll.tree insert {} end -values [list "Row $i"]
    }
    ttk::scrollbar .scroll.treebar -orient vertical -command {.scroll.tree yview}
    text .scroll.text -yscrollcommand {.scroll.textbar set} -wrap none
    for {set i 0} {$i < 500} {incr i} {
        .scroll.text insert end "Line $i of the text beside the tree view\n"
    }
    ttk::scrollbar .scroll.textbar -orient vertical -command {.scroll.text yview}
    place .scroll.tree -x 0 -y 0 -width 300 -height 400
    place .scroll.treebar -x 300 -y 0 -width 16 -height 400
    place .scroll.text -x 320 -y 0 -width 300 -height 400
    place .scroll.textbar -x 620 -y 0 -width 16 -height 400
    return .scroll
}

# One row further, back to the top at the end.
proc cases::scrollFrame {f} {
    foreach view {.scroll.tree .scroll.text} {
        if {[lindex [$view yview] 1] >= 1.0} {
            $view yview moveto 0
        } else {
            $view yview scroll 1 units
        }
    }
    update idletasks
}

# ---- running them ----

# One batch of `frames` frames from frame `start` on; microseconds per frame.
proc cases::timeFrames {case start frames} {
    lumovexbench::sync
    set t0 [clock microseconds]
    for {set f $start} {$f < $start + $frames} {incr f} {
        ${case}Frame $f
        lumovexbench::sync
    }
    return [expr {([clock microseconds] - $t0) / double($frames)}]
}

# The GTK program of a case, of the GTK the package paints with
# (bench/gtk2cases or bench/gtk3cases), started on screen 1 of Tk's server.
proc cases::gtkName {} {
    expr {[gtk3InUse] ? "GTK 3" : "GTK 2"}
}
proc cases::startGtk {case} {
    set display [regsub {\.\d+$} $::env(DISPLAY) {}].1
    set program [expr {[gtk3InUse] ? "gtk3cases" : "gtk2cases"}]
    set gtk [open |[list [file join $::benchlib $program] --display $display $case 2>@stderr] r+]
    fconfigure $gtk -buffering line
    if {[gets $gtk line] < 0 || $line ne "ready"} {
        catch {close $gtk}
        return ""
    }
    return $gtk
}

proc cases::gtkFrames {gtk frames batches} {
    puts $gtk "run $frames $batches"
    gets $gtk line
    return $line
}

# {times: theme -> us per frame ..., hits and misses per lumovex frame}.
# Themes: lumovex, lumovex-miss and lumovex-nocache (where the build has
# the cache), clam,
# gtk2 (where the GTK 2 program starts).
proc cases::run {case rounds batches frames} {
    set top [${case}Build]
    update
    set themes [expr {$::haveLookCache ? {lumovex lumovex-miss lumovex-nocache clam} : {lumovex clam}}]
    set gtk [startGtk $case]
    set times [dict create]
    set hits 0
    set misses 0
    set start 0
    # a warm-up batch each
    foreach theme $themes {
        useTheme $theme {}
        timeFrames $case $start $frames
        incr start $frames
    }
    if {$gtk ne ""} {
        gtkFrames $gtk $frames 1
    }
    for {set r 0} {$r < $rounds} {incr r} {
        foreach theme $themes {
            useTheme $theme {}
            for {set b 0} {$b < $batches} {incr b} {
                set before [expr {$::haveLookCache ? [lookCounts] : {0 0}}]
                dict lappend times $theme [timeFrames $case $start $frames]
                if {$theme eq "lumovex" && $::haveLookCache} {
                    lassign $before h0 m0
                    lassign [lookCounts] h1 m1
                    incr hits [expr {$h1 - $h0}]
                    incr misses [expr {$m1 - $m0}]
                }
                incr start $frames
            }
        }
        if {$gtk ne ""} {
            dict lappend times gtk2 {*}[gtkFrames $gtk $frames $batches]
        }
    }
    if {$gtk ne ""} {
        puts $gtk quit
        close $gtk
    }
    destroy $top
    useTheme lumovex {}
    set framesDrawn [expr {$rounds * $batches * $frames}]
    return [list $times [expr {double($hits) / $framesDrawn}] \
        [expr {double($misses) / $framesDrawn}]]
}

proc cases::print {case result rounds batches frames} {
    variable titles
    lassign $result times hits misses
    puts "[string totitle $case]: [dict get $titles $case] (us per frame,"
    puts "median of [expr {$rounds * $batches}] batches of $frames frames; min-max in brackets)"
    set clam [median [dict get $times clam]]
    set gtk2 [expr {[dict exists $times gtk2] ? [median [dict get $times gtk2]] : ""}]
    set gtkName [gtkName]
    puts [format "  %-24s %9s %9s %9s %19s" "" "us" "x clam" "x $gtkName" "spread"]
    foreach {name key} [list lumovex lumovex "lumovex, every draw a miss" lumovex-miss \
            "lumovex, no look cache" lumovex-nocache clam clam \
            "$gtkName program" gtk2] {
        if {![dict exists $times $key]} {
            continue
        }
        set values [lsort -real [dict get $times $key]]
        set m [median $values]
        set xGtk -
        if {$gtk2 ne ""} {
            set xGtk [format %.2f [expr {$m / $gtk2}]]
        }
        puts [format "  %-24s %9.0f %9.2f %9s %19s" $name $m [expr {$m / $clam}] $xGtk \
            "\[[format %.0f [lindex $values 0]]-[format %.0f [lindex $values end]]\]"]
    }
    if {$gtk2 eq ""} {
        puts "  (the $gtkName program did not start)"
    }
    if {$::haveLookCache} {
        puts [format "  look cache per lumovex frame: %.1f hits, %.1f misses" $hits $misses]
    }
}
