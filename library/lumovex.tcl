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
#   Nothing in here may make the load fail.  Every question put to GTK has
#   a default that is used when the command is missing, fails, or the GTK
#   theme does not set the value; a step that fails all the same is noted in
#   the variable `problems` and the next step goes on.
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

    # Named fonts: their configuration when lumovex took them over, and
    # what lumovex set, so that switching away restores only fonts that
    # the application did not change in the meantime.
    variable fontsBefore
    variable fontsApplied
    array set fontsBefore {}
    array set fontsApplied {}

    # Named fonts as they were when the package loaded.  A font that the
    # application configures after that is the application's, not ours.
    variable fontsAtLoad
    array set fontsAtLoad {}

    # The option database priority of the colours for classic widgets:
    # above widgetDefault, where Tk's own scripts put theirs (the combobox's
    # white drop-down list), below startupFile, userDefault and interactive,
    # where applications, X resources and [option add] put theirs.  Tk
    # weighs priority before how closely a pattern matches, so a generic
    # entry of ours beats a specific one of Tk's.
    variable optionPriority 30
}

# ---------------------------------------------------------------------------
# Asking GTK.  Each helper returns its default when the command does not
# exist, raises an error, or answers with nothing.
# ---------------------------------------------------------------------------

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

# A GTK colour ("#rrrrggggbbbb" from GDK, or any form Tk knows) as
# "#rrggbb"; the empty string when it is not a colour.  GDK's form is
# recognised with string commands: a regexp with counted repetitions costs
# ten times as much, and init reads some fifty colours.
proc ttk::theme::lumovex::priv::NormaliseColour {colour} {
    if {[string length $colour] == 13 && [string index $colour 0] eq "#"
            && [string is xdigit -strict [string range $colour 1 end]]} {
        return [string tolower "#[string range $colour 1 2][string range $colour 5 6][string range $colour 9 10]"]
    }
    if {$colour eq "" || [catch {winfo rgb . $colour} rgb]} {
        return ""
    }
    lassign $rgb r g b
    return [format #%02x%02x%02x [expr {$r >> 8}] [expr {$g >> 8}] [expr {$b >> 8}]]
}

# One colour of the GTK style: a key such as "bg(NORMAL)" or a named colour.
proc ttk::theme::lumovex::priv::GtkColour {key default} {
    set colour [NormaliseColour [Ask "" currentThemeColour $key]]
    if {$colour eq ""} {
        return $default
    }
    return $colour
}

proc ttk::theme::lumovex::priv::Setting {property type default} {
    set value [Ask $default settingsProperty $property $type]
    if {$type eq "integer" && ![string is integer -strict $value]} {
        return $default
    }
    if {$type eq "boolean" && ![string is boolean -strict $value]} {
        return $default
    }
    return $value
}

# A style property of one of the hidden widgets the commands can read
# (GtkHScrollbar, GtkVScrollbar, GtkNotebook; the last also answers for
# the style properties every GtkWidget has).
proc ttk::theme::lumovex::priv::StyleProperty {widget property type default} {
    set value [Ask $default widgetStyleProperty $widget $property $type]
    if {$type eq "integer" && ![string is integer -strict $value]} {
        return $default
    }
    if {$type eq "boolean" && ![string is boolean -strict $value]} {
        return $default
    }
    return $value
}

# ---------------------------------------------------------------------------
# Colour arithmetic, for readability checks and derived shades.
# ---------------------------------------------------------------------------

proc ttk::theme::lumovex::priv::Rgb {colour} {
    scan [NormaliseColour $colour] #%2x%2x%2x r g b
    list $r $g $b
}

namespace eval ttk::theme::lumovex::priv {
    # Luminance of each colour asked about: init and every theme switch
    # weigh the same few palette colours against each other many times.
    variable luminanceOf
    array set luminanceOf {}
}

# Relative luminance in [0, 1], as used for contrast ratios.
proc ttk::theme::lumovex::priv::Luminance {colour} {
    variable luminanceOf
    if {[info exists luminanceOf($colour)]} {
        return $luminanceOf($colour)
    }
    set sum 0.0
    foreach c [Rgb $colour] w {0.2126 0.7152 0.0722} {
        set c [expr {$c / 255.0}]
        if {$c <= 0.03928} {
            set c [expr {$c / 12.92}]
        } else {
            set c [expr {pow(($c + 0.055) / 1.055, 2.4)}]
        }
        set sum [expr {$sum + $w * $c}]
    }
    set luminanceOf($colour) $sum
    return $sum
}

proc ttk::theme::lumovex::priv::Contrast {a b} {
    set la [Luminance $a]
    set lb [Luminance $b]
    if {$la < $lb} {
        lassign [list $la $lb] lb la
    }
    expr {($la + 0.05) / ($lb + 0.05)}
}

proc ttk::theme::lumovex::priv::IsDark {colour} {
    expr {[Luminance $colour] < 0.2}
}

# $fg if it can be read on $bg, else $fallback (itself checked), else
# black or white, whichever reads better.
proc ttk::theme::lumovex::priv::Readable {fg bg {fallback ""} {minimum 2.5}} {
    if {[Contrast $fg $bg] >= $minimum} {
        return $fg
    }
    if {$fallback ne "" && [Contrast $fallback $bg] >= $minimum} {
        return $fallback
    }
    if {[Contrast #000000 $bg] >= [Contrast #ffffff $bg]} {
        return #000000
    }
    return #ffffff
}

# A disabled text colour that reads on `bg` without GTK's emboss: GTK's
# insensitive colour where it does, else half way from the normal colour.
proc ttk::theme::lumovex::priv::PlainDisabledText {insensitive normal bg} {
    Readable $insensitive $bg [Mix $normal $bg 0.5] 1.5
}

# The colour of a disabled Ttk label: GTK's own, where GTK embosses it
# (drawn once more in white, one pixel down and right, which is what Ttk's
# -embossed draws and what makes a dark colour read on a dark background),
# else `plain`.
proc ttk::theme::lumovex::priv::DisabledLabelText {insensitive embossed plain} {
    if {[string is true -strict $embossed]} {
        return $insensitive
    }
    return $plain
}

# The colour a fraction of the way from $a to $b.
proc ttk::theme::lumovex::priv::Mix {a b fraction} {
    set out #
    foreach ca [Rgb $a] cb [Rgb $b] {
        append out [format %02x [expr {round($ca + ($cb - $ca) * $fraction)}]]
    }
    return $out
}

# ---------------------------------------------------------------------------
# Fonts.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # Pango style words (compared without case and hyphens) and what they
    # mean for Tk, which knows only two weights and two slants.
    variable pangoBold {
        semibold demibold bold ultrabold extrabold heavy black
        ultraheavy extraheavy ultrablack
    }
    variable pangoNormalWeight {
        thin ultralight extralight light semilight demilight book regular
        medium normal
    }
    variable pangoItalic {italic oblique}
    variable pangoIgnored {
        roman smallcaps allsmallcaps petitecaps allpetitecaps unicase titlecaps
        ultracondensed extracondensed condensed semicondensed semiexpanded
        expanded extraexpanded ultraexpanded
        notrotated south upsidedown north rotatedleft east rotatedright west
    }
}

# Reads a Pango font description ("[FAMILY-LIST] [STYLE-OPTIONS] [SIZE]",
# such as "DejaVu Sans Bold 10" or "Noto Sans, Italic 13px") into a dict
# with keys family (the first family, possibly empty), size (points, or
# negative pixels for a "px" size; 0 when none is given), weight and slant.
proc ttk::theme::lumovex::priv::ParsePangoFont {description} {
    variable pangoBold
    variable pangoNormalWeight
    variable pangoItalic
    variable pangoIgnored
    set words [regexp -all -inline {\S+} $description]
    set size 0
    set weight normal
    set slant roman
    if {[llength $words]
            && [regexp {^([0-9]*\.?[0-9]+)(px)?$} [lindex $words end] -> number px]} {
        set size [expr {round($number)}]
        if {$px ne ""} {
            set size [expr {-$size}]
        }
        set words [lrange $words 0 end-1]
    }
    while {[llength $words]} {
        set word [lindex $words end]
        if {[string index $word end] eq ","} {
            break
        }
        set key [string tolower [string map {- "" _ ""} $word]]
        if {$key in $pangoBold} {
            set weight bold
        } elseif {$key in $pangoItalic} {
            set slant italic
        } elseif {$key ni $pangoNormalWeight && $key ni $pangoIgnored} {
            break
        }
        set words [lrange $words 0 end-1]
    }
    set family [string trim [lindex [split [join $words " "] ,] 0]]
    dict create family $family size $size weight $weight slant $slant
}

# GTK's resolution in dots per inch: gtk-xft-dpi is 1024 times the value,
# or -1 when unset, and Pango then assumes 96.
proc ttk::theme::lumovex::priv::GtkDpi {} {
    set dpi [Setting gtk-xft-dpi integer ""]
    if {$dpi eq ""} {
        # GTK cannot be asked: take Tk's own resolution, so sizes stay
        # in points.
        return [expr {[tk scaling] * 72.0}]
    }
    if {$dpi > 0} {
        return [expr {$dpi / 1024.0}]
    }
    return 96.0
}

# A font size for Tk.  Tk turns points into pixels with its own scaling;
# when that differs from GTK's resolution the size is given in pixels, so
# that text is exactly as tall as in GTK.  No font is made taller than
# maxFontPixels: Tk's widgets ask X for pixmaps as tall as their text, and
# a theme's absurd font would make requests the server refuses, which ends
# the application.
namespace eval ttk::theme::lumovex::priv {
    # The tallest font the theme gives Tk, in pixels.
    variable maxFontPixels 1024
}

proc ttk::theme::lumovex::priv::TkFontSize {points} {
    variable maxFontPixels
    set tkDpi [expr {[tk scaling] * 72.0}]
    if {$points <= 0} {
        return [expr {max($points, -$maxFontPixels)}]
    }
    set gtkDpi [GtkDpi]
    if {abs($gtkDpi - $tkDpi) < 0.5 && $points * $tkDpi / 72.0 <= $maxFontPixels} {
        return $points
    }
    expr {-min($maxFontPixels, max(1, round($points * $gtkDpi / 72.0)))}
}

# ---------------------------------------------------------------------------
# Reading the GTK theme.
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
        set colours([string map {( , ) ""} $key]) [GtkColour $key $default]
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
    set cursor [NormaliseColour [StyleProperty GtkNotebook cursor-color string ""]]
    if {$cursor eq ""} {
        set cursor $colours(text,NORMAL)
    }
    set colours(cursor) $cursor

    # The theme's named colours, for tooltips and anything else that wants
    # them; a missing one stays unset.
    foreach name [Ask {} currentThemeColourKeys] {
        set value [GtkColour $name ""]
        if {$value ne ""} {
            set colours(@$name) $value
        }
    }

    # Derived colours.  Text drawn without GTK's emboss (Tk's classic
    # widgets, or every widget under an engine that draws text itself)
    # gets a disabled colour that reads on the background.
    set bg $colours(bg,NORMAL)
    set colours(disabledText) [PlainDisabledText $colours(fg,INSENSITIVE) \
        $colours(fg,NORMAL) $bg]
    set colours(embossed) [Ask 0 priv::textEmbossed]
    set colours(disabledLabelText) [DisabledLabelText $colours(fg,INSENSITIVE) \
        $colours(embossed) $colours(disabledText)]

    # The labels of buttons, check and radio buttons and tree view column
    # headers take the colours the theme gives a label in that place, which
    # may be its own.
    foreach {place widget} {button GtkButton check GtkCheckButton radio GtkRadioButton
            heading GtkTreeView} {
        foreach state {NORMAL PRELIGHT ACTIVE INSENSITIVE} {
            set colours($place,$state) [NormaliseColour \
                [Ask $colours(fg,$state) currentThemeColour fg($state) $widget]]
        }
        set colours($place,embossed) [Ask 0 priv::textEmbossed $widget]
        set colours($place,disabled) [DisabledLabelText $colours($place,INSENSITIVE) \
            $colours($place,embossed) [PlainDisabledText $colours($place,INSENSITIVE) \
                $colours($place,NORMAL) $bg]]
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
    set colours(page) [expr {[dict exists $view page] ? [dict get $view page] : $bg}]
    set colours(tab,ACTIVE) [NormaliseColour \
        [Ask $colours(fg,ACTIVE) currentThemeColour fg(ACTIVE) GtkNotebook]]
    set colours(disabledFieldText) [Readable $colours(text,INSENSITIVE) \
        $colours(base,INSENSITIVE) [Mix $colours(text,NORMAL) $colours(base,NORMAL) 0.5] 1.5]
    # The scrollbar and scale trough: GTK paints ranges' troughs in the
    # active state.
    set colours(trough) $colours(bg,ACTIVE)
    set colours(tooltipBackground) [expr {[info exists colours(@tooltip_bg_color)]
        ? $colours(@tooltip_bg_color) : "#ffffbf"}]
    set colours(tooltipForeground) [expr {[info exists colours(@tooltip_fg_color)]
        ? $colours(@tooltip_fg_color) : "#000000"}]
}

namespace eval ttk::theme::lumovex::priv {
    # The longest gtk-font-name taken, in characters.  A real one names a
    # few families, a style and a size; a longer one, copied into every
    # named font, would cost seconds and gigabytes.
    variable maxFontNameLength 256
}

proc ttk::theme::lumovex::priv::ReadFont {} {
    variable font
    variable problems
    variable maxFontNameLength
    set description [Setting gtk-font-name string "Sans 10"]
    if {[string length $description] > $maxFontNameLength} {
        lappend problems [list ReadFont "gtk-font-name is [string length $description]\
            characters long, more than $maxFontNameLength: \"Sans 10\" is used instead"]
        set description "Sans 10"
    }
    set font [ParsePangoFont $description]
    dict set font description $description
    if {[dict get $font family] eq ""} {
        dict set font family [font actual TkDefaultFont -family]
    }
    if {[dict get $font size] == 0} {
        dict set font size 10
    }
    dict set font tksize [TkFontSize [dict get $font size]]
}

proc ttk::theme::lumovex::priv::ReadMetrics {} {
    variable metrics
    array unset metrics

    # Focus ring and entry cursor: style properties of every GtkWidget.
    set metrics(focusLineWidth) [StyleProperty GtkNotebook focus-line-width integer 1]
    set metrics(focusPadding) [StyleProperty GtkNotebook focus-padding integer 1]

    # Scrollbar steppers, per orientation (a theme may style the two
    # classes apart).
    foreach {orient widget} {horizontal GtkHScrollbar vertical GtkVScrollbar} {
        foreach {property default} {
            has-backward-stepper 1 has-forward-stepper 1
            has-secondary-backward-stepper 0 has-secondary-forward-stepper 0
        } {
            set value [StyleProperty $widget $property boolean $default]
            set metrics($orient,$property) [expr {$value ? 1 : 0}]
        }
    }

    # GTK draws the entry cursor this much wider than a hairline per pixel
    # of text height.
    set metrics(cursorWidth) 1

    # Entry: GTK's default inner border; the commands cannot read
    # GtkEntry's own, so this is GTK's built-in value.
    set metrics(entryInnerBorder) 2
    # GtkFrame's thickness, by which it keeps its child in from its sides
    # and bottom.
    lassign {2 2} metrics(frameXThickness) metrics(frameYThickness)
    set thickness [Ask {} priv::frameThickness]
    if {[llength $thickness] == 2 && [string is integer -strict [lindex $thickness 0]]
            && [string is integer -strict [lindex $thickness 1]]} {
        lassign $thickness metrics(frameXThickness) metrics(frameYThickness)
    }
}

# ---------------------------------------------------------------------------
# Layouts.
# ---------------------------------------------------------------------------

# A scrollbar layout with the arrows GTK's stepper properties ask for:
# backward and secondary forward at the start, secondary backward and
# forward at the end, the thumb in what is left of the trough.
proc ttk::theme::lumovex::priv::ScrollbarLayout {orient backward forward secondaryBackward secondaryForward} {
    if {$orient eq "horizontal"} {
        set prefix Horizontal.Scrollbar
        set back leftarrow; set fwd rightarrow
        set start left; set end right
    } else {
        set prefix Vertical.Scrollbar
        set back uparrow; set fwd downarrow
        set start top; set end bottom
    }
    set children {}
    if {$backward} {
        lappend children $prefix.$back -side $start -sticky {}
    }
    if {$secondaryForward} {
        lappend children $prefix.sub$fwd -side $start -sticky {}
    }
    if {$forward} {
        lappend children $prefix.$fwd -side $end -sticky {}
    }
    if {$secondaryBackward} {
        lappend children $prefix.sub$back -side $end -sticky {}
    }
    lappend children $prefix.thumb -sticky nswe -expand 1
    list $prefix.trough -sticky nswe -children $children
}

# The side of its page a notebook shows its tabs on, n, s, e or w: the first
# letter of its style's -tabposition, as Ttk's notebook reads it.  The tab
# element asks for it to open each tab towards the page.
proc ttk::theme::lumovex::priv::TabSide {notebook} {
    if {[catch {$notebook cget -style} style]} {
        return n
    }
    if {$style eq ""} {
        set style [winfo class $notebook]
    }
    set position [ttk::style lookup $style -tabposition {} nw]
    set side [string index $position 0]
    expr {$side in {n s e w} ? $side : "n"}
}

# ---------------------------------------------------------------------------
# The theme's style settings.  Runs inside [ttk::style theme settings].
# ---------------------------------------------------------------------------

proc ttk::theme::lumovex::priv::ConfigureStyles {} {
    variable colours
    variable metrics
    variable font
    array set c [array get colours]
    array set m [array get metrics]

    set bg $c(bg,NORMAL)
    set fg $c(fg,NORMAL)
    set base $c(base,NORMAL)
    set text $c(text,NORMAL)
    set elements [LumovexElements]
    set focusWidth [expr {max(1, $m(focusLineWidth))}]

    ttk::style configure . \
        -background $bg \
        -foreground $fg \
        -troughcolor $c(trough) \
        -fieldbackground $base \
        -insertcolor $c(cursor) \
        -insertwidth $m(cursorWidth) \
        -selectbackground $c(base,SELECTED) \
        -selectforeground $c(text,SELECTED) \
        -selectborderwidth 0 \
        -font TkDefaultFont \
        -borderwidth 1 \
        -focuscolor $fg \
        -focusthickness $focusWidth \
        -lightcolor $c(light,NORMAL) \
        -darkcolor $c(dark,NORMAL) \
        -bordercolor $c(dark,NORMAL) \
        -arrowcolor $fg \
        -indicatorcolor $base
    ttk::style map . \
        -embossed [list disabled $c(embossed)] \
        -foreground [list disabled $c(disabledLabelText)] \
        -arrowcolor [list disabled $c(disabledText)] \
        -selectbackground [list !focus $c(base,ACTIVE)] \
        -selectforeground [list !focus $c(text,ACTIVE)]

    # Plain containers and labels.
    ttk::style configure TFrame -background $bg
    # A GTK label has no border of its own.
    ttk::style configure TLabel -background $bg -foreground $fg -borderwidth 0
    ttk::style map TLabel -foreground [list disabled $c(disabledLabelText)]
    # A label frame keeps its content in by GtkFrame's thickness, as
    # padding: none at the top, where the label's band already is.
    ttk::style configure TLabelframe -background $bg -borderwidth 0 -padding [list \
        $m(frameXThickness) 0 $m(frameXThickness) $m(frameYThickness)]
    ttk::style configure TLabelframe.Label -background $bg -foreground $fg
    ttk::style map TLabelframe.Label -foreground [list disabled $c(disabledLabelText)]
    ttk::style configure TPanedwindow -background $bg
    ttk::style configure TSeparator -background $c(dark,NORMAL)
    ttk::style configure TSizegrip -background $bg

    # Push, tool and menu buttons: the elements keep GTK's own room round
    # the label, and the label takes the colour of the GTK state its face
    # is painted in (held down or on: active; on under the pointer and
    # under the pointer: prelight).  A sunk-in button moves its label by
    # GTK's child displacement, which the border reads from -relief.
    set buttonHoverText [Readable $c(button,PRELIGHT) $c(bg,PRELIGHT) $fg]
    set buttonPressedText [Readable $c(button,ACTIVE) $c(bg,ACTIVE) $fg]
    set buttonText [list \
        disabled $c(button,disabled) \
        pressed $buttonPressedText \
        active $buttonHoverText \
        selected $buttonPressedText]
    foreach style {TButton Toolbutton TToolbutton} {
        ttk::style configure $style -foreground $fg -background $bg \
            -anchor center -padding 0 -relief flat
        ttk::style map $style -foreground $buttonText \
            -embossed [list disabled $c(button,embossed)] \
            -relief {pressed sunken selected sunken}
    }
    # A menu button is a combo box: its text cell pads the label by 2, and
    # the combo box widens the cell by 5 more (it adds 4 and the cell
    # view's focus line, read while the cell view still has GTK's default
    # style: gtk_combo_box_calc_requested_width).
    ttk::style configure TMenubutton -foreground $fg -background $bg -anchor w \
        -padding {2 2 7 2}
    ttk::style map TMenubutton -foreground $buttonText \
        -embossed [list disabled $c(button,embossed)]

    # Check and radio buttons: the elements keep GTK's spacing round the
    # indicator and the focus line's room round the label.  Under the
    # pointer the label sits on the prelight box GTK paints there.
    foreach {style place} {TCheckbutton check TRadiobutton radio} {
        ttk::style configure $style -background $bg -foreground $fg -padding 0
        ttk::style map $style -foreground [list \
            disabled $c($place,disabled) \
            active [Readable $c($place,PRELIGHT) $c(bg,PRELIGHT) $fg]] \
            -embossed [list disabled $c($place,embossed)]
    }

    # Text fields.  The entry field element pads by GtkEntry's frame, focus
    # line and inner border itself, where the entry's text starts.
    set fieldPadding [list $m(entryInnerBorder) $m(entryInnerBorder)]
    foreach style {TEntry TCombobox TSpinbox} {
        set padding $fieldPadding
        if {"Entry.field" in $elements} {
            set padding 0
        }
        ttk::style configure $style -foreground $text -fieldbackground $base \
            -padding $padding -insertwidth $m(cursorWidth) \
            -insertcolor $c(cursor)
        ttk::style map $style \
            -foreground [list disabled $c(disabledFieldText)] \
            -fieldbackground [list disabled $c(base,INSENSITIVE)] \
            -selectbackground [list !focus $c(base,ACTIVE)] \
            -selectforeground [list !focus $c(text,ACTIVE)]
    }
    # A read-only combobox is a GTK combo box without an entry: its text
    # lies inside the button's frame, the focus room and the cell's padding
    # of 2, where the field keeps an entry's frame and inner border (2).
    # Its text takes the colours of the button's label, on the button's
    # prelight face under the pointer and its active face while held down.
    set buttonPadding [expr {$m(focusLineWidth) + $m(focusPadding)}]
    ttk::style map TCombobox \
        -face {readonly button} \
        -padding [list readonly [list $buttonPadding $buttonPadding]] \
        -foreground [list disabled $c(disabledText) \
            {readonly pressed} $buttonPressedText {readonly active} $buttonHoverText \
            readonly $fg] \
        -fieldbackground [list disabled $c(base,INSENSITIVE) readonly $bg] \
        -selectbackground [list {readonly pressed} $c(bg,ACTIVE) \
            {readonly active} $c(bg,PRELIGHT) readonly $bg !focus $c(base,ACTIVE)] \
        -selectforeground [list {readonly pressed} $buttonPressedText \
            {readonly active} $buttonHoverText readonly $fg !focus $c(text,ACTIVE)]
    ttk::style configure TSpinbox -arrowcolor $fg -background $bg -arrowsize 8
    # A GTK spin button is an entry with its buttons inside the frame; the
    # package's own spin box layout puts them over the frame as GTK does.
    if {"Entry.field" in $elements && "Spinbox.field" ni $elements} {
        ttk::style layout TSpinbox {
            Entry.field -side top -sticky we -children {
                null -side right -sticky {} -children {
                    Spinbox.uparrow -side top -sticky e
                    Spinbox.downarrow -side bottom -sticky e
                }
                Spinbox.padding -sticky nswe -children {
                    Spinbox.textarea -sticky nswe
                }
            }
        }
    }
    ttk::style configure ComboboxPopdownFrame -borderwidth 1 -relief solid \
        -background $c(dark,NORMAL)

    # Ranges.
    foreach orient {horizontal vertical} {
        set prefix [string totitle $orient]
        ttk::style layout $prefix.TScrollbar [ScrollbarLayout $orient \
            $m($orient,has-backward-stepper) $m($orient,has-forward-stepper) \
            $m($orient,has-secondary-backward-stepper) \
            $m($orient,has-secondary-forward-stepper)]
    }
    ttk::style configure TScrollbar -troughcolor $c(trough) -background $bg
    ttk::style configure TScale -troughcolor $c(trough) -background $bg
    ttk::style configure TProgressbar -troughcolor $c(trough) \
        -background $c(bg,SELECTED)

    # Paned windows: the sash is as wide as GTK's handle when the grip
    # element can say so.
    if {"hgrip" in $elements} {
        ttk::style configure Sash -sashthickness 1 -gripcount 0
    } else {
        ttk::style configure Sash -sashthickness 5
    }

    # Notebook.  GTK starts its tabs at the notebook's edge, each advancing
    # by its request (the tab element's size), and lifts the current one
    # above the others, which the tab element does on whatever side the
    # tabs are; an unselected tab is painted in the active state, the
    # current one in the normal state.  GTK's row also reaches tab-overlap
    # past the last tab's request; Ttk would put a margin for it on the
    # same side whatever the tab position (between the page and a column
    # of tabs on its left), so the row has none.
    ttk::style configure TNotebook -background $bg -tabmargins 0
    ttk::style configure TNotebook.Tab -background $bg -foreground $fg \
        -padding 0 -focusthickness $focusWidth
    ttk::style map TNotebook.Tab \
        -current {selected 1} \
        -foreground [list \
            disabled $c(disabledLabelText) selected $fg \
            active [Readable $c(fg,PRELIGHT) $c(bg,PRELIGHT) $fg] \
            {} [Readable $c(tab,ACTIVE) $c(bg,ACTIVE) $fg]]
    # A frame that is a notebook's page shows the page's fill (see
    # NotebookPages): Ttk's plain fill element over the GTK background
    # every widget starts with, the frame's border on top.
    ttk::style configure NotebookPage.TFrame -background $c(page)
    ttk::style layout NotebookPage.TFrame {
        NotebookPage.fill -sticky nswe -children {Frame.border -sticky nswe}
    }
    NotebookPages

    # Tree views: rows on the base colour, the selection as in GTK's
    # focused and unfocused tree views, headings as GTK's column buttons.
    ttk::style configure Treeview -background $base -foreground $text \
        -fieldbackground $base
    DeferRowHeight
    ttk::style map Treeview \
        -background [list disabled $c(base,INSENSITIVE) \
            {selected focus} $c(tree,base,SELECTED) selected $c(tree,base,ACTIVE)] \
        -foreground [list disabled $c(disabledFieldText) \
            {selected focus} $c(tree,text,SELECTED) selected $c(tree,text,ACTIVE)]
    # A column header is the GtkButton GTK makes for a tree view's column:
    # its border keeps the button's own room round the label, so the
    # heading adds no padding of its own, and its label takes a button
    # label's colours.
    ttk::style configure Heading -background $bg -foreground $c(heading,NORMAL) \
        -font TkHeadingFont -relief raised -padding [list 2 1]
    ttk::style map Heading -foreground [list disabled $c(heading,disabled) \
        pressed [Readable $c(heading,ACTIVE) $c(bg,ACTIVE) $fg] \
        active [Readable $c(heading,PRELIGHT) $c(bg,PRELIGHT) $fg]] \
        -embossed [list disabled $c(heading,embossed)]
    if {"Treeheading.border" in $elements} {
        ttk::style configure Heading -padding 0
        ttk::style layout Heading {
            Treeheading.cell -sticky nswe
            Treeheading.border -sticky nswe -children {
                Treeheading.padding -sticky nswe -children {
                    Treeheading.image -side right -sticky {}
                    Treeheading.text -sticky we
                }
            }
        }
    }
    ttk::style configure Item -foreground $text -indicatorsize 12
    ttk::style configure Cell -foreground $text
}

# A tree row as tall as GTK's, as GtkTreeView sizes a row of one text
# cell: the line height of the GTK font and the text renderer's ypad (2)
# at each end, the column's focus line at each end, at least the expander
# with its padding of 4, and the tree view's vertical-separator below.
proc ttk::theme::lumovex::priv::RowHeight {} {
    variable font
    set f [font create -family [dict get $font family] -size [dict get $font tksize] \
        -weight [dict get $font weight] -slant [dict get $font slant]]
    set height [font metrics $f -linespace]
    font delete $f
    set view [dict merge {vertical-separator 4 expander-size 12 focus-line-width 1} \
        [Ask {} priv::viewLook]]
    set cell [expr {$height + 2 * 2 + 2 * [dict get $view focus-line-width]}]
    expr {max($cell + [dict get $view vertical-separator], \
        [dict get $view expander-size] + 4)}
}

# Ttk styles a widget by its own class, not by its parent's, so a frame
# that is a notebook's page gets the page's style here: when a notebook
# shows a page (<<NotebookTabChanged>>, which Ttk sends for the first page
# added too), each of its pages that is a plain ttk::frame with no -style
# of the application's own is given NotebookPage.TFrame.  A frame with a
# -style or -class of its own keeps it.
proc ttk::theme::lumovex::priv::NotebookPages {} {
    set script {::ttk::theme::lumovex::priv::StylePages %W}
    if {[string first $script [bind TNotebook <<NotebookTabChanged>>]] < 0} {
        bind TNotebook <<NotebookTabChanged>> +$script
    }
}

proc ttk::theme::lumovex::priv::StylePages {notebook} {
    if {[::ttk::style theme use] ni [ConfiguredThemes] || ![winfo exists $notebook]} {
        return
    }
    foreach page [$notebook tabs] {
        if {[winfo class $page] eq "TFrame" && [$page cget -style] eq ""} {
            $page configure -style NotebookPage.TFrame
        }
    }
}

proc ttk::theme::lumovex::priv::ConfigureRowHeight {} {
    variable configuring
    set height [RowHeight]
    if {$configuring ne ""} {
        ttk::style configure Treeview -rowheight $height
        return
    }
    foreach theme [ConfiguredThemes] {
        InTheme $theme keep [list ttk::style configure Treeview -rowheight $height]
    }
}

# Whether a tree view exists among $w and its descendants.
proc ttk::theme::lumovex::priv::HasTreeview {w} {
    if {[winfo class $w] eq "Treeview"} {
        return 1
    }
    foreach child [winfo children $w] {
        if {[HasTreeview $child]} {
            return 1
        }
    }
    return 0
}

# Measuring a font is the first use of fonts in many processes, and that
# starts fontconfig (reading its configuration and font cache), which
# costs more than all the rest of the load.  Only tree views use the row
# height, so it is measured when the first one is made: a trace on the
# command sets it just before that tree view reads its style.  A tree
# view that exists already gets it now.
proc ttk::theme::lumovex::priv::DeferRowHeight {} {
    set handler ::ttk::theme::lumovex::priv::FirstTreeview
    if {[namespace which -command ::ttk::treeview] ne ""} {
        trace remove execution ::ttk::treeview enter $handler
    }
    if {[HasTreeview .] || [namespace which -command ::ttk::treeview] eq ""} {
        ConfigureRowHeight
        return
    }
    trace add execution ::ttk::treeview enter $handler
}

proc ttk::theme::lumovex::priv::FirstTreeview {args} {
    trace remove execution ::ttk::treeview enter ::ttk::theme::lumovex::priv::FirstTreeview
    Step ConfigureRowHeight
}

# ---------------------------------------------------------------------------
# Named fonts: taken over while the theme is in use.
# ---------------------------------------------------------------------------

# What each standard named font becomes: GTK's font, with the changes that
# GTK itself makes for captions and small text.
proc ttk::theme::lumovex::priv::NamedFontSettings {} {
    variable font
    set family [dict get $font family]
    set size [dict get $font tksize]
    set weight [dict get $font weight]
    set slant [dict get $font slant]
    set base [list -family $family -size $size -weight $weight -slant $slant]
    set larger [expr {round($size * 1.2)}]
    set smaller [expr {$size > 0 ? max(1, round($size * 0.83)) : min(-1, round($size * 0.83))}]
    dict create \
        TkDefaultFont $base \
        TkTextFont $base \
        TkHeadingFont $base \
        TkMenuFont $base \
        TkTooltipFont $base \
        TkIconFont $base \
        TkCaptionFont [list -family $family -size $larger -weight bold -slant $slant] \
        TkSmallCaptionFont [list -family $family -size $smaller -weight $weight -slant $slant] \
        TkFixedFont [list -size $size]
}

proc ttk::theme::lumovex::priv::FontConfig {name} {
    set config {}
    foreach option {-family -size -weight -slant -underline -overstrike} {
        lappend config $option [font configure $name $option]
    }
    return $config
}

proc ttk::theme::lumovex::priv::SnapshotFonts {} {
    variable fontsAtLoad
    foreach name [dict keys [NamedFontSettings]] {
        if {$name in [font names]} {
            set fontsAtLoad($name) [FontConfig $name]
        }
    }
}

# Whether any Tk window of this application is on another X server than
# the main window.  Tk 8.6 cannot reconfigure a named font that a widget on
# a second server uses: it builds that widget's new GC with a font of the
# first server's, and the BadFont that follows ends the application.
proc ttk::theme::lumovex::priv::OnOtherServer {{w .}} {
    set server [regsub {\.[0-9]+$} [winfo screen .] {}]
    set queue [list $w]
    while {[llength $queue]} {
        set queue [lassign $queue w]
        if {[regsub {\.[0-9]+$} [winfo screen $w] {}] ne $server} {
            return 1
        }
        lappend queue {*}[winfo children $w]
    }
    return 0
}

proc ttk::theme::lumovex::priv::ApplyFonts {} {
    variable fontsBefore
    variable fontsApplied
    variable fontsAtLoad
    variable font
    if {[OnOtherServer]} {
        return
    }
    # Tk turns points into pixels by [tk scaling] as it is now, which may
    # have changed since init: the size and its bound are worked out again.
    dict set font tksize [TkFontSize [dict get $font size]]
    array unset fontsBefore
    array unset fontsApplied
    dict for {name settings} [NamedFontSettings] {
        if {$name ni [font names]} {
            continue
        }
        set current [FontConfig $name]
        # A font the application changed since the package loaded is left
        # as the application wants it.
        if {[info exists fontsAtLoad($name)] && $current ne $fontsAtLoad($name)} {
            continue
        }
        set fontsBefore($name) $current
        font configure $name {*}$settings
        set fontsApplied($name) [FontConfig $name]
    }
}

proc ttk::theme::lumovex::priv::RestoreFonts {} {
    variable fontsBefore
    variable fontsApplied
    if {[OnOtherServer]} {
        return
    }
    foreach name [array names fontsBefore] {
        if {$name in [font names] && [FontConfig $name] eq $fontsApplied($name)} {
            font configure $name {*}$fontsBefore($name)
        }
    }
    array unset fontsBefore
    array unset fontsApplied
}

# ---------------------------------------------------------------------------
# Classic Tk widgets: GTK colours through the option database.
# ---------------------------------------------------------------------------

# Option database entries for classic widgets: the pattern, the class of a
# widget that the pattern reaches (to learn Tk's built-in default), and the
# palette entry.  Generic entries come first: among entries of one
# priority the latest wins, so the class entries after them take effect.
proc ttk::theme::lumovex::priv::ClassicOptions {} {
    variable colours
    array set c [array get colours]
    set bg $c(bg,NORMAL)
    set fg $c(fg,NORMAL)
    set base $c(base,NORMAL)
    set text $c(text,NORMAL)
    set hoverBg $c(bg,PRELIGHT)
    set hoverFg [Readable $c(fg,PRELIGHT) $hoverBg $fg]
    set menuActiveFg [Readable $c(fg,SELECTED) $c(bg,SELECTED) $c(text,SELECTED)]
    # Tk 8.6's text widget draws an unfocused selection in the focused
    # selection's text colour: GTK's unfocused base must read under it.
    set inactiveSelectBg [expr {[Contrast $c(base,ACTIVE) $c(text,SELECTED)] >= 3
        ? $c(base,ACTIVE) : $c(base,SELECTED)}]
    list \
        *background            Frame       $bg \
        *foreground            Label       $fg \
        *activeBackground      Button      $hoverBg \
        *activeForeground      Button      $hoverFg \
        *disabledForeground    Button      $c(disabledText) \
        *highlightBackground   Frame       $bg \
        *highlightColor        Frame       $fg \
        *selectBackground      Listbox     $c(base,SELECTED) \
        *selectForeground      Listbox     $c(text,SELECTED) \
        *insertBackground      Entry       $c(cursor) \
        *troughColor           Scrollbar   $c(trough) \
        *Listbox.background    Listbox     $base \
        *Listbox.foreground    Listbox     $text \
        *Listbox.disabledForeground Listbox $c(disabledFieldText) \
        *Text.background       Text        $base \
        *Text.foreground       Text        $text \
        *Text.inactiveSelectBackground Text $inactiveSelectBg \
        *Entry.background      Entry       $base \
        *Entry.foreground      Entry       $text \
        *Entry.disabledBackground Entry    $c(base,INSENSITIVE) \
        *Entry.disabledForeground Entry    $c(disabledFieldText) \
        *Entry.readonlyBackground Entry    $base \
        *Spinbox.background    Spinbox     $base \
        *Spinbox.foreground    Spinbox     $text \
        *Spinbox.buttonBackground Spinbox  $bg \
        *Spinbox.disabledBackground Spinbox $c(base,INSENSITIVE) \
        *Spinbox.disabledForeground Spinbox $c(disabledFieldText) \
        *Spinbox.readonlyBackground Spinbox $base \
        *Checkbutton.selectColor Checkbutton $base \
        *Radiobutton.selectColor Radiobutton $base \
        *Menu.activeBackground Menu        $c(bg,SELECTED) \
        *Menu.activeForeground Menu        $menuActiveFg \
        *Menu.selectColor      Menu        $fg \
        *TCombobox*Listbox.background Listbox $base \
        *TCombobox*Listbox.foreground Listbox $text \
        *TCombobox*Listbox.selectBackground Listbox $c(base,SELECTED) \
        *TCombobox*Listbox.selectForeground Listbox $c(text,SELECTED) \
        *TkFDialog*Canvas.background Canvas $base \
        *TkFDialog*Canvas.foreground Canvas $text \
        *TkChooseDir*Canvas.background Canvas $base \
        *TkChooseDir*Canvas.foreground Canvas $text
}

# What Tk itself gives where the built-in default of a pattern's class is
# not what a widget there gets: Tk's combobox script puts a white
# drop-down list in the database, and the file dialogs' icon lists are
# white canvases that read their text colour from the database.
proc ttk::theme::lumovex::priv::TkDefault {pattern class} {
    switch -glob -- $pattern {
        *TCombobox*Listbox.background - *Canvas.background { return white }
        *Canvas.foreground { return black }
    }
    BuiltinDefault $class [lindex [split $pattern .*] end]
}

namespace eval ttk::theme::lumovex::priv {
    # Tk's built-in default of each (class, option), learnt from a
    # throw-away widget.
    variable builtinDefaults
    array set builtinDefaults {}
}

proc ttk::theme::lumovex::priv::BuiltinDefault {class option} {
    variable builtinDefaults
    if {![info exists builtinDefaults($class,$option)]} {
        set w .__lumovex_probe
        destroy $w
        set create [string tolower $class]
        # A classic check or radio button creates its variable, by default
        # a global one (::__lumovex_probe, ::selectedButton): a
        # ttk::radiobutton on that default would lose its alternate state.
        # The probe's variable lives here and goes with it.
        set probeVariable [namespace current]::probeVariable
        set options {}
        if {$class in {Checkbutton Radiobutton}} {
            set options [list -variable $probeVariable]
        }
        set value ""
        if {![catch {$create $w {*}$options}]} {
            foreach spec [$w configure] {
                if {[llength $spec] == 5 && [lindex $spec 1] eq $option} {
                    set value [lindex $spec 3]
                    break
                }
            }
            destroy $w
        }
        unset -nocomplain $probeVariable
        set builtinDefaults($class,$option) $value
    }
    return $builtinDefaults($class,$option)
}

# Every window in the tree under $w.  Ttk widgets are among them, but their
# colour options have database names of their own (frameColor, textColor)
# and so are never touched.
proc ttk::theme::lumovex::priv::Widgets {w} {
    set out [list $w]
    foreach child [winfo children $w] {
        lappend out {*}[Widgets $child]
    }
    return $out
}

proc ttk::theme::lumovex::priv::SameColour {a b} {
    if {$a eq $b} {
        return 1
    }
    if {$a eq "" || $b eq ""} {
        return 0
    }
    expr {![catch {winfo rgb . $a} ra] && ![catch {winfo rgb . $b} rb] && $ra eq $rb}
}

# ---------------------------------------------------------------------------
# Whose colour is it.  The library changes a classic widget's colour option
# only while it holds the value that the library or the option database
# put there; everything else is the application's, whatever its value.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # Per widget the library has recoloured, a dictionary of its colour
    # options that are the library's, each with the value it holds while
    # it stays so.
    variable given
    array set given {}

    # Per widget made since the package loaded and not yet recoloured:
    # the colour options its creation command named.
    variable pending
    array set pending {}

    # When `given` and `pending` hold this many widgets, destroyed ones
    # are swept out.
    variable sweepAt 256

    # The commands that make classic widgets.
    variable classicCommands {
        button canvas checkbutton entry frame label labelframe listbox menu
        menubutton message panedwindow radiobutton scale scrollbar spinbox
        text toplevel
    }

    # The toplevel classes of Tk's own file and colour dialogs, whose
    # scripts name colours (the file dialogs' white icon list) as defaults
    # rather than as choices an application made.  Tk's message boxes are
    # of the class Dialog, which applications use for their own dialogs
    # too; they name only the theme's own background.
    variable tkDialogClasses {TkFDialog TkChooseDir TkColorDialog}

    # Pairs of options of which one is drawn on the other, with the
    # contrast the pair must keep when the application chose one of them.
    # Disabled text is meant to read faintly.
    variable colourPairs {
        -background -foreground 3.0
        -background -insertbackground 3.0
        -background -disabledforeground 1.5
        -activebackground -activeforeground 3.0
        -selectbackground -selectforeground 3.0
        -inactiveselectbackground -selectforeground 3.0
        -readonlybackground -foreground 3.0
        -disabledbackground -disabledforeground 1.5
    }
}

# The option database names of the colour options that follow the palette.
proc ttk::theme::lumovex::priv::ClassicOptionNames {} {
    variable classicOptionNames
    if {![info exists classicOptionNames]} {
        set names {}
        foreach {pattern class value} [ClassicOptions] {
            lappend names [lindex [split $pattern .*] end]
        }
        set classicOptionNames [lsort -unique $names]
    }
    return $classicOptionNames
}

namespace eval ttk::theme::lumovex::priv {
    # Per widget class: its colour options, each with its database name,
    # class and Tk's default, and the names by which they can be given
    # (full names and synonyms such as -bg).
    variable colourSpecs
    variable colourAliases
    array set colourSpecs {}
    array set colourAliases {}
}

proc ttk::theme::lumovex::priv::LearnClass {w class} {
    variable colourSpecs
    variable colourAliases
    set names [ClassicOptionNames]
    set specs {}
    set aliases {}
    set all [$w configure]
    foreach spec $all {
        if {[llength $spec] == 5 && [lindex $spec 1] in $names} {
            lappend specs {*}[lrange $spec 0 3]
            dict set aliases [lindex $spec 0] [lindex $spec 0]
        }
    }
    foreach spec $all {
        if {[llength $spec] == 2 && [dict exists $aliases [lindex $spec 1]]} {
            dict set aliases [lindex $spec 0] [lindex $spec 1]
        }
    }
    set colourSpecs($class) $specs
    set colourAliases($class) $aliases
}

# $w's colour options: a dictionary from option to {dbName dbClass default
# value}; empty when $w is not a widget that has any.
proc ttk::theme::lumovex::priv::ColourOptions {w} {
    variable colourSpecs
    set out {}
    if {[catch {winfo class $w} class]} {
        return $out
    }
    if {![info exists colourSpecs($class)] && [catch {LearnClass $w $class}]} {
        return $out
    }
    foreach {option dbName dbClass default} $colourSpecs($class) {
        if {![catch {$w cget $option} value]} {
            dict set out $option [list $dbName $dbClass $default $value]
        }
    }
    return $out
}

# The colour options among the options of a creation command, by their
# full names.  Tk also takes unique abbreviations, which [configure]
# resolves.
proc ttk::theme::lumovex::priv::NamedColours {w arguments} {
    variable colourAliases
    set class [winfo class $w]
    if {![info exists colourAliases($class)] && [catch {LearnClass $w $class}]} {
        return {}
    }
    set aliases $colourAliases($class)
    set named {}
    foreach {option value} $arguments {
        if {[dict exists $aliases $option]} {
            lappend named [dict get $aliases $option]
        } elseif {[llength [dict filter $aliases key $option*]]
                && ![catch {$w configure $option} spec] && [llength $spec] == 5
                && [dict exists $aliases [lindex $spec 0]]} {
            lappend named [lindex $spec 0]
        }
    }
    return $named
}

proc ttk::theme::lumovex::priv::InTkDialog {w} {
    variable tkDialogClasses
    expr {![catch {winfo class [winfo toplevel $w]} class] && $class in $tkDialogClasses}
}

# Runs as each classic widget is made: every colour option its creation
# command did not name came from the database or Tk's defaults, and is the
# library's to change.
proc ttk::theme::lumovex::priv::WidgetMade {command code result op} {
    if {$code != 0 || [catch {winfo exists $result} exists] || !$exists} {
        return
    }
    catch {Enter $result [lrange $command 2 end]}
}

proc ttk::theme::lumovex::priv::Enter {w arguments} {
    variable given
    variable pending
    variable active
    variable sweepAt
    if {[array size given] + [array size pending] >= $sweepAt} {
        Sweep
    }
    unset -nocomplain given($w) pending($w)
    if {[InTkDialog $w]} {
        # A Tk dialog may be made under another theme and shown again
        # later: what its script named is taken as the library's now.
        set options [ColourOptions $w]
        set ours {}
        dict for {option spec} $options {
            dict set ours $option [lindex $spec 3]
        }
        set given($w) $ours
        if {$active} {
            Finish [list $w $options $ours]
        }
        return
    }
    # Which options were named is all there is to keep now; the others
    # are weighed when the library first recolours the widget.
    set named {}
    if {[llength $arguments]} {
        set named [NamedColours $w $arguments]
    }
    if {!$active || ![llength $named]} {
        set pending($w) $named
        return
    }
    # A widget made with some colours of its own has the database's
    # others, which it holds now, kept readable on them.
    set options [ColourOptions $w]
    set ours {}
    dict for {option spec} $options {
        if {$option ni $named} {
            dict set ours $option [lindex $spec 3]
        }
    }
    set given($w) $ours
    Finish [list $w $options $ours] current
}

proc ttk::theme::lumovex::priv::Sweep {} {
    variable given
    variable pending
    variable sweepAt
    foreach name {given pending} {
        foreach w [array names $name] {
            if {![winfo exists $w]} {
                unset ${name}($w)
            }
        }
    }
    set sweepAt [expr {max(256, 2 * ([array size given] + [array size pending]))}]
}

proc ttk::theme::lumovex::priv::WatchWidgetCreation {} {
    variable classicCommands
    set handler ::ttk::theme::lumovex::priv::WidgetMade
    foreach command $classicCommands {
        if {[namespace which -command ::$command] eq ""} {
            continue
        }
        if {[lsearch -exact [trace info execution ::$command] [list leave $handler]] < 0} {
            trace add execution ::$command leave $handler
        }
    }
}

# What the database gives $w's option now, or Tk's default.
proc ttk::theme::lumovex::priv::DatabaseValue {w spec} {
    lassign $spec dbName dbClass default
    set value [option get $w $dbName $dbClass]
    if {$value eq ""} {
        return $default
    }
    return $value
}

# The first time the library recolours a widget, its options that hold
# what the database or Tk gives are the library's, except those its
# creation command named.  For a widget made before the package loaded,
# which options were named cannot be told.
proc ttk::theme::lumovex::priv::Adopt {w options named} {
    variable given
    set ours {}
    dict for {option spec} $options {
        set value [lindex $spec 3]
        if {$option ni $named && [SameColour $value [DatabaseValue $w $spec]]} {
            dict set ours $option $value
        }
    }
    set given($w) $ours
}

# Before the database changes: $w, its colour options, and which of them
# are still the library's.  An option that no longer holds the value the
# library left there was changed by the application, and is its own from
# now on.
proc ttk::theme::lumovex::priv::Plan {w} {
    variable given
    variable pending
    set options [ColourOptions $w]
    if {[info exists pending($w)]} {
        Adopt $w $options $pending($w)
        unset pending($w)
    } elseif {![info exists given($w)]} {
        Adopt $w $options {}
    }
    set ours {}
    dict for {option value} $given($w) {
        if {[dict exists $options $option]
                && [SameColour [lindex [dict get $options $option] 3] $value]} {
            dict set ours $option $value
        }
    }
    set given($w) $ours
    list $w $options $ours
}

# After the database changed: the library's options of a planned widget
# take what the database gives now (or keep what they hold, `from`
# current), kept readable against the application's colours, and are
# remembered as the library's.
proc ttk::theme::lumovex::priv::Finish {plan {from database}} {
    variable given
    lassign $plan w options ours
    if {![winfo exists $w] || ![dict size $ours]} {
        return
    }
    set current {}
    set target {}
    dict for {option spec} $options {
        dict set current $option [lindex $spec 3]
        if {$from eq "database" && [dict exists $ours $option]} {
            dict set target $option [DatabaseValue $w $spec]
        } else {
            dict set target $option [lindex $spec 3]
        }
    }
    set final [ReadablePairs $options $current $target $ours]
    set changes {}
    dict for {option value} $ours {
        set new [dict get $final $option]
        if {$new ne [dict get $current $option]} {
            lappend changes $option $new
        }
        dict set ours $option $new
    }
    if {[llength $changes] && [catch {$w configure {*}$changes}]} {
        # A value the widget refuses: leave every option as it was.
        return
    }
    set given($w) $ours
}

# The values the library's options end with: their targets, except where
# a pair's other colour is fixed (the application's, or given by an entry
# of the application's in the database: a value none of the library's
# entries for that option holds) and the target does not read on it.
# Then the option keeps its value if that reads, else takes black or
# white.  A pair of the library's own colours is left as GTK gives it, and
# a pair of the application's as the application made it.
proc ttk::theme::lumovex::priv::ReadablePairs {options current target ours} {
    variable colourPairs
    set final $target
    foreach {a b minimum} $colourPairs {
        if {![dict exists $final $a] || ![dict exists $final $b]} {
            continue
        }
        set aOurs [dict exists $ours $a]
        set bOurs [dict exists $ours $b]
        if {!$aOurs && !$bOurs} {
            continue
        }
        set aFixed [expr {!$aOurs || [FromOtherEntry $options $target $a]}]
        set bFixed [expr {!$bOurs || [FromOtherEntry $options $target $b]}]
        # Two of GTK's colours, or two of the application's.
        if {$aFixed == $bFixed} {
            continue
        }
        set colourA [NormaliseColour [dict get $final $a]]
        set colourB [NormaliseColour [dict get $final $b]]
        if {$colourA eq "" || $colourB eq "" || [Contrast $colourA $colourB] >= $minimum} {
            continue
        }
        if {$bFixed} {
            set m $a; set on $colourB
        } else {
            set m $b; set on $colourA
        }
        set kept [NormaliseColour [dict get $current $m]]
        dict set final $m [Readable [NormaliseColour [dict get $final $m]] $on $kept $minimum]
    }
    return $final
}

# Whether the database gives $option a value that none of the library's
# entries for it holds: an entry of the application's.
proc ttk::theme::lumovex::priv::FromOtherEntry {options target option} {
    variable entryValues
    set dbName [lindex [dict get $options $option] 0]
    if {![dict exists $entryValues $dbName]} {
        return 0
    }
    set values [dict get $entryValues $dbName]
    set value [dict get $target $option]
    expr {$value ni $values && [NormaliseColour $value] ni $values}
}

# Changes the option database with $script and brings the classic widgets
# along.
proc ttk::theme::lumovex::priv::RecolourAround {script} {
    set plans {}
    foreach w [Widgets .] {
        lappend plans [Plan $w]
    }
    uplevel 1 $script
    foreach plan $plans {
        Finish $plan
    }
    Sweep
}

namespace eval ttk::theme::lumovex::priv {
    # The values of the library's own database entries, by option name.
    variable entryValues {}
}

# Puts the entries {pattern value ...} in the database and brings the
# classic widgets along.
proc ttk::theme::lumovex::priv::SetEntries {entries} {
    variable optionPriority
    variable entryValues
    set values {}
    foreach {pattern value} $entries {
        dict lappend values [lindex [split $pattern .*] end] [NormaliseColour $value]
    }
    RecolourAround {
        set entryValues $values
        foreach {pattern value} $entries {
            option add $pattern $value $optionPriority
        }
    }
}

proc ttk::theme::lumovex::priv::ApplyOptions {} {
    set entries {}
    foreach {pattern class value} [ClassicOptions] {
        lappend entries $pattern $value
    }
    SetEntries $entries
    Step FollowIconLists
}

# Puts Tk's own defaults back in front of the theme's entries: the
# database has no way to take an entry out again.
proc ttk::theme::lumovex::priv::RestoreOptions {} {
    set entries {}
    foreach {pattern class value} [ClassicOptions] {
        set default [TkDefault $pattern $class]
        if {$default ne ""} {
            lappend entries $pattern $default
        }
    }
    SetEntries $entries
}

# Tk's file dialogs list files in an icon list, which paints a name it
# deselects black whatever the list's background (and, having replaced the
# tags of a selected name, no longer finds it by its "text" tag): in a dark
# list that name would vanish.  A mixin gives every name that is not
# selected the list's text colour from the database again.
# The library may be sourced again into the same interpreter.
if {![info object isa class ::ttk::theme::lumovex::priv::IconListText]} {
    oo::class create ::ttk::theme::lumovex::priv::IconListText
}
oo::define ::ttk::theme::lumovex::priv::IconListText {
    method DrawSelection {} {
        set result [next]
        my variable canvas
        set fill [option get $canvas foreground Foreground]
        if {$fill ne ""} {
            foreach item [$canvas find all] {
                if {[$canvas type $item] eq "text"
                        && "selectionText" ni [$canvas gettags $item]} {
                    $canvas itemconfigure $item -fill $fill
                }
            }
        }
        return $result
    }
}

proc ttk::theme::lumovex::priv::FollowIconLists {} {
    set mixin ::ttk::theme::lumovex::priv::IconListText
    if {[info commands ::tk::IconList] eq ""} {
        catch {auto_load ::tk::IconList}
    }
    if {[info commands ::tk::IconList] ne ""
            && $mixin ni [info class mixins ::tk::IconList]} {
        oo::define ::tk::IconList mixin -append $mixin
    }
}

# ---------------------------------------------------------------------------
# Following theme changes.
# ---------------------------------------------------------------------------

# Runs once Ttk has switched themes (Ttk calls ::ttk::ThemeChanged when
# idle after every [ttk::style theme use]).
proc ttk::theme::lumovex::priv::ThemeChanged {args} {
    variable active
    if {[catch {ttk::style theme use} current]} {
        return
    }
    set ours [IsLumovexTheme $current]
    if {$ours && $current ni [ConfiguredThemes]} {
        # A theme the application derived without configureTheme: GTK's
        # settings fill in whatever it leaves unset.
        Step ConfigureTheme $current keep
    }
    if {$ours && !$active} {
        set active 1
        Step ApplyFonts
        Step ApplyOptions
    } elseif {!$ours && $active} {
        set active 0
        Step RestoreFonts
        Step RestoreOptions
    }
}

# A theme made with [ttk::style theme create NAME -parent P] where P is
# lumovex or derives from it gets GTK's settings at once, in whatever its
# -settings script left unset: Ttk looks style settings up in the theme
# itself, never in its parent, and an application that reads them right
# after [ttk::style theme use] would otherwise find them empty until idle.
proc ttk::theme::lumovex::priv::ThemeCreated {command code result op} {
    if {$code != 0 || [catch {lrange $command 1 3} words]
            || [lrange $words 0 1] ne {theme create}} {
        return
    }
    set theme [lindex $words 2]
    if {[IsLumovexTheme $theme] && $theme ni [ConfiguredThemes]} {
        Step ConfigureTheme $theme keep
    }
}

proc ttk::theme::lumovex::priv::WatchThemeCreation {} {
    set handler ::ttk::theme::lumovex::priv::ThemeCreated
    if {[lsearch -exact [trace info execution ::ttk::style] [list leave $handler]] < 0} {
        trace add execution ::ttk::style leave $handler
    }
}

proc ttk::theme::lumovex::priv::WatchThemeChanges {} {
    WatchThemeCreation
    WatchWidgetCreation
    # Ttk's own hook is a procedure run on every theme change, also when
    # no window exists yet to receive <<ThemeChanged>>.
    if {[info procs ::ttk::ThemeChanged] ne ""} {
        set handler ::ttk::theme::lumovex::priv::ThemeChanged
        if {[lsearch -exact [trace info execution ::ttk::ThemeChanged] \
                [list leave $handler]] < 0} {
            trace add execution ::ttk::ThemeChanged leave $handler
        }
    } else {
        bind LumovexThemeWatch <<ThemeChanged>> {::ttk::theme::lumovex::priv::ThemeChanged}
        if {"LumovexThemeWatch" ni [bindtags .]} {
            bindtags . [linsert [bindtags .] 1 LumovexThemeWatch]
        }
    }
}

# ---------------------------------------------------------------------------
# Derived themes and GTK's changes.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # Whether init has run once.
    variable initialised 0

    # The themes whose styles follow GTK: lumovex, the themes given to
    # configureTheme and derived themes that have been in use.
    variable configured {}

    # While ConfigureStyles runs: {theme mode}; empty otherwise.
    variable configuring {}

    # What the theme set, keyed {theme kind style option} (kind configure,
    # map or layout; option empty for a layout), as Ttk reports it back.
    # A value that no longer reads so was set by the application.
    variable ours
    array set ours {}

    # Whether each theme asked about derives from lumovex (a theme's parent
    # never changes).
    variable derives
    array set derives {}

    # A layout only lumovex defines, of Ttk's null element alone, which no
    # widget uses.  Ttk looks layouts up through a theme's parents, so a
    # theme finds it exactly when lumovex is itself or among its ancestors;
    # Ttk has no other way to ask a theme for its parent.
    variable markerLayout LumovexTheme
}

proc ttk::theme::lumovex::priv::MarkTheme {} {
    variable markerLayout
    ::ttk::style theme settings lumovex [list ::ttk::style layout $markerLayout null]
}

proc ttk::theme::lumovex::priv::IsLumovexTheme {theme} {
    variable derives
    variable markerLayout
    if {![info exists derives($theme)]} {
        set derives($theme) [expr {![catch {
            ::ttk::style theme settings $theme [list ::ttk::style layout $markerLayout]
        }]}]
    }
    return $derives($theme)
}

proc ttk::theme::lumovex::priv::ConfiguredThemes {} {
    variable configured
    set names [::ttk::style theme names]
    set themes {}
    foreach theme $configured {
        if {$theme in $names} {
            lappend themes $theme
        }
    }
    set configured $themes
}

# The elements lumovex itself registers; a derived theme lists only its
# own.
proc ttk::theme::lumovex::priv::LumovexElements {} {
    ::ttk::style theme settings lumovex {::ttk::style element names}
}

# Runs $script with $theme's settings, its style commands going through
# the ownership rules of $mode: "overwrite" sets every value, "keep" leaves
# alone any value the application set (one the theme did not set, or set
# and the application changed since).
proc ttk::theme::lumovex::priv::InTheme {theme mode script} {
    variable configuring
    set configuring [list $theme $mode]
    # The trace that watches for new themes would run on each of the
    # hundreds of style commands of a configuration, a third of its time.
    set handler ::ttk::theme::lumovex::priv::ThemeCreated
    set watched [expr {[list leave $handler] in [trace info execution ::ttk::style]}]
    if {$watched} {
        trace remove execution ::ttk::style leave $handler
    }
    catch {uplevel 1 [list ::ttk::style theme settings $theme $script]} result options
    if {$watched} {
        trace add execution ::ttk::style leave $handler
    }
    set configuring {}
    return -options $options $result
}

proc ttk::theme::lumovex::priv::ConfigureTheme {theme mode} {
    variable configured
    InTheme $theme $mode ::ttk::theme::lumovex::priv::ConfigureStyles
    if {$theme ni $configured} {
        lappend configured $theme
    }
}

# ConfigureStyles writes plain [ttk::style] commands.  Tcl resolves the
# relative name ttk::style in this namespace first, so while a theme is
# being configured they reach SetStyle, which applies the ownership rules
# one option at a time; otherwise they go straight to Ttk.
namespace eval ttk::theme::lumovex::priv::ttk {}
proc ttk::theme::lumovex::priv::ttk::style {args} {
    uplevel 1 [list ::ttk::theme::lumovex::priv::SetStyle {*}$args]
}

proc ttk::theme::lumovex::priv::SetStyle {args} {
    variable configuring
    lassign $args command style
    set count [llength $args]
    if {$configuring ne ""} {
        if {$command in {configure map} && $count >= 4 && $count % 2 == 0} {
            foreach {option value} [lrange $args 2 end] {
                SetOwnValue $command $style $option $value
            }
            return
        }
        if {$command eq "layout" && $count == 3} {
            SetOwnValue layout $style {} [lindex $args 2]
            return
        }
    }
    uplevel 1 [list ::ttk::style {*}$args]
}

proc ttk::theme::lumovex::priv::StyleValue {kind style option} {
    if {$kind eq "layout"} {
        if {[catch {::ttk::style layout $style} value]} {
            return ""
        }
        return $value
    }
    ::ttk::style $kind $style $option
}

proc ttk::theme::lumovex::priv::SetOwnValue {kind style option value} {
    variable configuring
    variable ours
    lassign $configuring theme mode
    set key [list $theme $kind $style $option]
    if {$mode eq "keep"} {
        set current [StyleValue $kind $style $option]
        if {[info exists ours($key)] ? $current ne $ours($key) : $current ne ""} {
            return
        }
    }
    if {$kind eq "layout"} {
        ::ttk::style layout $style $value
    } else {
        ::ttk::style $kind $style $option $value
    }
    set ours($key) [StyleValue $kind $style $option]
}

# Named fonts already taken over follow GTK's new font; one the
# application changed since is its own from now on.
proc ttk::theme::lumovex::priv::FollowFonts {} {
    variable fontsBefore
    variable fontsApplied
    if {[OnOtherServer]} {
        return
    }
    dict for {name settings} [NamedFontSettings] {
        if {![info exists fontsApplied($name)]} {
            continue
        }
        if {$name ni [font names] || [FontConfig $name] ne $fontsApplied($name)} {
            unset fontsApplied($name) fontsBefore($name)
            continue
        }
        font configure $name {*}$settings
        set fontsApplied($name) [FontConfig $name]
    }
}

# Every Ttk widget measures and draws itself again: Ttk's own theme change
# of the theme in use.
proc ttk::theme::lumovex::priv::RedrawWidgets {} {
    set current [::ttk::style theme use]
    if {[IsLumovexTheme $current]} {
        ::ttk::style theme use $current
    }
}

proc ttk::theme::lumovex::priv::Refresh {} {
    variable active
    variable luminanceOf
    array unset luminanceOf
    set ::ttk::theme::lumovex::theme [Ask "" currentThemeName]
    NoteGtkLost
    Step ExplainFallback
    Step ReadColours
    Step ReadFont
    Step ReadMetrics
    foreach theme [ConfiguredThemes] {
        Step ConfigureTheme $theme keep
    }
    if {$active} {
        Step FollowFonts
        Step ApplyOptions
    }
    Step RedrawWidgets
    Step TellChange
}

namespace eval ttk::theme::lumovex::priv {
    # The application's script run after each change GTK made; kept when
    # the library is sourced again.
    variable onChange
    if {![info exists onChange]} {
        set onChange {}
    }
}

# After the theme followed a change of GTK's: the application's own script
# runs, and every toplevel gets <<LumovexChanged>>, so that colours and
# styles the application derives from the theme's can follow too.  A
# failing script is reported as a background error.
proc ttk::theme::lumovex::priv::TellChange {} {
    variable onChange
    if {$onChange ne "" && [catch {uplevel #0 $onChange} message options]} {
        catch {{*}[interp bgerror {}] $message $options}
    }
    foreach w [Widgets .] {
        # A toplevel that has never been mapped has no X window yet, and
        # Tk drops events for it: [winfo id] makes the window.
        if {[winfo exists $w] && [winfo toplevel $w] eq $w} {
            catch {
                winfo id $w
                event generate $w <<LumovexChanged>>
            }
        }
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

# ttk::theme::lumovex::refresh --
#
#   Reads GTK's theme again and brings every theme that follows it, the
#   named fonts, the classic widgets' colours and every Ttk widget along.
#   The package calls it when idle after GTK has changed its theme, font,
#   DPI or colour scheme; it never fails.
proc ttk::theme::lumovex::refresh {} {
    variable problems {}
    namespace eval priv Refresh
    return
}

# ---------------------------------------------------------------------------
# Entry point.
# ---------------------------------------------------------------------------

# Why GTK may be drawing its plain default look instead of the desktop's
# theme, told in `problems` in a sentence.  GTK 2 finds the theme named by
# gtk-theme-name (an XSETTINGS manager's Net/ThemeName, or a gtkrc) only as
# NAME/gtk-2.0/gtkrc in ~/.themes or GTK's theme directory: not in
# $XDG_DATA_DIRS or ~/.local/share/themes, where GTK 3 looks.  A theme
# engine named in a gtkrc that GTK cannot find costs a warning on stderr,
# and GTK paints that style with its default engine.
proc ttk::theme::lumovex::priv::ExplainFallback {} {
    variable problems
    set name [Ask "" settingsProperty gtk-theme-name string]
    if {$name eq "" || [catch {resourceStyled} styled]} {
        return
    }
    set home [expr {[info exists ::env(HOME)] && $::env(HOME) ne "" ?
        [file join $::env(HOME) .themes] : ""}]
    set gtkDirs [lsearch -all -inline -not -exact [list $home [Ask "" gtkDirectory theme]] ""]
    set rc ""
    foreach dir $gtkDirs {
        if {[file isfile [file join $dir $name gtk-2.0 gtkrc]]} {
            set rc [file join $dir $name gtk-2.0 gtkrc]
            break
        }
    }
    if {$rc eq "" && !$styled} {
        lappend problems [list ExplainFallback [ThemeMissing $name $gtkDirs]]
    }
    set files [lsearch -all -inline -not -exact [list $rc {*}[Ask "" gtkDirectory default_files]] ""]
    set themeDir [expr {$rc eq "" ? "" : [file dirname [file dirname $rc]]}]
    foreach {engine file} [EnginesNamed $files] {
        if {[engineModule $engine] ne ""} continue
        set what "The GTK resource file [file nativename $file]"
        if {$themeDir ne "" && [string first $themeDir/ $file] == 0} {
            set what "The GTK theme \"$name\""
        }
        lappend problems [list ExplainFallback "$what needs the theme engine\
            \"$engine\", which is not installed (GTK finds no lib$engine.so among\
            its engines): GTK draws the widgets it styles in its plain default\
            look instead."]
    }
}

# The sentence for a theme GTK 2 does not find.
proc ttk::theme::lumovex::priv::ThemeMissing {name gtkDirs} {
    set elsewhere {}
    if {[info exists ::env(XDG_DATA_HOME)] && $::env(XDG_DATA_HOME) ne ""} {
        lappend elsewhere [file join $::env(XDG_DATA_HOME) themes]
    } elseif {[info exists ::env(HOME)]} {
        lappend elsewhere [file join $::env(HOME) .local share themes]
    }
    set dataDirs /usr/local/share:/usr/share
    if {[info exists ::env(XDG_DATA_DIRS)] && $::env(XDG_DATA_DIRS) ne ""} {
        set dataDirs $::env(XDG_DATA_DIRS)
    }
    foreach dir [split $dataDirs :] {
        if {$dir ne ""} { lappend elsewhere [file join $dir themes] }
    }
    set looked [join [lmap dir $gtkDirs {file nativename $dir}] " or "]
    set start "The GTK theme \"$name\" has no GTK 2 version GTK can use"
    set end "GTK draws its plain default look instead."
    foreach dir [list {*}$gtkDirs {*}$elsewhere] {
        if {[file isfile [file join $dir $name gtk-2.0 gtkrc]]} {
            return "$start: its gtk-2.0 directory is in $dir, where GTK 2 does not\
                look (only in $looked), so $end"
        }
    }
    foreach dir [list {*}$gtkDirs {*}$elsewhere] {
        if {[file isdirectory [file join $dir $name gtk-3.0]]} {
            return "$start: [file join $dir $name] has only a GTK 3 version (gtk-3.0),\
                so $end"
        }
    }
    return "$start: there is no $name/gtk-2.0/gtkrc in $looked, so $end"
}

# The theme engines the resource files name, with the file that names
# each: {engine file ...}.  Follows the files' include statements (a
# relative name is taken from the including file's directory), at most
# 64 files of at most a megabyte, each once.
proc ttk::theme::lumovex::priv::EnginesNamed {files} {
    set found {}
    set seen {}
    set queue $files
    while {[llength $queue] && [llength $seen] < 64} {
        set queue [lassign $queue file]
        if {$file in $seen || ![file isfile $file] || [catch {open $file} f]} {
            continue
        }
        lappend seen $file
        fconfigure $f -encoding utf-8
        if {[catch {read $f 1048576} text]} {
            set text ""
        }
        close $f
        # An engine or include statement starts its line in every theme
        # Debian has; a "#" before it on the line makes it a comment.  One
        # pass over the text, a fifth of the time a full tokenizer takes.
        foreach {-> keyword value} [regexp -all -inline -line \
                {^[^#\n]*?\m(engine|include)\s+"([^"\n]*)"} $text] {
            if {$keyword eq "include"} {
                lappend queue [file join [file dirname $file] $value]
            } elseif {$value ne "" && ![dict exists $found $value]} {
                dict set found $value $file
            }
        }
    }
    return $found
}

# Runs one step of init; a failure is recorded and does not stop the load.
proc ttk::theme::lumovex::priv::Step {args} {
    variable problems
    if {[catch {uplevel 1 $args} message]} {
        lappend problems [list $args $message]
    }
}

# GDK's connection to the X server was lost: GTK paints nothing more.  The
# package had the theme's elements drawn by those of theme `parent` ("" when
# it could not).
proc ttk::theme::lumovex::priv::GtkLost {parent} {
    variable problems
    variable lostNote
    set how [expr {$parent eq "" ? "nothing draws the theme's elements"
        : "theme \"$parent\" draws the theme's elements"}]
    set lostNote [list GtkLost "GDK's connection to the X server was lost; $how"]
    lappend problems $lostNote
}

# The loss is for good: a refresh, which makes the list again, keeps it.
proc ttk::theme::lumovex::priv::NoteGtkLost {} {
    variable problems
    variable lostNote
    if {[info exists lostNote]} {
        lappend problems $lostNote
    }
}

proc ttk::theme::lumovex::init {} {
    variable problems {}
    if {$priv::initialised} {
        # A second init is a refresh: the fonts taken over and the
        # application's own settings must not be read as GTK's.
        refresh
        return
    }
    namespace eval priv {
        Step ReadColours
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
