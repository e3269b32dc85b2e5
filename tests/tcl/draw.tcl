# draw.tcl -- drawing fixtures shared by the suites and their child processes.

# A themed frame of a given size whose layout is the named element alone,
# `pad` pixels inside a fill of a known colour (#ff00ff, from the parent
# theme's field element).  Ttk paints the theme's "background" element under
# every layout first; the fill covers it.
proc lumovex_element_window {path element width height {pad 0} {state {}}} {
    set style Lumovex[string map {. _} $element]$pad.TFrame
    ttk::style layout $style [list Lumovextest.field -sticky nswe -children \
        [list Frame.padding -sticky nswe -children [list $element -sticky nswe]]]
    # -focuswidth: Tk 9's field element keeps a 2-pixel focus ring around
    # its content even with no border.
    ttk::style configure $style -fieldbackground #ff00ff -borderwidth 0 -focuswidth 0 -relief flat \
        -padding [list $pad $pad $pad $pad]
    ttk::frame $path -style $style -width $width -height $height
    if {$state ne {}} { $path state $state }
    place $path -x 0 -y 0
    return $path
}

# Waits until Tk has drawn everything pending.
proc lumovex_settle {} {
    for {set i 0} {$i < 3} {incr i} {
        update idletasks
        update
        after 15
    }
    update
}

# Counts the pixels of a list that are not equal to `colour`.
proc lumovex_count_not {pixels colour} {
    set n 0
    foreach p $pixels { if {$p ne $colour} { incr n } }
    return $n
}
