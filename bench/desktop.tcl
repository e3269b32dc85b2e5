# desktop.tcl -- what following the desktop costs.
#
#   tclsh desktop.tcl -build DIR -helper FILE ?-switches N? ?-themes {A B}?
#                     ?-font FONT?
#
# Run it through bench/desktop, which builds everything and starts a
# private Xvfb.  An XSETTINGS manager (xsettingsd) switches GTK's theme
# back and forth under a window of widgets of every family; it prints:
#   1. the time from the manager's change (SIGHUP after its settings file
#      was rewritten) to the end of the theme's refresh, and to the end of
#      the redraw that follows, median, 90th percentile and maximum;
#   2. resident memory and the X server's resources for GDK's and Tk's
#      clients (X-Resource), after a warm-up and after the switches;
#   3. the CPU time the process spends in a second with nothing changing.

set options [dict create -switches 100 -themes {Clearlooks Adwaita-dark} \
    -font {DejaVu Sans 10} -build "" -helper ""]
foreach {name value} $argv {
    if {![dict exists $options $name]} {
        puts stderr "desktop.tcl: unknown option $name"
        exit 2
    }
    dict set options $name $value
}
set switchCount [dict get $options -switches]
lassign [dict get $options -themes] themeA themeB
set fontName [dict get $options -font]

# GTK takes its theme from the manager only when no rc file names one.
set env(GTK2_RC_FILES) ""
set env(HOME) [file join /tmp lumovex-desktop-bench-[pid]]
file mkdir $env(HOME)
set settingsFile [file join $env(HOME) xsettingsd.conf]

proc write_settings {theme} {
    set f [open $::settingsFile.new w]
    puts $f "Net/ThemeName \"$theme\""
    puts $f "Gtk/FontName \"$::fontName\""
    close $f
    file rename -force $::settingsFile.new $::settingsFile
}

proc read_file {name} {
    if {[catch {open $name} f]} { return "" }
    set data [read $f]
    close $f
    return $data
}

write_settings $themeA
set manager [exec xsettingsd -c $settingsFile 2> $settingsFile.log &]
for {set i 0} {$i < 250} {incr i} {
    if {[string match "*Took ownership*" [read_file $settingsFile.log]]} { break }
    after 20
}

package require Tk
wm geometry . 500x300+0+0
# An installed copy of the same version whose index Tk's start read
# would load otherwise: forgotten, the indexes are read again and
# the first directory on auto_path wins (a loaded package stays).
foreach name {ttk::theme::lumovex lumovex} {
    if {[package provide $name] eq ""} { package forget $name }
}
set auto_path [linsert $auto_path 0 [dict get $options -build]]
package require ttk::theme::lumovex
load [dict get $options -helper] Lumovextest
ttk::style theme use lumovex

set y 0
foreach {widget args} {
    ttk::button {-text Button} ttk::checkbutton {-text Check} ttk::radiobutton {-text Radio}
    ttk::entry {} ttk::combobox {-values {a b}} ttk::scrollbar {-orient horizontal}
    ttk::scale {} ttk::progressbar {-value 40} ttk::menubutton {-text Menu}
    ttk::labelframe {-text Frame -width 80 -height 30} ttk::sizegrip {}
    label {-text Label} entry {} listbox {-height 2}
} {
    set w .w[incr n]
    $widget $w {*}$args
    place $w -x [expr {($n % 3) * 160}] -y [expr {($n / 3) * 50}]
}
ttk::notebook .nb
.nb add [ttk::frame .nb.page -width 80 -height 20] -text Tab
place .nb -x 320 -y 250
ttk::treeview .tree -height 2
.tree insert {} end -text row
place .tree -x 0 -y 250 -width 300 -height 50
update

set refreshes 0
trace add execution ::ttk::theme::lumovex::refresh leave {incr ::refreshes ;#}

proc rss {} {
    regexp {VmRSS:\s+(\d+)} [read_file /proc/self/status] -> kb
    return $kb
}

proc cpu_ticks {} {
    lassign [lrange [regsub {^.*\) } [read_file /proc/self/stat] {}] 11 12] user system
    expr {$user + $system}
}

# Milliseconds to the end of the refresh and to the end of the redraw.
proc switch_once {theme} {
    set target [expr {$::refreshes + 1}]
    write_settings $theme
    set start [clock microseconds]
    exec kill -HUP $::manager
    while {$::refreshes < $target} {
        if {[clock microseconds] - $start > 5000000} {
            error "the switch to $theme was not followed within 5 s"
        }
        vwait ::refreshes
    }
    set refreshed [clock microseconds]
    update
    set drawn [clock microseconds]
    list [expr {($refreshed - $start) / 1000.0}] [expr {($drawn - $start) / 1000.0}]
}

proc switches {count} {
    set times {}
    for {set i 0} {$i < $count} {incr i} {
        lappend times {*}[switch_once [expr {$i % 2 ? $::themeA : $::themeB}]]
    }
    return $times
}

proc summary {values} {
    set sorted [lsort -real $values]
    set n [llength $sorted]
    format "%7.1f %7.1f %7.1f" [lindex $sorted [expr {$n / 2}]] \
        [lindex $sorted [expr {min($n - 1, int($n * 0.9))}]] [lindex $sorted end]
}

proc resource_total {counts} {
    set total 0
    foreach {type count} $counts { incr total $count }
    return $total
}

switches 20
set rss0 [rss]
set resources0 [lumovextest::server_resources]
set times [switches $switchCount]
set rss1 [rss]
set resources1 [lumovextest::server_resources]

set ticks0 [cpu_ticks]
after 1000 {set ::idle 1}
vwait ::idle
set idleTicks [expr {[cpu_ticks] - $ticks0}]
set idleRefreshes $refreshes

exec kill $manager
file delete -force $env(HOME)

puts "lumovex following the desktop: $switchCount switches $themeA <-> $themeB"
puts ""
puts "                                 median     p90     max  (ms)"
puts [format "manager change -> refreshed   %s" [summary [lmap {r d} $times {set r}]]]
puts [format "manager change -> redrawn     %s" [summary [lmap {r d} $times {set d}]]]
puts ""
puts [format "resident memory      %8d kB -> %8d kB (%+d kB)" $rss0 $rss1 [expr {$rss1 - $rss0}]]
foreach client {gdk tk} {
    set before [resource_total [dict get $resources0 $client]]
    set after [resource_total [dict get $resources1 $client]]
    puts [format "X resources of %-3s   %8d    -> %8d    (%+d)" $client $before $after \
        [expr {$after - $before}]]
}
puts [format "idle second: %d CPU ticks, %d refreshes" $idleTicks \
    [expr {$refreshes - $idleRefreshes}]]
exit
