# cells.tcl --
#
#   The Ttk half of the side-by-side cells: every cell of tools/cells.txt
#   as a Ttk widget in the lumovex theme, at its natural size, placed where
#   the file says.  tools/gtk-cells.c draws the same cells with GTK 2.
#
#   tclsh tools/cells.tcl -build DIR -cells FILE -png FILE -boxes FILE
#
#   -build DIR    the build tree holding lumovex0.2/
#   -cells FILE   the cell list (default: cells.txt beside this script)
#   -png FILE     write a screenshot of the window there (ImageMagick's
#                 import) and exit
#   -boxes FILE   write each cell's box there: name, x, y, width, height
#                 in the window's coordinates, tab-separated
#   -ttk THEME    the Ttk theme (default lumovex), to measure another one
#
# The GTK theme is the one GTK reads from its resource files
# (GTK2_RC_FILES), as for any GTK program.

package require Tk

namespace eval cells {
    variable options
    array set options [list -build "" -png "" -boxes "" -ttk lumovex \
        -cells [file join [file dirname [file normalize [info script]]] cells.txt]]
    # The window's size and where the pointer is parked: outside the window,
    # so that no cell is hovered by accident.
    variable width 880
    variable height 660
    variable parking {1023 767}
    # Scripts to run once the cells are laid out, and the scripts giving
    # the boxes of cells that are a part of their widget.
    variable afterMap {}
    variable partBox
    array set partBox {}
    # The cell kinds, each made by the procedure of that name, and their
    # states ("" for none; NUMBER for a value from 0 to 100).
    variable kinds {
        button     {normal plain hover pressed focus default disabled}
        tool       {idle hover pressed selected disabled}
        menubutton {normal disabled}
        check      {off on hover mixed focus disabled disabledon}
        radio      {off on hover disabled disabledon}
        label      {normal disabled}
        entry      {normal focus readonly disabled}
        spinbox    {normal disabled}
        combo      {readonly editable disabled hover}
        scale      {NUMBER hover disabled vertical}
        progress   {NUMBER vertical}
        scrollbar  {horizontal vertical disabled hover}
        labelframe {""}
        sash       {horizontal vertical}
        notebook   {top bottom left right}
        tree       {focus unfocused heading}
        sizegrip   {""}
    }
}

proc cells::usage {message} {
    puts stderr "cells: $message"
    puts stderr "usage: tclsh cells.tcl -build DIR ?-cells FILE? ?-png FILE? ?-boxes FILE? ?-ttk THEME?"
    exit 2
}

proc cells::parseArguments {argv} {
    variable options
    if {[llength $argv] % 2} {
        usage "options come in pairs"
    }
    foreach {name value} $argv {
        if {![info exists options($name)]} {
            usage "unknown option $name"
        }
        set options($name) $value
    }
}

# The cells as a list of {name x y text}; "-" stands for no text.
proc cells::readCells {file} {
    set f [open $file]
    set cells {}
    foreach line [split [read $f] \n] {
        set line [string trim $line]
        if {$line eq "" || [string index $line 0] eq "#"} {
            continue
        }
        if {![regexp {^(\S+)\s+(\d+)\s+(\d+)\s+(.*)$} $line -> name x y text]} {
            puts stderr "cells: bad line in $file: $line"
            exit 1
        }
        if {$text eq "-"} {
            set text ""
        }
        lappend cells [list $name $x $y $text]
    }
    close $f
    return $cells
}

proc cells::loadPackage {build} {
    # An installed copy of the same version whose index Tk's start read
    # would load otherwise: forgotten, the indexes are read again and
    # the first directory on auto_path wins (a loaded package stays).
    foreach name {ttk::theme::lumovex lumovex} {
        if {[package provide $name] eq ""} { package forget $name }
    }
    set ::auto_path [linsert $::auto_path 0 [file normalize $build]]
    if {[catch {package require ttk::theme::lumovex} message]} {
        puts stderr "cells: cannot load lumovex from $build: $message"
        exit 1
    }
}

# --- the cells ---------------------------------------------------------------
#
# Each maker creates the widget $w for one cell and returns the options for
# place (a fixed width or height where the cell list says so).  The state
# is given as a real pointer or keyboard would leave it.

proc cells::button {w state text} {
    ttk::button $w -text $text
    switch -- $state {
        plain    { $w configure -default disabled }
        hover    { $w state active }
        pressed  { $w state {active pressed} }
        focus    { $w state focus }
        default  { $w configure -default active }
        disabled { $w state disabled }
    }
    return {}
}

# A tool button that is on is a check button in the tool-button style, as
# Ttk applications make one (and GTK's is a GtkToggleToolButton).
proc cells::tool {w state text} {
    if {$state eq "selected"} {
        set ::cells::toolOn 1
        ttk::checkbutton $w -text $text -style Toolbutton -variable ::cells::toolOn
        return {}
    }
    ttk::button $w -text $text -style Toolbutton
    switch -- $state {
        hover    { $w state active }
        pressed  { $w state {active pressed} }
        disabled { $w state disabled }
    }
    return {}
}

proc cells::menubutton {w state text} {
    if {![winfo exists .menu]} {
        menu .menu -tearoff 0
        .menu add command -label Open
    }
    ttk::menubutton $w -text $text -menu .menu
    if {$state eq "disabled"} {
        $w state disabled
    }
    return {}
}

proc cells::check {w state text} {
    set var ::cells::value($w)
    set $var [expr {$state in {on disabledon}}]
    ttk::checkbutton $w -text $text -variable $var
    switch -- $state {
        hover      { $w state active }
        mixed      { $w state alternate }
        focus      { $w state focus }
        disabled   -
        disabledon { $w state disabled }
    }
    return {}
}

proc cells::radio {w state text} {
    set var ::cells::value($w)
    set $var [expr {$state in {on disabledon} ? "this" : "other"}]
    ttk::radiobutton $w -text $text -variable $var -value this
    switch -- $state {
        hover      { $w state active }
        disabled   -
        disabledon { $w state disabled }
    }
    return {}
}

proc cells::label {w state text} {
    ttk::label $w -text $text
    if {$state eq "disabled"} {
        $w state disabled
    }
    return {}
}

proc cells::entry {w state text} {
    ttk::entry $w
    $w insert end $text
    $w icursor 0
    switch -- $state {
        focus    { $w state focus }
        readonly { $w state readonly }
        disabled { $w state disabled }
    }
    return {-width 140}
}

proc cells::spinbox {w state text} {
    ttk::spinbox $w -from 0 -to 10
    $w set $text
    if {$state eq "disabled"} { $w state disabled }
    return {-width 140}
}

proc cells::combo {w state text} {
    ttk::combobox $w -values [list $text Alpha Beta]
    $w set $text
    switch -- $state {
        readonly { $w state readonly }
        hover    { $w state {readonly active} }
        disabled { $w state disabled }
    }
    return {-width 140}
}

proc cells::scale {w state text} {
    if {$state eq "vertical"} {
        ttk::scale $w -orient vertical -from 0 -to 100 -value 30 -length 100
        return {}
    }
    set value [expr {[string is integer -strict $state] ? $state : 50}]
    ttk::scale $w -orient horizontal -from 0 -to 100 -value $value -length 120
    if {$state eq "disabled"} {
        $w state disabled
    }
    if {$state eq "hover"} {
        afterMap [list cells::pointAtSlider $w]
    }
    return {}
}

# Ttk gives an element its active state from pointer motion over it (the
# slider, a scrollbar's thumb), not from the widget's state.
proc cells::pointAt {w x y} {
    event generate $w <Motion> -x $x -y $y
}

# The slider's centre, asked once the scale is laid out.
proc cells::pointAtSlider {w} {
    pointAt $w {*}[$w coords]
}

# The middle of the scrollbar's thumb, found by asking the widget.
proc cells::pointAtThumb {w} {
    set y [expr {[winfo height $w] / 2}]
    set thumb {}
    for {set x 0} {$x < [winfo width $w]} {incr x} {
        if {[string match *thumb [$w identify $x $y]]} {
            lappend thumb $x
        }
    }
    if {$thumb eq ""} {
        puts stderr "cells: no thumb found in the scrollbar $w"
        exit 1
    }
    pointAt $w [expr {([lindex $thumb 0] + [lindex $thumb end]) / 2}] $y
}

# Scripts to run once the cells are mapped and laid out.
proc cells::afterMap {script} {
    variable afterMap
    lappend afterMap $script
}

proc cells::progress {w state text} {
    if {$state eq "vertical"} {
        ttk::progressbar $w -orient vertical -length 100 -value 50
        return {}
    }
    ttk::progressbar $w -orient horizontal -length 120 -value $state
    return {}
}

proc cells::scrollbar {w state text} {
    if {$state eq "vertical"} {
        ttk::scrollbar $w -orient vertical
        $w set 0.2 0.5
        return {-height 100}
    }
    ttk::scrollbar $w -orient horizontal
    $w set 0.2 0.5
    if {$state eq "disabled"} {
        $w state disabled
    }
    if {$state eq "hover"} {
        afterMap [list cells::pointAtThumb $w]
    }
    return {-width 120}
}

proc cells::labelframe {w state text} {
    ttk::labelframe $w -text $text
    pack [ttk::frame $w.inside -width 100 -height 50]
    return {}
}

proc cells::sash {w state text} {
    ttk::panedwindow $w -orient $state
    $w add [ttk::frame $w.a -width 50 -height 50]
    $w add [ttk::frame $w.b -width 50 -height 50]
    partBox $w [list cells::sashBox $w $state]
    return {}
}

# The sash alone: the space between the two panes.
proc cells::sashBox {w orient} {
    if {$orient eq "horizontal"} {
        set x [expr {[winfo x $w.a] + [winfo width $w.a]}]
        return [list $x 0 [expr {[winfo x $w.b] - $x}] [winfo height $w]]
    }
    set y [expr {[winfo y $w.a] + [winfo height $w.a]}]
    return [list 0 $y [winfo width $w] [expr {[winfo y $w.b] - $y}]]
}

# A script giving the cell's box (x y width height in the widget) where the
# cell is a part of the widget.
proc cells::partBox {w script} {
    variable partBox
    set partBox($w) $script
}

# The GTK cell is the grip that a status bar paints in its corner.
proc cells::sizegrip {w state text} {
    ttk::sizegrip $w
    return {}
}

proc cells::notebook {w state text} {
    set position [dict get {top nw bottom sw left wn right en} $state]
    ttk::style configure Cells$state.TNotebook -tabposition $position
    ttk::notebook $w -style Cells$state.TNotebook
    foreach tab [list $text Two] page {one two} {
        $w add [ttk::frame $w.$page -width 100 -height 50] -text $tab
    }
    return {}
}

# Three rows, the second selected and the tree's focus item, in a column
# as wide as the GTK cell's; tree.heading shows the column's heading,
# titled with the cell's text.
proc cells::tree {w state text} {
    set show [expr {$state eq "heading" ? {tree headings} : "tree"}]
    ttk::treeview $w -show $show -height 3 -selectmode browse
    $w column #0 -width 120 -minwidth 0 -stretch 0
    $w heading #0 -text $text
    foreach id {one two three} label [list $text Two Three] {
        $w insert {} end -id $id -text $label
    }
    $w selection set two
    $w focus two
    if {$state eq "focus"} {
        $w state focus
    }
    return {}
}

# --- the window --------------------------------------------------------------

proc cells::knownCell {name} {
    variable kinds
    set parts [split $name .]
    lassign $parts kind state
    if {[llength $parts] > 2 || ![dict exists $kinds $kind]} {
        return 0
    }
    set states [dict get $kinds $kind]
    if {"NUMBER" in $states && [string is integer -strict $state]} {
        return [expr {$state >= 0 && $state <= 100}]
    }
    return [expr {$state in $states}]
}

proc cells::build {cells} {
    variable width
    variable height
    ttk::frame .f -width $width -height $height
    pack .f -fill both -expand 1
    set made {}
    foreach cell $cells {
        lassign $cell name x y text
        if {![knownCell $name]} {
            puts stderr "cells: no Ttk widget for the cell $name"
            exit 1
        }
        lassign [split $name .] kind state
        set w .f.c[llength $made]
        set placeOptions [$kind $w $state $text]
        place $w -x $x -y $y {*}$placeOptions
        lappend made [list $name $w]
    }
    return $made
}

proc cells::writeBoxes {file made} {
    set f [open $file w]
    set x0 [winfo rootx .]
    set y0 [winfo rooty .]
    foreach pair $made {
        lassign $pair name w
        set box [list 0 0 [winfo width $w] [winfo height $w]]
        if {[info exists ::cells::partBox($w)]} {
            set box [uplevel #0 $::cells::partBox($w)]
        }
        lassign $box x y width height
        puts $f [join [list $name [expr {[winfo rootx $w] - $x0 + $x}] \
            [expr {[winfo rooty $w] - $y0 + $y}] $width $height] \t]
    }
    close $f
}

# The window's pixels, once the X server has drawn everything Tk asked for.
proc cells::screenshot {file} {
    update idletasks
    winfo pointerxy .
    set geometry [winfo width .]x[winfo height .]+[winfo rootx .]+[winfo rooty .]
    if {[catch {exec import -window root -crop $geometry +repage png:$file} message]} {
        puts stderr "cells: cannot write $file with ImageMagick's import: $message"
        exit 1
    }
}

proc cells::main {argv} {
    variable options
    variable parking
    parseArguments $argv
    if {$options(-build) eq ""} {
        usage "-build is required"
    }
    set cells [readCells $options(-cells)]
    loadPackage $options(-build)
    ttk::style theme use $options(-ttk)
    wm geometry . +0+0
    update
    # Park the pointer before any cell exists, so none gets an Enter.
    event generate . <Motion> -warp 1 -x [lindex $parking 0] -y [lindex $parking 1]
    update
    set made [build $cells]
    update
    # The pointer scripts ask the widgets where their parts are, which
    # they know only once laid out and mapped.
    if {![winfo viewable .]} {
        tkwait visibility .
    }
    update
    foreach script $::cells::afterMap {
        uplevel #0 $script
    }
    after 100 {set ::cells::settled 1}
    vwait ::cells::settled
    update
    puts "cells: GTK theme $::ttk::theme::lumovex::theme"
    if {$options(-boxes) ne ""} {
        writeBoxes $options(-boxes) $made
    }
    if {$options(-png) ne ""} {
        screenshot $options(-png)
        exit 0
    }
}

cells::main $argv
