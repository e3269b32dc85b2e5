# follow.tcl --
#
#   Following changes: Ttk's theme switches (the fonts and classic colours
#   go with the theme), themes derived from lumovex, and GTK's changes of
#   theme, font, DPI or colour scheme, after which the application is
#   told.  Sourced by lumovex.tcl.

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
    variable tabSides
    if {![StyleQuery $command]} {
        array unset tabSides
    }
    if {$code != 0 || [catch {lrange $command 1 3} words]
            || [lrange $words 0 1] ne {theme create}} {
        return
    }
    set theme [lindex $words 2]
    if {[IsLumovexTheme $theme] && $theme ni [ConfiguredThemes]} {
        Step ConfigureTheme $theme keep
    }
}

# Whether a ::ttk::style command only asks: a lookup, a style's settings,
# map or layout read back, the theme in use or the names.
proc ttk::theme::lumovex::priv::StyleQuery {command} {
    if {[catch {llength $command} words]} {
        return 0
    }
    switch -- [lindex $command 1] {
        lookup { return 1 }
        configure - map { return [expr {$words <= 4}] }
        layout { return [expr {$words <= 3}] }
        theme {
            return [expr {[lindex $command 2] eq "names"
                || ([lindex $command 2] eq "use" && $words <= 3)}]
        }
        element { return [expr {[lindex $command 2] in {names options}}] }
    }
    return 0
}

proc ttk::theme::lumovex::priv::WatchThemeCreation {} {
    set handler ::ttk::theme::lumovex::priv::ThemeCreated
    if {[lsearch -exact [trace info execution ::ttk::style] [list leave $handler]] < 0} {
        trace add execution ::ttk::style leave $handler
    }
}

proc ttk::theme::lumovex::priv::StylesWatched {} {
    expr {[list leave ::ttk::theme::lumovex::priv::ThemeCreated]
        in [trace info execution ::ttk::style]}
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
# GTK's changes.
# ---------------------------------------------------------------------------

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
    Step Palette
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
