# gallery.tcl --
#
#   The lumovex widget gallery: every widget family the theme paints, in
#   its states, beside the classic Tk widgets that take GTK's colours.
#
#   tclsh demo/gallery.tcl ?-theme GTKTHEME? ?-png FILE? ?-build DIR?
#
#   -theme GTKTHEME  show the gallery in that GTK 2 theme instead of the
#                    desktop's (GTK reads its theme once per process, so a
#                    theme chosen in the gallery starts a new gallery)
#   -png FILE        draw once, write a screenshot of the window to FILE
#                    (ImageMagick's import) and exit
#   -build DIR       the build tree holding lumovex0.2/ (default: ../build
#                    next to this script, or $LUMOVEX_BUILD)
#   -ttk THEME       start in another Ttk theme (to compare)
#   -script SCRIPT   evaluate SCRIPT once the gallery is built (before the
#                    screenshot with -png); a restart does not pass it on

if {[catch {package require Tk} message]} {
    puts stderr "gallery: $message"
    puts stderr "gallery: without a display, demo/run draws the gallery under a private\
        Xvfb and writes one PNG per installed GTK theme"
    exit 1
}

namespace eval gallery {
    variable script [file normalize [info script]]
    variable options
    array set options {-theme "" -png "" -build "" -ttk lumovex -script ""}
}

proc gallery::usage {message} {
    puts stderr "gallery: $message"
    puts stderr "usage: [file tail [info nameofexecutable]] gallery.tcl\
        ?-theme GTKTHEME? ?-png FILE? ?-build DIR? ?-ttk THEME? ?-script SCRIPT?"
    exit 2
}

proc gallery::parseArguments {argv} {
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

# GTK themes installed for this user: directories with a gtk-2.0/gtkrc
# (under GTK 3: a gtk-3.0/gtk.css, and the themes built into GTK 3) in the
# user's ~/.themes and in the system's theme directory.
proc gallery::installedThemes {{systemDir /usr/share/themes}} {
    set themes {}
    set file gtk-2.0/gtkrc
    if {[ttk::theme::lumovex::toolkit] eq "gtk3"} {
        set file gtk-3.0/gtk.css
        set themes {Adwaita HighContrast}
    }
    set dirs [list $systemDir]
    if {[info exists ::env(HOME)]} {
        lappend dirs [file join $::env(HOME) .themes]
    }
    foreach dir $dirs {
        foreach rc [glob -nocomplain -directory $dir */$file] {
            lappend themes [file tail [file dirname [file dirname $rc]]]
        }
    }
    lsort -dictionary -unique $themes
}

proc gallery::rcQuote {text} {
    return "\"[string map {\\ \\\\ \" \\\"} $text]\""
}

# Makes GTK use the named theme in this process: a resource file that reads
# the files GTK would have read and then names the theme.  Must run before
# the package is loaded, as GTK reads its resource files once.
proc gallery::selectGtkTheme {name} {
    if {[info exists ::env(GTK2_RC_FILES)]} {
        set files [split $::env(GTK2_RC_FILES) :]
    } else {
        set files [list /etc/gtk-2.0/gtkrc]
        if {[info exists ::env(HOME)]} {
            lappend files [file join $::env(HOME) .gtkrc-2.0]
        }
    }
    set text "# Written by the lumovex gallery to show the GTK theme [rcQuote $name].\n"
    foreach file $files {
        if {$file ne "" && [file readable $file]} {
            append text "include [rcQuote [file normalize $file]]\n"
        }
    }
    append text "gtk-theme-name = [rcQuote $name]\n"
    set dir [expr {[info exists ::env(TMPDIR)] ? $::env(TMPDIR) : "/tmp"}]
    set rc [file join $dir lumovex-gallery-[pid].gtkrc]
    set f [open $rc w]
    puts -nonewline $f $text
    close $f
    set ::env(GTK2_RC_FILES) $rc
    # GTK 3 takes its theme from GTK_THEME; the package then also picks
    # the GTK 3 back end for a theme that has a GTK 3 version.
    set ::env(GTK_THEME) $name
    return $rc
}

proc gallery::loadPackage {} {
    variable options
    variable script
    set build $options(-build)
    if {$build eq "" && [info exists ::env(LUMOVEX_BUILD)]} {
        set build $::env(LUMOVEX_BUILD)
    }
    if {$build eq ""} {
        set build [file join [file dirname [file dirname $script]] build]
    }
    # An installed copy of the same version whose index Tk's start read
    # would load otherwise: forgotten, the indexes are read again and
    # the first directory on auto_path wins (a loaded package stays).
    foreach name {ttk::theme::lumovex lumovex} {
        if {[package provide $name] eq ""} { package forget $name }
    }
    set ::auto_path [linsert $::auto_path 0 [file normalize $build]]
    if {[catch {package require ttk::theme::lumovex} message]} {
        puts stderr "gallery: cannot load lumovex from $build: $message"
        puts stderr "gallery: build it first (cmake -S . -B build && cmake --build build)"
        exit 1
    }
}

# --- the widgets ----------------------------------------------------------

proc gallery::section {parent name title} {
    ttk::labelframe $parent.$name -text $title -padding 4
    return $parent.$name
}

proc gallery::states {w states} {
    if {$states ne ""} {
        $w state $states
    }
    return $w
}

proc gallery::buttons {f} {
    set i 0
    foreach {text states} {Normal {} Active active Pressed {pressed active}
                           Focus focus Disabled disabled} {
        grid [states [ttk::button $f.b[incr i] -text $text] $states] \
            -row 0 -column $i -padx 2 -pady 2
    }
    ttk::button $f.def -text Default -default active
    grid $f.def -row 0 -column [incr i] -padx 2 -pady 2
    set i 0
    foreach {text states} {Tool {} Hover active Pressed pressed Checked selected
                           Disabled disabled} {
        grid [states [ttk::button $f.t[incr i] -text $text -style Toolbutton] $states] \
            -row 1 -column $i -padx 2 -pady 2
    }
    set i 0
    menu $f.menu -tearoff 0
    foreach item {Open Save Close} { $f.menu add command -label $item }
    foreach {text states} {Menu {} Hover active Pressed pressed Disabled disabled} {
        grid [states [ttk::menubutton $f.m[incr i] -text $text -menu $f.menu] $states] \
            -row 2 -column $i -padx 2 -pady 2
    }
}

proc gallery::checks {f} {
    set ::gallery::check(on) 1
    set ::gallery::check(off) 0
    set ::gallery::radio a
    set col 0
    foreach {text var states} {
        Off off {} On on {} Hover off active Mixed mixed alternate
        Focus on focus Disabled off disabled {Disabled on} on disabled
    } {
        grid [states [ttk::checkbutton $f.c$col -text $text \
            -variable ::gallery::check($var)] $states] \
            -row 0 -column $col -sticky w -padx 2
        incr col
    }
    set col 0
    foreach {text value states} {
        A a {} B b {} Hover b active Pressed b pressed Focus a focus
        Disabled b disabled {Disabled on} a disabled
    } {
        grid [states [ttk::radiobutton $f.r$col -text $text -value $value \
            -variable ::gallery::radio] $states] \
            -row 1 -column $col -sticky w -padx 2
        incr col
    }
}

proc gallery::fields {f} {
    set row 0
    foreach {text states} {Normal {} Focus focus Read-only readonly Disabled disabled} {
        ttk::label $f.l$row -text $text
        ttk::entry $f.e$row -width 14
        $f.e$row insert end "Entry text"
        states $f.e$row $states
        ttk::combobox $f.c$row -width 12 -values {Alpha Beta Gamma Delta}
        $f.c$row set Combobox
        states $f.c$row $states
        ttk::spinbox $f.s$row -width 6 -from 0 -to 10
        $f.s$row set 5
        states $f.s$row $states
        grid $f.l$row $f.e$row $f.c$row $f.s$row -padx 2 -pady 2 -sticky w
        incr row
    }
    # a selection, as the focused entry shows it
    $f.e1 selection range 0 5
    $f.e1 icursor 5
}

proc gallery::ranges {f} {
    set col 0
    foreach {first last states} {0.0 0.2 {} 0.4 0.6 active 0.8 1.0 pressed 0.3 0.5 disabled} {
        ttk::scrollbar $f.h$col -orient horizontal
        $f.h$col set $first $last
        states $f.h$col $states
        grid $f.h$col -row $col -column 0 -sticky we -padx 2 -pady 2
        incr col
    }
    set col 1
    foreach {first last states} {0.0 0.3 {} 0.35 0.65 active 0.7 1.0 disabled} {
        ttk::scrollbar $f.v$col -orient vertical
        $f.v$col set $first $last
        states $f.v$col $states
        grid $f.v$col -row 0 -column $col -rowspan 8 -sticky ns -padx 2 -pady 2
        incr col
    }
    set row 4
    foreach {value states} {0 {} 50 active 100 disabled} {
        ttk::scale $f.s$row -orient horizontal -from 0 -to 100 -value $value -length 120
        states $f.s$row $states
        grid $f.s$row -row $row -column 0 -sticky we -padx 2 -pady 2
        incr row
    }
    foreach {value states} {30 {} 70 disabled} {
        ttk::scale $f.vs$col -orient vertical -from 0 -to 100 -value $value -length 100
        states $f.vs$col $states
        grid $f.vs$col -row 0 -column $col -rowspan 8 -sticky ns -padx 2 -pady 2
        incr col
    }
    set row 7
    foreach value {0 35 100} {
        ttk::progressbar $f.p$row -orient horizontal -length 120 -value $value
        grid $f.p$row -row $row -column 0 -sticky we -padx 2 -pady 2
        incr row
    }
    ttk::progressbar $f.pi -orient horizontal -length 120 -mode indeterminate
    grid $f.pi -row $row -column 0 -sticky we -padx 2 -pady 2
    $f.pi start 40
    ttk::progressbar $f.pv -orient vertical -length 100 -value 60
    grid $f.pv -row 0 -column $col -rowspan 8 -sticky ns -padx 2 -pady 2
    grid columnconfigure $f 0 -weight 1
}

proc gallery::notebooks {f} {
    set i 0
    foreach side {n s w e} {
        ttk::notebook $f.n$side -width 96 -height 34 -padding 2
        foreach tab {One Two Off} {
            ttk::frame $f.n$side.[string tolower $tab]
            ttk::label $f.n$side.[string tolower $tab].l -text "Side $side"
            pack $f.n$side.[string tolower $tab].l -padx 4 -pady 4
            $f.n$side add $f.n$side.[string tolower $tab] -text $tab
        }
        $f.n$side tab 2 -state disabled
        ttk::style configure Gallery$side.TNotebook -tabposition $side
        $f.n$side configure -style Gallery$side.TNotebook
        grid $f.n$side -row [expr {$i / 2}] -column [expr {$i % 2}] -padx 2 -pady 2 -sticky nswe
        incr i
    }
}

proc gallery::trees {f} {
    ttk::treeview $f.t -columns {size kind} -height 4 -selectmode extended
    $f.t heading #0 -text Name
    $f.t heading size -text Size
    $f.t heading kind -text Kind
    $f.t column #0 -width 110
    $f.t column size -width 55 -anchor e
    $f.t column kind -width 50
    set dir [$f.t insert {} end -text Documents -open 1 -values {{} Folder}]
    foreach {name size} {letter.txt {4 KB} report.pdf {120 KB}} {
        $f.t insert $dir end -text $name -values [list $size File]
    }
    $f.t insert {} end -text Music -values {{} Folder}
    $f.t insert {} end -text notes.txt -values {1 KB File}
    $f.t selection set [lindex [$f.t children $dir] 1]
    ttk::scrollbar $f.sb -orient vertical -command [list $f.t yview]
    $f.t configure -yscrollcommand [list $f.sb set]
    ttk::frame $f.panes
    ttk::panedwindow $f.panes.h -orient horizontal -width 90 -height 40
    $f.panes.h add [ttk::label $f.panes.h.a -text L -anchor center] -weight 1
    $f.panes.h add [ttk::label $f.panes.h.b -text R -anchor center] -weight 1
    ttk::panedwindow $f.panes.v -orient vertical -width 90 -height 60
    $f.panes.v add [ttk::label $f.panes.v.a -text Top -anchor center] -weight 1
    $f.panes.v add [ttk::label $f.panes.v.b -text Bottom -anchor center] -weight 1
    pack $f.panes.h $f.panes.v -fill both -expand 1 -pady {0 4}
    grid $f.t $f.sb $f.panes -sticky nswe
    grid configure $f.panes -padx {6 0}
    grid columnconfigure $f 0 -weight 1
}

proc gallery::labels {f} {
    ttk::label $f.normal -text "Label"
    ttk::label $f.disabled -text "Disabled label" -state disabled
    ttk::separator $f.sep -orient horizontal
    label $f.classic -text "Tk label"
    grid $f.normal $f.disabled $f.classic -padx 4 -sticky w
    grid $f.sep - - -sticky we -pady 2
}

proc gallery::classic {f} {
    listbox $f.lb -height 4 -width 12 -exportselection 0
    foreach item {Apple Banana Cherry Damson} { $f.lb insert end $item }
    $f.lb selection set 1
    text $f.tx -height 4 -width 16 -wrap word
    $f.tx insert end "Tk text widget with a selection."
    $f.tx tag add sel 1.0 1.6
    button $f.bt -text "Tk button"
    checkbutton $f.cb -text "Tk check" -variable ::gallery::check(on)
    scale $f.sc -orient horizontal -from 0 -to 10 -showvalue 0 -length 80
    grid $f.lb $f.tx -sticky nswe -padx 2 -pady 2
    grid $f.bt $f.cb -sticky w -padx 2
    grid $f.sc - -sticky w -padx 2
}

# --- the window -----------------------------------------------------------

proc gallery::chooser {f} {
    variable options
    set current $::ttk::theme::lumovex::theme
    ttk::label $f.l -text "GTK theme:"
    if {[catch {ttk::theme::lumovex::gtkDirectory theme} themeDir]} {
        set themeDir /usr/share/themes
    }
    ttk::combobox $f.c -state readonly -width 18 -values [installedThemes $themeDir]
    $f.c set $current
    bind $f.c <<ComboboxSelected>> [list gallery::restart %W]
    ttk::label $f.t -text "Ttk theme:"
    ttk::combobox $f.tt -state readonly -width 10 -values [lsort [ttk::style theme names]]
    $f.tt set [ttk::style theme use]
    bind $f.tt <<ComboboxSelected>> {ttk::style theme use [%W get]}
    set font $::ttk::theme::lumovex::font
    set info "[dict get $font description]"
    if {$options(-theme) ne "" && $options(-theme) ne $current} {
        # A settings daemon (XSETTINGS) names the theme for every GTK
        # program on this display and takes precedence over resource files.
        append info "  (asked for $options(-theme); the desktop's settings keep $current)"
    }
    ttk::label $f.info -text "Font: $info"
    ttk::sizegrip $f.grip
    pack $f.l $f.c $f.t $f.tt $f.info -side left -padx 4
    pack $f.grip -side right -anchor se
}

# Starts a new gallery in the chosen GTK theme and ends this one.
proc gallery::restart {combobox} {
    choose [$combobox get]
}

proc gallery::choose {theme} {
    variable script
    variable options
    if {$theme eq $::ttk::theme::lumovex::theme} {
        return
    }
    set args [list -theme $theme -ttk [ttk::style theme use]]
    foreach option {-build -png} {
        if {$options($option) ne ""} {
            lappend args $option $options($option)
        }
    }
    if {[info exists ::gallery::originalRcFiles]} {
        set ::env(GTK2_RC_FILES) $::gallery::originalRcFiles
    } else {
        unset -nocomplain ::env(GTK2_RC_FILES)
    }
    if {[info exists ::gallery::originalGtkTheme]} {
        set ::env(GTK_THEME) $::gallery::originalGtkTheme
    } else {
        unset -nocomplain ::env(GTK_THEME)
    }
    exec [info nameofexecutable] $script {*}$args &
    exit 0
}

proc gallery::build {} {
    wm title . "lumovex gallery: $::ttk::theme::lumovex::theme"
    menu .menubar
    foreach {name items} {File {New Open - Quit} Edit {Cut Copy Paste}} {
        menu .menubar.m$name -tearoff 0
        foreach item $items {
            if {$item eq "-"} {
                .menubar.m$name add separator
            } else {
                .menubar.m$name add command -label $item
            }
        }
        .menubar add cascade -label $name -menu .menubar.m$name
    }
    .menubar.mFile entryconfigure Quit -command exit
    .menubar.mEdit add checkbutton -label "Check item" -variable ::gallery::check(on)
    . configure -menu .menubar

    ttk::frame .f -padding 4
    pack .f -fill both -expand 1
    ttk::frame .f.top
    chooser .f.top
    grid .f.top - - -sticky we -pady {0 4}

    ttk::frame .f.c1
    ttk::frame .f.c2
    grid .f.c1 .f.c2 -sticky nswe -padx 2
    grid columnconfigure .f {0 1} -weight 1

    buttons [section .f.c1 buttons "Buttons, tool buttons, menu buttons"]
    checks [section .f.c1 checks "Check and radio buttons"]
    fields [section .f.c1 fields "Entries, comboboxes, spinboxes"]
    labels [section .f.c1 labels "Labels"]
    classic [section .f.c1 classic "Classic Tk widgets"]
    pack {*}[winfo children .f.c1] -fill x -pady 2

    ranges [section .f.c2 ranges "Scrollbars, scales, progress bars"]
    notebooks [section .f.c2 notebooks "Notebooks, tabs on every side"]
    trees [section .f.c2 trees "Tree view, paned windows"]
    pack {*}[winfo children .f.c2] -fill x -pady 2
}

# Writes the toplevel's pixels to a PNG and returns its size (WxH), or the
# empty string when it could not.  A round trip to the X server first makes
# sure it has drawn everything Tk asked for.
proc gallery::screenshot {file} {
    update idletasks
    winfo pointerxy .
    # The menu bar lies above the toplevel's own window, in the wrapper
    # that Tk gives it; take the screen area of both.
    set x [winfo rootx .]
    set top [winfo rooty .]
    set bottom [expr {$top + [winfo height .]}]
    set menubar [. cget -menu]
    if {$menubar ne ""} {
        foreach w [list $menubar .#[string trimleft $menubar .]] {
            if {[winfo exists $w] && [winfo ismapped $w]} {
                set top [expr {min($top, [winfo rooty $w])}]
            }
        }
    }
    set geometry [winfo width .]x[expr {$bottom - $top}]+$x+$top
    if {[catch {exec import -window root -crop $geometry +repage png:$file} message]} {
        puts stderr "gallery: cannot write $file with ImageMagick's import: $message"
        return ""
    }
    return [lindex [split $geometry +] 0]
}

# --- main ------------------------------------------------------------------

gallery::parseArguments $argv
if {[info exists ::env(GTK2_RC_FILES)]} {
    set ::gallery::originalRcFiles $::env(GTK2_RC_FILES)
}
if {[info exists ::env(GTK_THEME)]} {
    set ::gallery::originalGtkTheme $::env(GTK_THEME)
}
if {$gallery::options(-theme) ne ""} {
    gallery::selectGtkTheme $gallery::options(-theme)
}
gallery::loadPackage
if {$gallery::options(-theme) ne ""} {
    file delete $::env(GTK2_RC_FILES)
}
ttk::style theme use $gallery::options(-ttk)
gallery::build
wm geometry . +0+0
if {$gallery::options(-script) ne ""} {
    update
    uplevel #0 $gallery::options(-script)
}

if {$gallery::options(-png) ne ""} {
    if {![winfo viewable .]} {
        tkwait visibility .
    }
    update
    # let the indeterminate progress bar move off its start
    after 300 {set ::gallery::settled 1}
    vwait ::gallery::settled
    update
    set size [gallery::screenshot $gallery::options(-png)]
    if {$size eq ""} {
        exit 1
    }
    puts "gallery: GTK theme $::ttk::theme::lumovex::theme: $size\
        background [ttk::style lookup . -background] -> $gallery::options(-png)"
    exit 0
}
bind . <Destroy> {if {"%W" eq "."} exit}
tkwait window .
