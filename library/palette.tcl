# palette.tcl --
#
#   The palette: every colour the styles and the classic widgets use,
#   worked out once from GTK's colours before anything is configured, each
#   under its own name.  Sourced by lumovex.tcl.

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
# The palette.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # The palette's colours by name, made by Palette from `colours`.  The
    # entries "embossed" and "*Embossed" are 0 or 1: whether GTK embosses
    # that place's disabled text, which decides its colour.
    variable palette
    array set palette {}
}

# Text drawn without GTK's emboss (Tk's classic widgets, or every widget
# under an engine that draws text itself) gets a disabled colour that
# reads on its background.  These derived colours are kept in `colours`
# too, beside GTK's own.
proc ttk::theme::lumovex::priv::DerivedColours {} {
    variable colours
    set bg $colours(bg,NORMAL)
    set colours(disabledText) [PlainDisabledText $colours(fg,INSENSITIVE) \
        $colours(fg,NORMAL) $bg]
    set colours(disabledLabelText) [DisabledLabelText $colours(fg,INSENSITIVE) \
        $colours(embossed) $colours(disabledText)]
    foreach place {button check radio heading} {
        set colours($place,disabled) [DisabledLabelText $colours($place,INSENSITIVE) \
            $colours($place,embossed) [PlainDisabledText $colours($place,INSENSITIVE) \
                $colours($place,NORMAL) $bg]]
    }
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

# Works out the palette from GTK's colours (ReadColours), at init and at
# every refresh, before any theme is configured.  The names say where a
# colour is used: the selection (GTK's base and text in the SELECTED
# state; ACTIVE for a widget without the focus), the face under the
# pointer (PRELIGHT) and held down (ACTIVE), and the accent: GTK's
# bg(SELECTED), which fills a progress bar and a menu's active entry.
proc ttk::theme::lumovex::priv::Palette {} {
    variable colours
    variable palette
    DerivedColours
    array set c [array get colours]
    set fg $c(fg,NORMAL)
    array unset palette
    array set palette [list \
        bg                   $c(bg,NORMAL) \
        fg                   $fg \
        base                 $c(base,NORMAL) \
        text                 $c(text,NORMAL) \
        light                $c(light,NORMAL) \
        dark                 $c(dark,NORMAL) \
        cursor               $c(cursor) \
        trough               $c(trough) \
        page                 $c(page) \
        selectbg             $c(base,SELECTED) \
        selectfg             $c(text,SELECTED) \
        inactiveSelectbg     $c(base,ACTIVE) \
        inactiveSelectfg     $c(text,ACTIVE) \
        hoverbg              $c(bg,PRELIGHT) \
        pressedbg            $c(bg,ACTIVE) \
        accent               $c(bg,SELECTED) \
        disabledText         $c(disabledText) \
        disabledLabelText    $c(disabledLabelText) \
        disabledFieldText    $c(disabledFieldText) \
        disabledFieldbg      $c(base,INSENSITIVE) \
        embossed             $c(embossed) \
        treeSelectbg         $c(tree,base,SELECTED) \
        treeSelectfg         $c(tree,text,SELECTED) \
        treeInactiveSelectbg $c(tree,base,ACTIVE) \
        treeInactiveSelectfg $c(tree,text,ACTIVE) \
        headingText          $c(heading,NORMAL)]

    # A label on a prelight (under the pointer) or active (held down)
    # face: the theme's colour for it where that reads, else the normal
    # text colour.  Check and radio buttons have no held-down look.
    set palette(hoverfg) [Readable $c(fg,PRELIGHT) $c(bg,PRELIGHT) $fg]
    foreach place {button check radio heading} {
        set palette(${place}Disabled) $c($place,disabled)
        set palette(${place}Embossed) $c($place,embossed)
        set palette(${place}Hover) [Readable $c($place,PRELIGHT) $c(bg,PRELIGHT) $fg]
    }
    foreach place {button heading} {
        set palette(${place}Pressed) [Readable $c($place,ACTIVE) $c(bg,ACTIVE) $fg]
    }
    # An unselected notebook tab, which GTK paints in the active state.
    set palette(tabText) [Readable $c(tab,ACTIVE) $c(bg,ACTIVE) $fg]

    # Classic widgets.  A menu's active entry is drawn as GTK's selected
    # menu item.  Tk 8.6's text widget draws an unfocused selection in the
    # focused selection's text colour: GTK's unfocused base must read
    # under it.
    set palette(accentText) [Readable $c(fg,SELECTED) $c(bg,SELECTED) $c(text,SELECTED)]
    set palette(textInactiveSelectbg) [expr {
        [Contrast $c(base,ACTIVE) $c(text,SELECTED)] >= 3
        ? $c(base,ACTIVE) : $c(base,SELECTED)}]
}
