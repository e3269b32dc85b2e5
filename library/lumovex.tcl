# lumovex.tcl --
#
#   Script library of the lumovex theme.  The package sources this file
#   while it loads, when the theme "lumovex" exists without elements and
#   only ttk::theme::lumovex::initialiseLibrary is defined; once every
#   element, layout and command is in place it calls
#   ttk::theme::lumovex::init, which reads the current GTK theme through the
#   package's commands and configures the Ttk theme from it.
#
#   The elements paint frames, faces, indicators and troughs.  Everything
#   else that makes a Tk application look like its GTK neighbours is set
#   here: text and selection colours, fonts, paddings, which scrollbar
#   arrows exist, and the colours of the classic Tk widgets.
#
#   Nothing in here may make the load fail, short of a file of the library
#   itself that is missing.  Every question put to GTK has a default that
#   is used when the command is missing, fails, or the GTK theme does not
#   set the value; a step that fails all the same is noted in the variable
#   `problems` and the next step goes on.
#
#   While the theme, or a theme derived from it, is in use (from the
#   <<ThemeChanged>> that Ttk sends when [ttk::style theme use lumovex] takes
#   effect until the next theme change) the standard named fonts follow
#   GTK's font and the option database holds GTK's colours for classic Tk
#   widgets.  Switching to another Ttk theme puts both back.
#
#   When GTK changes its theme, font, DPI or colour scheme while the
#   application runs, the package calls ttk::theme::lumovex::refresh, which
#   reads GTK again and brings the styles, fonts and colours along.
#
#   This file gives the load order and the public commands; the rest is in
#   files beside it, sourced here in this order:
#     gtk.tcl       the one reader of GTK's settings, properties and colours
#     palette.tcl   colour arithmetic and the palette: every colour the
#                   styles and classic widgets use, worked out once
#     fonts.tcl     GTK's font and the standard named fonts
#     styles.tcl    the style tables and the loop that applies them
#     classic.tcl   classic Tk widgets and the option database
#     follow.tcl    theme switches, derived themes, GTK's changes
#     fallback.tcl  why GTK may draw its plain default look

namespace eval ttk::theme::lumovex {
    variable version
    variable theme

    # What init read from GTK: colours (keyed "bg,NORMAL" for the style's
    # "bg(NORMAL)", "@name" for named colours), font and metrics.  Kept for the
    # gallery, for tests and for anyone who wants to match a custom widget.
    variable colours
    variable metrics
    variable font
    array set colours {}
    array set metrics {}
    set font {}

    # Steps of init that failed; empty after a clean load.
    variable problems {}
}

# The library's own procedures and state live apart, so that the package's
# namespace holds only its commands, init and the variables above.
namespace eval ttk::theme::lumovex::priv {
    namespace upvar ::ttk::theme::lumovex \
        colours colours metrics metrics font font problems problems

    # Whether the theme's fonts and options are applied right now.
    variable active 0

    # Whether init has run once.
    variable initialised 0

    # The files of the library beside this one, in the order they are
    # sourced.
    variable parts {
        gtk.tcl palette.tcl fonts.tcl styles.tcl classic.tcl follow.tcl fallback.tcl
    }
}

# Sources the parts from this file's own directory.  One that is missing
# makes the source fail with an error that names it: the package then
# goes on as for a missing lumovex.tcl (through LUMOVEX_LIBRARY to its own
# directory), and an installation missing a part fails to load with that
# error among tcl_findLibrary's.
apply {{dir} {
    foreach part $::ttk::theme::lumovex::priv::parts {
        set file [file join $dir $part]
        if {![file isfile $file]} {
            return -code error -errorcode [list LUMOVEX LIBRARY PART $part] \
                "the script library in [file nativename $dir] lacks its part $part"
        }
        uplevel #0 [list source $file]
    }
}} [file dirname [file normalize [info script]]]

# Runs one step of init; a failure is recorded and does not stop the load.
proc ttk::theme::lumovex::priv::Step {args} {
    variable problems
    if {[catch {uplevel 1 $args} message]} {
        lappend problems [list $args $message]
    }
}

# ttk::theme::lumovex::configureTheme NAME --
#
#   Gives the Ttk theme NAME the colours, fonts, paddings and layouts that
#   lumovex takes from GTK, and keeps them following GTK's changes.  Meant
#   for themes made with [ttk::style theme create NAME -parent lumovex]:
#   call it first, then make the theme's own settings, which every later
#   change of GTK's leaves alone.  A derived theme that is put in use
#   without it is configured then, in whatever it does not set itself.
proc ttk::theme::lumovex::configureTheme {name} {
    if {$name ni [::ttk::style theme names]} {
        return -code error -errorcode [list LUMOVEX LOOKUP THEME $name] \
            "theme \"$name\" doesn't exist"
    }
    priv::ConfigureTheme $name overwrite
    return
}

# ttk::theme::lumovex::onChange ?SCRIPT? --
#
#   Sets the script run at global level after each change GTK made
#   (theme, font, resolution, colour scheme) has been followed; a script
#   that starts with "+" is added to the one there.  Without SCRIPT,
#   returns the script.
proc ttk::theme::lumovex::onChange {args} {
    if {[llength $args] > 1} {
        return -code error -errorcode {TCL WRONGARGS} \
            "wrong # args: should be \"ttk::theme::lumovex::onChange ?script?\""
    }
    if {[llength $args]} {
        set script [lindex $args 0]
        if {[string index $script 0] eq "+"} {
            set script [string range $script 1 end]
            if {$priv::onChange ne ""} {
                set script "$priv::onChange\n$script"
            }
        }
        set priv::onChange $script
    }
    return $priv::onChange
}

# ttk::theme::lumovex::isDark --
#
#   1 when the GTK theme is a dark one, 0 otherwise: when its window
#   background is darker (by relative luminance) than its text.  The
#   painted colours decide, not the theme's name or GTK 3's
#   gtk-application-prefer-dark-theme, which GTK 2 themes do not follow.
proc ttk::theme::lumovex::isDark {} {
    variable colours
    if {![info exists colours(bg,NORMAL)] || ![info exists colours(fg,NORMAL)]} {
        return 0
    }
    expr {[priv::Luminance $colours(bg,NORMAL)] < [priv::Luminance $colours(fg,NORMAL)]}
}

# ttk::theme::lumovex::toolkit ?-why? --
#
#   The back end in use, gtk2 or gtk3 (the package index chose it, see
#   backend.tcl); with -why, the sentence that says why.
proc ttk::theme::lumovex::toolkit {args} {
    if {$args ni {{} -why}} {
        return -code error -errorcode {TCL WRONGARGS} \
            "wrong # args: should be \"ttk::theme::lumovex::toolkit ?-why?\""
    }
    set gtk 2
    set why ""
    if {[info exists ::lumovex::backend::gtk] && $::lumovex::backend::gtk ne ""} {
        set gtk $::lumovex::backend::gtk
        set why $::lumovex::backend::why
    }
    expr {$args eq "-why" ? $why : "gtk$gtk"}
}

# The choice of back end that could not follow the user's, for every
# `problems` made, at init and at each refresh.
proc ttk::theme::lumovex::priv::NoteBackend {} {
    variable problems
    if {[info exists ::lumovex::backend::note] && $::lumovex::backend::note ne ""} {
        lappend problems [list Backend $::lumovex::backend::note]
    }
}

# ttk::theme::lumovex::refresh --
#
#   Reads GTK's theme again and brings every theme that follows it, the
#   named fonts, the classic widgets' colours and every Ttk widget along.
#   The package calls it when idle after GTK has changed its theme, font,
#   DPI or colour scheme; it never fails.
proc ttk::theme::lumovex::refresh {} {
    variable problems {}
    priv::NoteBackend
    namespace eval priv Refresh
    return
}

# ttk::theme::lumovex::init --
#
#   Called by the package once its elements, layouts and commands are in
#   place: reads GTK, works out the palette, configures the theme lumovex
#   and starts following changes.
proc ttk::theme::lumovex::init {} {
    variable problems {}
    if {$priv::initialised} {
        # A second init is a refresh: the fonts taken over and the
        # application's own settings must not be read as GTK's.
        refresh
        return
    }
    priv::NoteBackend
    namespace eval priv {
        Step ReadColours
        Step Palette
        Step ReadFont
        Step ReadMetrics
        Step SnapshotFonts
        Step MarkTheme
        Step ConfigureTheme lumovex overwrite
        Step WatchThemeChanges
        Step ExplainFallback
        variable initialised 1
    }
    return
}
