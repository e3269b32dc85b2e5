# xsettings.tcl -- sourced by the GTK 3 suites that change the desktop's
# settings while an application runs: a real XSETTINGS manager
# (xsettingsd) on the suite's private display, and the application side
# of a switch.  GTK 3 takes its theme from the manager only when
# GTK_THEME is unset, so every application here is a child process with
# GTK_THEME empty, the fixture themes on XDG_DATA_HOME and a settings.ini
# folder of its own.

tcltest::testConstraint xsettingsd [expr {[auto_execok xsettingsd] ne ""}]

set ::xsConf [file join [tcltest::temporaryDirectory] gtk3-xsettings-[pid].conf]
set ::xsConfig [file join [tcltest::temporaryDirectory] gtk3-config-[pid]]
file mkdir [file join $::xsConfig gtk-3.0]
set ::xsEnv [list GTK_THEME "" XDG_DATA_HOME [file join $::lumovex_test::fixtures gtk3] \
    XDG_CONFIG_HOME $::xsConfig]

# Shared with the children.
set ::xsProcs {
    proc write_settings {file theme font} {
        set f [open $file.new w]
        puts $f "Net/ThemeName \"$theme\""
        puts $f "Gtk/FontName \"$font\""
        close $f
        file rename -force $file.new $file
    }
}
eval $::xsProcs

# Starts xsettingsd and waits until it owns the screen's settings
# selection; its process id.
proc xs_manager {theme font} {
    write_settings $::xsConf $theme $font
    set log $::xsConf.log
    file delete $log
    set pid [exec xsettingsd -c $::xsConf 2> $log &]
    for {set i 0} {$i < 250} {incr i} {
        if {[string match "*Took ownership of selection _XSETTINGS_S0*" \
                [lumovex_read_file $log]]} {
            return $pid
        }
        after 20
    }
    xs_stop $pid
    error "xsettingsd did not take the settings selection: [lumovex_read_file $log]"
}

# Stops the manager and waits until its connection is gone.
proc xs_stop {pid} {
    catch {exec kill $pid}
    for {set i 0} {$i < 250} {incr i} {
        set stat [lumovex_read_file /proc/$pid/stat]
        if {$stat eq "" || [lindex [regsub {^.*\) } $stat {}] 0] eq "Z"} {
            break
        }
        after 20
    }
    after 100
}

# The application side: the theme in use, a shown window, a switch by the
# manager and a wait for the theme to follow.
set ::xsApp [string map [list @PIXELS@ [list $::env(LUMOVEX_PIXELS)]] {
    load @PIXELS@ Lumovexpixels
    package require ttk::theme::lumovex
    wm deiconify .
    wm geometry . 300x200+0+0
    ttk::style theme use lumovex
    update

    set ::refreshes 0
    proc count_refresh {args} { incr ::refreshes }
    trace add execution ::ttk::theme::lumovex::refresh leave count_refresh

    proc switch_to {theme font} {
        write_settings $::settingsFile $theme $font
        set ::switchedAt [clock milliseconds]
        exec kill -HUP $::manager
    }
    # Runs the event loop until `condition` holds; the milliseconds since
    # the switch, or -1 after 3 seconds.
    proc await {condition} {
        while {[clock milliseconds] - $::switchedAt < 3000} {
            update
            if {[uplevel #0 $condition]} {
                return [expr {[clock milliseconds] - $::switchedAt}]
            }
            after 10
        }
        return -1
    }
    # The colour at the middle of a mapped window.
    proc middle {w} {
        for {set i 0} {$i < 200 && ![winfo viewable $w]} {incr i} { update; after 5 }
        lindex [lumovexpixels::pixels $w [expr {[winfo width $w] / 2}] \
            [expr {[winfo height $w] / 2}] 1 1] 0
    }
}]

# Runs an application child under the manager; it sees the manager's
# process id and settings file in ::manager and ::settingsFile.
proc xs_child {pid script {extraEnv {}}} {
    lumovex_child [join [list $::xsProcs \
        [list set ::manager $pid] [list set ::settingsFile $::xsConf] \
        $::xsApp $script] \n] [dict merge $::xsEnv $extraEnv] 120
}

proc xs_cleanup {} {
    file delete -force $::xsConf $::xsConf.log $::xsConfig
}
