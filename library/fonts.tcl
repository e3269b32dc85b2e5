# fonts.tcl --
#
#   GTK's font, read from its Pango description, and the standard named
#   fonts, which follow it while the theme is in use.  Sourced by
#   lumovex.tcl.

namespace eval ttk::theme::lumovex::priv {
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
}

# ---------------------------------------------------------------------------
# Reading GTK's font.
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

# ---------------------------------------------------------------------------
# The window scale: GTK 3 draws a HiDPI desktop's windows at 2 (GDK_SCALE,
# or the XSETTINGS manager's Gdk/WindowScalingFactor), text included.
# ---------------------------------------------------------------------------

namespace eval ttk::theme::lumovex::priv {
    # [tk scaling] when the package loaded, what it was before lumovex set
    # one, and what lumovex set ("" while it sets none): a scaling the
    # application chose is left alone.  Kept when the library is sourced
    # again.
    variable scalingAtLoad
    variable scalingBefore
    variable scalingApplied
    if {![info exists scalingAtLoad]} {
        set scalingAtLoad [tk scaling]
        set scalingBefore ""
        set scalingApplied ""
    }
}

# GTK's window scale: 1 under GTK 2, which has none, or without GTK.
proc ttk::theme::lumovex::priv::WindowScale {} {
    set scale [Ask 1 priv::windowScale]
    if {![string is integer -strict $scale] || $scale < 1} {
        return 1
    }
    return $scale
}

# GTK's resolution in device pixels per inch: gtk-xft-dpi is 1024 times
# the value, or -1 when unset, and Pango then assumes 96; GTK 3 multiplies
# a set one by GDK_DPI_SCALE, and draws text at the window scale over
# that.  GDK 3 keeps gtk-xft-dpi at the manager's Gdk/UnscaledDPI when the
# scale comes from XSETTINGS; under GDK_SCALE it is the manager's Xft/DPI
# (already scaled on a HiDPI desktop), which GTK 3 scales once more.
proc ttk::theme::lumovex::priv::GtkDpi {} {
    set dpi [Gtk setting gtk-xft-dpi integer ""]
    if {$dpi eq ""} {
        # GTK cannot be asked: take Tk's own resolution, so sizes stay
        # in points.
        return [expr {[tk scaling] * 72.0}]
    }
    if {$dpi <= 0} {
        set dpi 96.0
    } else {
        set dpi [expr {$dpi / 1024.0 * [DpiScale]}]
    }
    expr {$dpi * [WindowScale]}
}

proc ttk::theme::lumovex::priv::DpiScale {} {
    if {[::ttk::theme::lumovex::toolkit] ne "gtk3" || ![info exists ::env(GDK_DPI_SCALE)]
            || ![string is double -strict $::env(GDK_DPI_SCALE)]
            || $::env(GDK_DPI_SCALE) <= 0 || $::env(GDK_DPI_SCALE) > 100} {
        return 1.0
    }
    return $::env(GDK_DPI_SCALE)
}

# At a window scale above 1, [tk scaling] becomes GTK's device pixels per
# point, so that Tk's points (fonts, distances in "p") are GTK's; at 1 it is
# Tk's own, as before.  Tk keeps the scaling as the screen's width in whole
# millimetres, so it reads back a little off what was set.
proc ttk::theme::lumovex::priv::ApplyScaling {} {
    variable scalingAtLoad
    variable scalingBefore
    variable scalingApplied
    set current [tk scaling]
    if {$current != ($scalingApplied eq "" ? $scalingAtLoad : $scalingApplied)} {
        return
    }
    if {[WindowScale] <= 1} {
        RestoreScaling
        return
    }
    if {$scalingApplied eq ""} {
        set scalingBefore $current
    }
    tk scaling [expr {[GtkDpi] / 72.0}]
    set scalingApplied [tk scaling]
}

proc ttk::theme::lumovex::priv::RestoreScaling {} {
    variable scalingBefore
    variable scalingApplied
    if {$scalingApplied ne "" && [tk scaling] == $scalingApplied} {
        tk scaling $scalingBefore
    }
    set scalingApplied ""
}

# Tk's resolution as TkFontSize compares it with GTK's: the scaling lumovex
# set stands for the GTK resolution it was set from.
proc ttk::theme::lumovex::priv::TkDpi {} {
    variable scalingApplied
    if {$scalingApplied ne "" && [tk scaling] == $scalingApplied} {
        return [GtkDpi]
    }
    expr {[tk scaling] * 72.0}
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
    set tkDpi [TkDpi]
    if {$points <= 0} {
        return [expr {max($points, -$maxFontPixels)}]
    }
    set gtkDpi [GtkDpi]
    if {abs($gtkDpi - $tkDpi) < 0.5 && $points * $tkDpi / 72.0 <= $maxFontPixels} {
        return $points
    }
    expr {-min($maxFontPixels, max(1, round($points * $gtkDpi / 72.0)))}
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
    set description [Gtk setting gtk-font-name string "Sans 10"]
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
    ApplyScaling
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
    RestoreScaling
    foreach name [array names fontsBefore] {
        if {$name in [font names] && [FontConfig $name] eq $fontsApplied($name)} {
            font configure $name {*}$fontsBefore($name)
        }
    }
    array unset fontsBefore
    array unset fontsApplied
}

# Named fonts already taken over follow GTK's new font; one the
# application changed since is its own from now on.
proc ttk::theme::lumovex::priv::FollowFonts {} {
    variable fontsBefore
    variable fontsApplied
    variable font
    if {[OnOtherServer]} {
        return
    }
    # The window scale may have changed with the settings.
    ApplyScaling
    dict set font tksize [TkFontSize [dict get $font size]]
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

