# gtk.tcl --
#
#   Asking GTK: the one reader of GTK's settings, style properties, object
#   properties and colours, and the reads init makes with it: the theme's
#   colours as GTK gives them, and the sizes the styles need.  Sourced by
#   lumovex.tcl.

# Runs the package's command `command` (in ttk::theme::lumovex) with
# `args`; `default` when the command does not exist, raises an error, or
# answers with nothing.  Without GTK the package makes no GTK commands at
# all, and a hostile theme can make any of them fail.
proc ttk::theme::lumovex::priv::Ask {default command args} {
    set cmd ::ttk::theme::lumovex::$command
    if {[namespace which -command $cmd] eq ""} {
        return $default
    }
    if {[catch {$cmd {*}$args} value] || $value eq ""} {
        return $default
    }
    return $value
}

namespace eval ttk::theme::lumovex::priv {
    # The package's command that reads each source of a value.
    variable gtkSources {
        setting  settingsProperty
        style    widgetStyleProperty
        property widgetProperty
        colour   currentThemeColour
    }
}

# One value GTK gives, read as `type` (integer, boolean, string, or colour:
# "#rrggbb", read from a property as a string), or `default` when GTK
# cannot be asked, answers nothing or answers what is not of `type`.
# `source` is one of
#   setting            a property of GTK's settings object
#   {style WIDGET}     a style property of a hidden widget (GtkHScrollbar,
#                      GtkVScrollbar, GtkNotebook; the last also answers
#                      for the style properties every GtkWidget has)
#   {property WIDGET}  an object property of one
#   colour             a colour of the GTK style: `name` is a key such as
#                      "bg(NORMAL)" or a colour the theme names
#   {colour WIDGET}    the same of the style GTK gives WIDGET
proc ttk::theme::lumovex::priv::Gtk {source name type default} {
    variable gtkSources
    lassign $source kind widget
    set command [dict get $gtkSources $kind]
    if {$kind eq "colour"} {
        set value [Ask "" $command $name {*}$widget]
    } else {
        set value [Ask "" $command {*}$widget $name \
            [expr {$type eq "colour" ? "string" : $type}]]
    }
    switch -- $type {
        integer - boolean {
            if {![string is $type -strict $value]} {
                return $default
            }
        }
        colour {
            set value [NormaliseColour $value]
        }
    }
    if {$value eq ""} {
        return $default
    }
    return $value
}

namespace eval ttk::theme::lumovex::priv {
    # Whether the main window's display keeps eight bits a channel, so that
    # "#rrggbb" is exactly the colour X gives for it.  Unknown until the
    # first colour is normalised.
    variable exactColours {}
}

# A GTK colour ("#rrrrggggbbbb" from GDK, or any form Tk knows) as
# "#rrggbb"; the empty string when it is not a colour.  GDK's form, and
# "#rrggbb" on a true-colour display of 24 bits or more, are recognised
# with string commands: a regexp with counted repetitions costs ten times
# as much, and [winfo rgb] asks the X server, a round trip for each of the
# hundred colours init weighs.
proc ttk::theme::lumovex::priv::NormaliseColour {colour} {
    variable exactColours
    if {[string index $colour 0] eq "#"
            && [string is xdigit -strict [string range $colour 1 end]]} {
        switch -- [string length $colour] {
            13 {
                return [string tolower "#[string range $colour 1 2][string range $colour 5 6][string range $colour 9 10]"]
            }
            7 {
                if {$exactColours eq "" && [catch {
                    expr {[winfo visual .] eq "truecolor" && [winfo depth .] >= 24}
                } exactColours]} {
                    set exactColours 0
                }
                if {$exactColours} {
                    return [string tolower $colour]
                }
            }
        }
    }
    if {$colour eq "" || [catch {winfo rgb . $colour} rgb]} {
        return ""
    }
    lassign $rgb r g b
    return [format #%02x%02x%02x [expr {$r >> 8}] [expr {$g >> 8}] [expr {$b >> 8}]]
}

# ---------------------------------------------------------------------------
# The theme's colours, as GTK gives them.
# ---------------------------------------------------------------------------

proc ttk::theme::lumovex::priv::ReadColours {} {
    variable colours
    array unset colours

    # Defaults: the colours of GTK's own built-in theme.
    foreach {key default} {
        bg(NORMAL)        #dcdad5  bg(PRELIGHT)    #eeebe7  bg(ACTIVE)    #c6c3bd
        bg(SELECTED)      #4b6983  bg(INSENSITIVE) #dcdad5
        fg(NORMAL)        #000000  fg(PRELIGHT)    #000000  fg(ACTIVE)    #000000
        fg(SELECTED)      #ffffff  fg(INSENSITIVE) #757575
        base(NORMAL)      #ffffff  base(PRELIGHT)  #ffffff  base(ACTIVE)  #8aa2b8
        base(SELECTED)    #4b6983  base(INSENSITIVE) #dcdad5
        text(NORMAL)      #000000  text(PRELIGHT)  #000000  text(ACTIVE)  #ffffff
        text(SELECTED)    #ffffff  text(INSENSITIVE) #757575
        light(NORMAL)     #ffffff  dark(NORMAL)    #a5a29c  mid(NORMAL)   #c1beb8
    } {
        set colours([string map {( , ) ""} $key]) [Gtk colour $key colour $default]
    }
    # A state whose background is an image (bg_pixmap) shows that image
    # where GTK paints it; where only a colour can be given, its mean.
    foreach state {NORMAL PRELIGHT ACTIVE SELECTED INSENSITIVE} {
        set image [Ask {} priv::bgImageColour $state]
        if {$image ne ""} {
            set colours(bg,$state) $image
        }
    }

    # The insert cursor: GTK's cursor-color when the theme sets one, else
    # the text colour, as GTK itself does.
    set colours(cursor) [Gtk {style GtkNotebook} cursor-color colour $colours(text,NORMAL)]

    # The theme's named colours, for tooltips and anything else that wants
    # them; a missing one stays unset.
    foreach name [Ask {} currentThemeColourKeys] {
        set value [Gtk colour $name colour ""]
        if {$value ne ""} {
            set colours(@$name) $value
        }
    }

    # Whether GTK embosses disabled text (draws it once more in white, one
    # pixel down and right), as a whole and per place below.
    set colours(embossed) [Ask 0 priv::textEmbossed]

    # The labels of buttons, check and radio buttons and tree view column
    # headers take the colours the theme gives a label in that place, which
    # may be its own.
    foreach {place widget} {button GtkButton check GtkCheckButton radio GtkRadioButton
            heading GtkTreeView} {
        foreach state {NORMAL PRELIGHT ACTIVE INSENSITIVE} {
            set colours($place,$state) \
                [Gtk [list colour $widget] fg($state) colour $colours(fg,$state)]
        }
        set colours($place,embossed) [Ask 0 priv::textEmbossed $widget]
    }
    # Tree views and notebooks resolve styles of their own (themes set them
    # with "*<GtkNotebook>" or "*.GtkTreeView" rules): the selection of a
    # tree view with and without the focus, the fill GtkNotebook paints its
    # page with, and the label of an unselected tab, which GTK puts in the
    # active state.
    set view [Ask {} priv::viewLook]
    foreach key {base,SELECTED text,SELECTED base,ACTIVE text,ACTIVE} {
        set colours(tree,$key) [expr {[dict exists $view $key]
            ? [dict get $view $key] : $colours($key)}]
    }
    set colours(page) [expr {[dict exists $view page]
        ? [dict get $view page] : $colours(bg,NORMAL)}]
    set colours(tab,ACTIVE) [Gtk {colour GtkNotebook} fg(ACTIVE) colour $colours(fg,ACTIVE)]
}

proc ttk::theme::lumovex::priv::ReadMetrics {} {
    variable metrics
    array unset metrics

    # Focus ring and entry cursor: style properties of every GtkWidget.
    set metrics(focusLineWidth) [Gtk {style GtkNotebook} focus-line-width integer 1]
    set metrics(focusPadding) [Gtk {style GtkNotebook} focus-padding integer 1]

    # Scrollbar steppers, per orientation (a theme may style the two
    # classes apart).
    foreach {orient widget} {horizontal GtkHScrollbar vertical GtkVScrollbar} {
        foreach {property default} {
            has-backward-stepper 1 has-forward-stepper 1
            has-secondary-backward-stepper 0 has-secondary-forward-stepper 0
        } {
            set value [Gtk [list style $widget] $property boolean $default]
            set metrics($orient,$property) [expr {$value ? 1 : 0}]
        }
    }

    # The entry's insert cursor: GTK draws a line one pixel wide at the
    # usual cursor-aspect-ratio and text heights.
    set metrics(cursorWidth) 1

    # Entry: GTK's default inner border; the commands cannot read
    # GtkEntry's own, so this is GTK's built-in value.
    set metrics(entryInnerBorder) 2
    # A notebook's page frame across and the room GtkNotebook leaves past
    # its last tab (TabColumnMargins).
    set metrics(tabOverlap) [expr {max(-1024, min(1024,
        [Gtk {style GtkNotebook} tab-overlap integer 2]))}]
    set metrics(notebookYThickness) [dict get [dict merge {notebook-ythickness 2} \
        [Ask {} priv::viewLook]] notebook-ythickness]
    # GtkFrame's thickness, by which it keeps its child in from its sides
    # and bottom.
    lassign {2 2} metrics(frameXThickness) metrics(frameYThickness)
    set thickness [Ask {} priv::frameThickness]
    if {[llength $thickness] == 2 && [string is integer -strict [lindex $thickness 0]]
            && [string is integer -strict [lindex $thickness 1]]} {
        lassign $thickness metrics(frameXThickness) metrics(frameYThickness)
    }

    # GTK's lengths are logical pixels; at a window scale Tk's are device
    # ones, as the painted elements' are.
    set scale [WindowScale]
    foreach name {focusLineWidth focusPadding cursorWidth entryInnerBorder
            frameXThickness frameYThickness} {
        set metrics($name) [expr {$metrics($name) * $scale}]
    }
}
