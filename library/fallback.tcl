# fallback.tcl --
#
#   Why GTK may be drawing its plain default look instead of the desktop's
#   theme: a theme GTK 2 cannot find, or a theme engine that is not
#   installed, told in `problems` in a sentence.  Sourced by lumovex.tcl.

# Why GTK may be drawing its plain default look instead of the desktop's
# theme, told in `problems` in a sentence.  GTK 2 finds the theme named by
# gtk-theme-name (an XSETTINGS manager's Net/ThemeName, or a gtkrc) only as
# NAME/gtk-2.0/gtkrc in ~/.themes or GTK's theme directory: not in
# $XDG_DATA_DIRS or ~/.local/share/themes, where GTK 3 looks.  A theme
# engine named in a gtkrc that GTK cannot find costs a warning on stderr,
# and GTK paints that style with its default engine.
proc ttk::theme::lumovex::priv::ExplainFallback {} {
    variable problems
    if {[::ttk::theme::lumovex::toolkit] eq "gtk3"} {
        ExplainGtk3Fallback
        return
    }
    set name [Gtk setting gtk-theme-name string ""]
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

# GTK 3 draws Adwaita in place of a theme it cannot find, and a theme's
# plain look in place of a variant the theme lacks, without a word.
proc ttk::theme::lumovex::priv::ExplainGtk3Fallback {} {
    variable problems
    if {[catch {::ttk::theme::lumovex::priv::themeSource} source]} {
        return
    }
    set name [dict get $source name]
    set variant [dict get $source variant]
    switch -- [dict get $source fallback] {
        default {
            lappend problems [list ExplainFallback "GTK 3 found no theme \"$name\"\
                (no $name/gtk-3.0/gtk.css in its theme folders, and none built\
                into GTK 3), so it draws its default theme, Adwaita, instead."]
        }
        variant {
            lappend problems [list ExplainFallback "The GTK 3 theme \"$name\" has no\
                \"$variant\" variant (no gtk-$variant.css beside its gtk.css), so\
                GTK 3 draws the theme's plain look instead."]
        }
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

