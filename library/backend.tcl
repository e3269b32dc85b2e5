# backend.tcl --
#
#   Picks the back end, GTK 2 or GTK 3, before either is loaded.  GTK 2 and
#   GTK 3 cannot share a process: loading one where the other is already
#   breaks the process, so the choice is made from what can be learnt
#   without loading either (the probe library: the GTK already in the
#   process, the XSETTINGS manager's theme on Tk's display) and from files.
#
#   In order: LUMOVEX_GTK (2 or 3); else the GTK already in the process;
#   else GTK 3 when its back end is installed and the desktop's theme has
#   a GTK 3 version or is built into GTK 3; else GTK 2.  The GTK already in
#   the process beats LUMOVEX_GTK as well: the other one cannot join it.
#
#   Decide is pure (its inputs are arguments) so that every case can be
#   tested as a table; Gather collects the inputs; Load does both and loads
#   the library.  The package index sources this file from the package
#   directory and calls Load.  A process chooses once: the first choice,
#   with its reasons, is kept by the probe for every later interpreter.

namespace eval ::lumovex::backend {
    # Each back end's library, after "lib" (Tcl 9: "libtcl9") and before
    # the version, with its init function's prefix.
    variable libraries {
        2 {lumovex      Lumovex}
        3 {lumovexgtk3- Lumovexgtk3}
    }
    # The themes GTK 3 carries inside its library.
    variable builtinThemes {Adwaita HighContrast HighContrastInverse}

    # The choice in use: 2 or 3, why, and a sentence for the theme's
    # `problems` when the choice was not the user's or could not follow it.
    variable gtk ""
    variable why ""
    variable note ""
}

# Decide ENV LOADED INSTALLED THEME HASGTK3 --
#
#   ENV: LUMOVEX_GTK's value ("" when unset); LOADED: the GTK already in
#   the process (2, 3 or ""); INSTALLED: the back ends there are (of 2 3);
#   THEME: the desktop's GTK 3 theme name ("" when none is set, GTK 3's
#   default); HASGTK3: whether that theme has a gtk-3.0 folder.  Returns a
#   dict: gtk (2 or 3), by (env, loaded or desktop), why, note.
proc ::lumovex::backend::Decide {env loaded installed theme hasGtk3} {
    if {$env ni {"" 2 3}} {
        return -code error -errorcode [list LUMOVEX BACKEND LUMOVEX_GTK $env] \
            "LUMOVEX_GTK is \"$env\": it must be 2 or 3, or unset"
    }
    lassign [DesktopWants $installed $theme $hasGtk3] desktop desktopWhy
    if {$loaded ne ""} {
        return [FollowLoaded $env $loaded $installed $desktop $desktopWhy]
    }
    if {$env ne ""} {
        if {$env in $installed} {
            return [Choice $env env "LUMOVEX_GTK is $env"]
        }
        set why "LUMOVEX_GTK asks for GTK $env, but the GTK $env back end is not installed"
        set gtk [Other $env $installed]
        return [Choice $gtk env "$why: using GTK $gtk" "$why: using GTK $gtk"]
    }
    if {$desktop ni $installed} {
        set gtk [Other $desktop $installed]
        return [Choice $gtk desktop \
            "$desktopWhy, but the GTK $desktop back end is not installed: using GTK $gtk"]
    }
    Choice $desktop desktop $desktopWhy
}

# The GTK already in the process is the only one that can be used.
proc ::lumovex::backend::FollowLoaded {env loaded installed desktop desktopWhy} {
    set why "GTK $loaded is already loaded in this process"
    if {$loaded ni $installed} {
        set other [expr {$loaded == 2 ? 3 : 2}]
        return -code error -errorcode {LUMOVEX BACKEND CONFLICT} \
            "$why and the GTK $loaded back end of lumovex is not installed:\
            loading the GTK $other back end beside it would break the process"
    }
    if {$env ne "" && $env != $loaded} {
        set note "LUMOVEX_GTK asks for GTK $env, but $why and GTK $env cannot\
            join it: using GTK $loaded"
        return [Choice $loaded loaded $note $note]
    }
    if {$env eq "" && $desktop != $loaded && $desktop in $installed} {
        set note "$desktopWhy, but $why: using GTK $loaded"
        return [Choice $loaded loaded $note $note]
    }
    Choice $loaded loaded $why
}

# Which GTK the desktop's theme asks for, and why: {gtk sentence}.
proc ::lumovex::backend::DesktopWants {installed theme hasGtk3} {
    variable builtinThemes
    set base [ThemeBase $theme]
    if {$theme eq ""} {
        return {3 "no GTK theme is set, and GTK 3's default, Adwaita, is built into GTK 3"}
    }
    if {$base in $builtinThemes} {
        return [list 3 "the desktop's theme \"$theme\" is built into GTK 3"]
    }
    if {$hasGtk3} {
        return [list 3 "the desktop's theme \"$theme\" has a GTK 3 version"]
    }
    list 2 "the desktop's theme \"$theme\" has no GTK 3 version"
}

# The theme's name without the variant GTK_THEME may name ("Adwaita:dark"):
# GTK 3 cuts at the last colon, so "a:b:dark" is the theme "a:b".
proc ::lumovex::backend::ThemeBase {theme} {
    set colon [string last : $theme]
    if {$colon < 0} { return $theme }
    string range $theme 0 [expr {$colon - 1}]
}

# The other back end, when it is installed.
proc ::lumovex::backend::Other {gtk installed} {
    set other [expr {$gtk == 2 ? 3 : 2}]
    if {$other ni $installed} {
        return -code error -errorcode {LUMOVEX BACKEND MISSING} \
            "no back end of lumovex is installed"
    }
    return $other
}

proc ::lumovex::backend::Choice {gtk by why {note {}}} {
    dict create gtk $gtk by $by why $why note $note
}

# ---- Gathering the inputs -------------------------------------------------

proc ::lumovex::backend::LibraryFile {dir gtk version} {
    variable libraries
    set prefix [expr {[package vsatisfies [package provide Tcl] 9-] ? "libtcl9" : "lib"}]
    file join $dir $prefix[lindex [dict get $libraries $gtk] 0]$version[info sharedlibextension]
}

proc ::lumovex::backend::Installed {dir version} {
    variable libraries
    lmap gtk [dict keys $libraries] {
        if {![file isfile [LibraryFile $dir $gtk $version]]} continue
        set gtk
    }
}

# The desktop's GTK 3 theme, as GTK 3 finds it: {name source}.
proc ::lumovex::backend::DesktopTheme {} {
    global env
    if {[info exists env(GTK_THEME)] && $env(GTK_THEME) ne ""} {
        return [list $env(GTK_THEME) GTK_THEME]
    }
    if {![catch {::lumovex::probe::xsettings} settings]
            && [dict exists $settings Net/ThemeName]
            && [dict get $settings Net/ThemeName] ne ""} {
        return [list [dict get $settings Net/ThemeName] XSETTINGS]
    }
    foreach file [SettingsFiles] {
        set name [IniThemeName $file]
        if {$name ne ""} {
            return [list $name $file]
        }
    }
    return {{} {}}
}

# GTK 3's settings.ini files, the one that wins first: the user's, those
# of XDG_CONFIG_DIRS in order, then the system's.
proc ::lumovex::backend::SettingsFiles {} {
    set files [list [file join [XdgDir XDG_CONFIG_HOME .config] gtk-3.0 settings.ini]]
    foreach dir [XdgDirs XDG_CONFIG_DIRS /etc/xdg] {
        lappend files [file join $dir gtk-3.0 settings.ini]
    }
    lappend files /etc/gtk-3.0/settings.ini
}

# gtk-theme-name in FILE's [Settings] group, or "".
proc ::lumovex::backend::IniThemeName {file} {
    if {![file isfile $file] || [catch {open $file} f]} { return "" }
    set name ""
    set group ""
    try {
        while {[gets $f line] >= 0} {
            set line [string trim $line]
            if {[regexp {^\[(.*)\]$} $line -> group]} continue
            if {$group eq "Settings"
                    && [regexp {^gtk-theme-name\s*=\s*(.*)$} $line -> value]} {
                set name $value
            }
        }
    } finally {
        close $f
    }
    return $name
}

# Whether THEME has a GTK 3 version where GTK 3 looks for themes.
proc ::lumovex::backend::HasGtk3Version {theme} {
    set base [ThemeBase $theme]
    if {$base eq "" || [string match {*[/\\]*} $base] || $base in {. ..}} {
        return 0
    }
    set dirs [list [file join [XdgDir XDG_DATA_HOME .local/share] themes]]
    if {[info exists ::env(HOME)]} {
        lappend dirs [file join $::env(HOME) .themes]
    }
    foreach dir [XdgDirs XDG_DATA_DIRS {/usr/local/share /usr/share}] {
        lappend dirs [file join $dir themes]
    }
    lappend dirs /usr/share/themes
    foreach dir $dirs {
        # GTK 3 reads gtk-3.0 and the gtk-3.N of later minor versions.
        if {[llength [glob -nocomplain -types d -directory [file join $dir $base] gtk-3.*]]} {
            return 1
        }
    }
    return 0
}

proc ::lumovex::backend::XdgDir {variable default} {
    global env
    if {[info exists env($variable)] && [file pathtype $env($variable)] eq "absolute"} {
        return $env($variable)
    }
    if {[info exists env(HOME)]} {
        return [file join $env(HOME) $default]
    }
    return ""
}

proc ::lumovex::backend::XdgDirs {variable defaults} {
    global env
    if {[info exists env($variable)] && $env($variable) ne ""} {
        return [lmap dir [split $env($variable) :] {
            if {[file pathtype $dir] ne "absolute"} continue
            set dir
        }]
    }
    return $defaults
}

# The probe, loaded once per interpreter.  Tk is loaded first (as the
# back end would load it) so that the XSETTINGS manager asked is the one
# on Tk's own display.
proc ::lumovex::backend::LoadProbe {dir version} {
    catch {package require Tk}
    if {[info commands ::lumovex::probe::gtkLoaded] ne ""} {
        return
    }
    set prefix [expr {[package vsatisfies [package provide Tcl] 9-] ? "libtcl9" : "lib"}]
    uplevel #0 [list load \
        [file join $dir ${prefix}lumovexprobe$version[info sharedlibextension]] Lumovexprobe]
}

proc ::lumovex::backend::Gather {dir version} {
    global env
    lassign [DesktopTheme] theme from
    dict create env [expr {[info exists env(LUMOVEX_GTK)] ? $env(LUMOVEX_GTK) : ""}] \
        loaded [::lumovex::probe::gtkLoaded] installed [Installed $dir $version] \
        theme $theme from $from hasGtk3 [HasGtk3Version $theme]
}

# Load DIR VERSION --
#
#   Chooses the back end (once per process) and loads its library from
#   DIR.  The choice is published before the library loads, as the script
#   library reads it while the library's init runs.
proc ::lumovex::backend::Load {dir version} {
    variable libraries
    variable gtk
    variable why
    variable note
    LoadProbe $dir $version
    set choice [::lumovex::probe::chosen]
    if {$choice eq ""} {
        set choice [Choose [Gather $dir $version]]
    }
    dict with choice {}
    # At global level: the library's init evaluates scripts with relative
    # namespace names.
    uplevel #0 [list load [LibraryFile $dir $gtk $version] [lindex [dict get $libraries $gtk] 1]]
    ::lumovex::probe::chosen $choice
    return
}

proc ::lumovex::backend::Choose {inputs} {
    dict with inputs {
        set choice [Decide $env $loaded $installed $theme $hasGtk3]
    }
    if {[dict get $choice by] eq "desktop" && [dict get $inputs from] ne ""} {
        dict append choice why " (the theme named by [dict get $inputs from])"
    }
    dict create gtk [dict get $choice gtk] why [dict get $choice why] \
        note [dict get $choice note]
}
