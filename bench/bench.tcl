# bench.tcl -- the lumovex benchmark driver.
#
#   tclsh bench.tcl -build DIR -benchlib DIR ?-rounds N? ?-batches N?
#                   ?-redraws N? ?-draws N? ?-loads N? ?-label TEXT?
#
# Run it through bench/run, which builds everything and starts a private
# Xvfb with two screens: Tk uses screen 0, the GTK 2 program screen 1, so
# neither window covers the other.  The GTK theme is the process's
# (GTK2_RC_FILES).  It prints one table:
#
#   1. widget redraws: a window of 200 mixed widgets redrawn in full in
#      lumovex (with its look cache, whose hit ratio over these batches is
#      printed, and with the cache off), clam and default (interleaved round
#      by round, so drift in the machine's speed hits all alike) and, in the
#      same rounds, by
#      bench/gtk2mix, a plain GTK 2 program with the same widgets in the same
#      places, each in its own X window; with the CPU time that the drawing
#      process and the X server spend per widget, the least a redraw on two
#      processes can take being the larger of the two;
#   2. element draws against their floors: each lumovex element's draw
#      procedure called directly (repeated, so look cache hits; with the
#      cache emptied before each draw, so misses; with the cache off),
#      against the same GTK paint calls into new pixmaps made by the bench
#      extension in the same process; with the X
#      round trips and malloc calls per draw counted in a child process that
#      preloads bench/libxcount.so, with copies ordered in the server (X SYNC)
#      and with LUMOVEX_NO_FENCES=1;
#   3. load: package require plus theme use, in fresh processes, against a
#      bare GTK start with one realized window (also in fresh processes);
#   4. resident memory after load, after the warm-up and after the run,
#      and its growth over the element rounds after the first;
#   5. frame cases (cases.tcl): animation (50 progress bars and 50 scales
#      taking new values every frame), resize (a 100-widget grid resized in
#      2-px steps) and scroll (a tree view and a text beside ttk scroll
#      bars, a row a frame): microseconds per frame in lumovex (with and
#      without its look cache), clam in the same process and a GTK 2
#      program (bench/gtk2cases) doing the same with a window per widget,
#      and the look cache's hits and misses per frame.
#
# Every time is the median of its batches; each batch ends with one X
# round trip per connection, so what the server still has to do is counted.
#
# Other modes, used by the driver itself in child processes:
#   -mode load -what lumovex|floor|clam|none ?-fonts warm?
#                                     prints the microseconds of one load
#                                     (none: the process without a load,
#                                     whose instructions the load counts
#                                     subtract)
#   -mode counts                      prints round trips and mallocs per draw
#   -mode animation|resize|scroll     prints that frame case's rows (5.) alone
#   -mode miss ?-rounds N? ...        prints where a redraw that misses the
#                                     look cache spends its time, against
#                                     hits, the cache off and clam
#   -mode callgrind                   prints the callgrind instruction counts
#                                     alone: per element draw, per widget
#                                     of the mix, per frame of each case
#
# Under GTK 3 (LUMOVEX_GTK=3) the bench extension is lumovexbench3, which
# has no element draws or floors: -mode load, animation, resize, scroll and
# miss run (the frame cases against bench/gtk3cases), not -mode counts, the
# callgrind mode's element draws nor the whole table.

set opts [dict create -build {} -benchlib {} -rounds 5 -batches 5 -redraws 4 \
    -draws 200 -loads 9 -mode main -what {} -fonts cold -label {}]
foreach {k v} $argv {
    if {![dict exists $opts $k]} {
        puts stderr "bench.tcl: unknown option $k"
        exit 2
    }
    dict set opts $k $v
}
dict with opts {}
set build [file normalize ${-build}]
set benchlib [file normalize ${-benchlib}]
# An installed copy of the same version whose index Tk's start read
# would load otherwise: forgotten, the indexes are read again and
# the first directory on auto_path wins (a loaded package stays).
foreach name {ttk::theme::lumovex lumovex} {
    if {[package provide $name] eq ""} { package forget $name }
}
set auto_path [linsert $auto_path 0 $build]

# The bench extension for the back end the package loaded: lumovexbench
# links GTK 2, which cannot join a process that has GTK 3, so a GTK 3
# process loads lumovexbench3, which has the redraws, round trips and
# counts only (no element draws or floors).
proc gtk3InUse {} {
    expr {[info commands ::ttk::theme::lumovex::toolkit] ne "" &&
          [ttk::theme::lumovex::toolkit] eq "gtk3"}
}
proc loadBench {} {
    if {[gtk3InUse]} {
        load [file join $::benchlib liblumovexbench3.so] Lumovexbench3
    } else {
        load [file join $::benchlib liblumovexbench.so] Lumovexbench
    }
}

proc median {values} {
    set s [lsort -real $values]
    set n [llength $s]
    if {$n == 0} { return 0.0 }
    if {$n % 2} { return [lindex $s [expr {$n / 2}]] }
    return [expr {([lindex $s [expr {$n / 2 - 1}]] + [lindex $s [expr {$n / 2}]]) / 2.0}]
}

proc rssKiB {} {
    set f [open /proc/self/status]
    set text [read $f]
    close $f
    if {[regexp {VmRSS:\s+(\d+)} $text -> kib]} { return $kib }
    return 0
}

# Microseconds that process pid (all its threads) has run on a CPU, from
# the scheduler's own count; empty when it cannot be read.
proc cpuMicroseconds {pid} {
    if {$pid eq ""} {
        return ""
    }
    set ns 0
    foreach task [glob -nocomplain /proc/$pid/task/*/schedstat] {
        if {[catch {open $task} f]} {
            continue
        }
        set ns [expr {$ns + [lindex [read $f] 0]}]
        close $f
    }
    if {$ns == 0} {
        return ""
    }
    expr {$ns / 1000.0}
}

# ---------------------------------------------------------------------------
# Load mode: one fresh process, one load.
# ---------------------------------------------------------------------------

if {${-mode} eq "load"} {
    package require Tk
    wm geometry . 200x100+0+0
    if {${-fonts} eq "warm"} {
        # Tk's first use of a font starts fontconfig (its configuration and
        # font list), which any Tk application with text pays once.
        font measure TkDefaultFont M
    }
    update
    set t0 [clock microseconds]
    switch -- ${-what} {
        lumovex {
            package require ttk::theme::lumovex
            ttk::style theme use lumovex
        }
        floor {
            load [file join $benchlib liblumovexbench.so] Lumovexbench
            if {![lumovexbench::gtkinit]} { puts stderr "GTK did not start"; exit 1 }
        }
        clam {
            ttk::style theme use clam
        }
        none {}
        default { puts stderr "bench.tcl: -what lumovex|floor|clam|none"; exit 2 }
    }
    update
    puts [expr {[clock microseconds] - $t0}]
    exit 0
}

# ---------------------------------------------------------------------------
# The widget mix: kind, count, width, height.  The same list, with places,
# goes to the GTK 2 program.
# ---------------------------------------------------------------------------

set mixKinds {
    button    40  88 28
    check     28  84 22
    radio     28  84 22
    entry     28 100 24
    combo     10 100 26
    combo_ro  10 100 26
    hscroll   10 100 16
    hprogress  6 100 16
    hscale     8 100 26
    vscroll   10  16 90
    vscale     8  28 90
    vprogress  6  18 90
    notebook   8 166 88
}
set screenWidth 1024

# Shelf packing, left to right, 2 pixels apart.
proc layoutMix {} {
    global mixKinds screenWidth
    set x 0; set y 0; set shelf 0
    set items {}
    foreach {kind count w h} $mixKinds {
        for {set i 0} {$i < $count} {incr i} {
            if {$x + $w > $screenWidth} {
                set x 0
                incr y [expr {$shelf + 2}]
                set shelf 0
            }
            lappend items [list $kind $x $y $w $h]
            incr x [expr {$w + 2}]
            if {$h > $shelf} { set shelf $h }
        }
    }
    return $items
}

proc makeWidget {path kind index} {
    switch -- $kind {
        button { ttk::button $path -text "Button $index" }
        check {
            set ::mixvar(c$index) [expr {$index % 2 == 0}]
            ttk::checkbutton $path -text "Check $index" -variable ::mixvar(c$index)
        }
        radio {
            set group [expr {$index / 4}]
            if {$index % 4 == 0} { set ::mixvar(r$group) $index }
            ttk::radiobutton $path -text "Radio $index" -variable ::mixvar(r$group) -value $index
        }
        entry { ttk::entry $path; $path insert 0 "Entry $index" }
        combo - combo_ro {
            ttk::combobox $path -values {{Choice 1} {Choice 2} {Choice 3}}
            $path set "Choice 1"
            if {$kind eq "combo_ro"} { $path state readonly }
        }
        hscroll { ttk::scrollbar $path -orient horizontal; $path set 0.2 0.5 }
        vscroll { ttk::scrollbar $path -orient vertical; $path set 0.2 0.5 }
        hscale { ttk::scale $path -orient horizontal -from 0 -to 100 -value 40 }
        vscale { ttk::scale $path -orient vertical -from 0 -to 100 -value 40 }
        hprogress { ttk::progressbar $path -orient horizontal -value 40 }
        vprogress { ttk::progressbar $path -orient vertical -value 40 }
        notebook {
            ttk::notebook $path
            foreach t {1 2 3} { $path add [ttk::frame $path.p$t] -text "Tab $t" }
        }
        default { error "unknown kind $kind" }
    }
    return $path
}

proc buildMix {parent} {
    set widgets {}
    set i 0
    foreach item [layoutMix] {
        lassign $item kind x y w h
        set path $parent.w$i
        makeWidget $path $kind $i
        place $path -x $x -y $y -width $w -height $h
        lappend widgets $path
        incr i
    }
    return $widgets
}

# The look cache's mode and counts, through the package's private commands
# (src/lumoVex_LookCache.h).  haveLookCache, set once the package is loaded,
# is false in a build without them, where the rows that need them are left
# out.  Modes: on, off, or miss (emptied before every lookup).
set haveLookCache 0
proc lookCache {mode} {
    if {$::haveLookCache} {
        ttk::theme::lumovex::priv::lookCacheMode $mode
    }
}
proc hasLookCache {} {
    llength [info commands ::ttk::theme::lumovex::priv::lookCounts]
}
# {hits misses keptPictures keptPixels uncacheable}
proc lookCounts {} {
    set counts [ttk::theme::lumovex::priv::lookCounts]
    lmap name {hits misses keptPictures keptPixels uncacheable} {dict get $counts $name}
}

# A theme of the redraw rows: lumovex-nocache is lumovex with its look
# cache off, lumovex-miss with its cache emptied before every lookup.
proc useTheme {theme widgets} {
    lookCache [switch -- $theme lumovex-nocache {string cat off} lumovex-miss {string cat miss} \
        default {string cat on}]
    if {$theme in {lumovex-nocache lumovex-miss}} {
        set theme lumovex
    }
    ttk::style theme use $theme
    update
    # The first redraw after a switch makes GCs, fonts and hidden widgets.
    lumovexbench::redraw 1 $widgets
}

# ---------------------------------------------------------------------------
# Element draws: label, the element's name in the theme, width, height.
# ---------------------------------------------------------------------------

set elements {
    {background         background                       100 30}
    {Button.border      Button.border                     90 30}
    {Checkbutton.ind    Checkbutton.indicator             14 14}
    {Checkbutton.border Checkbutton.border                84 22}
    {Radiobutton.ind    Radiobutton.indicator             14 14}
    {Toolbutton.border  Toolbutton.border                 60 30}
    {Labelframe.border  Labelframe.border                160 80}
    {Entry.field        Entry.field                      100 24}
    {Menubutton.border  Menubutton.border                100 28}
    {Menubutton.ind     Menubutton.indicator              15 15}
    {H.Scrollbar.trough Horizontal.Scrollbar.trough      200 16}
    {V.Scrollbar.trough Vertical.Scrollbar.trough         16 200}
    {H.Scrollbar.thumb  Horizontal.Scrollbar.thumb        60 16}
    {V.Scrollbar.thumb  Vertical.Scrollbar.thumb          16 60}
    {H.Scrollbar.left   Horizontal.Scrollbar.leftarrow    16 16}
    {V.Scrollbar.up     Vertical.Scrollbar.uparrow        16 16}
    {V.Scrollbar.down   Vertical.Scrollbar.downarrow      16 16}
    {H.Scale.trough     Horizontal.Scale.trough          120 26}
    {H.Scale.slider     Horizontal.Scale.slider           30 18}
    {V.Scale.slider     Vertical.Scale.slider             18 30}
    {H.Progress.trough  Horizontal.Progressbar.trough    120 16}
    {H.Progress.pbar    Horizontal.Progressbar.pbar       48 14}
    {sizegrip           sizegrip                          18 18}
    {Sash.hgrip         hgrip                              5 100}
    {Notebook.tab       Notebook.tab                      60 24}
    {Notebook.client    Notebook.client                  200 120}
    {Combobox.field     Combobox.field                   100 26}
    {Combobox.downarrow Combobox.downarrow                15 15}
}

# The element rows the loaded library has (a tree where a module
# has not landed yet still benchmarks the rest).
proc presentElements {probe} {
    set present {}
    foreach row $::elements {
        lassign $row label element w h
        if {![catch {lumovexbench::draw $element $probe $w $h 0 1}]} {
            lappend present $row
        }
    }
    return $present
}

proc makeProbe {} {
    toplevel .probe
    wm geometry .probe 400x400+0+0
    frame .probe.f -width 400 -height 400
    pack .probe.f
    update
    return .probe.f
}

# ---------------------------------------------------------------------------
# The frame cases (cases.tcl): animation, resize and scroll.  A -mode of
# one of their names prints that case's rows alone, for a quick figure.
# ---------------------------------------------------------------------------

source [file join [file dirname [info script]] cases.tcl]
set caseFrames 20

if {${-mode} in $cases::names} {
    package require Tk
    wm geometry . 200x100+0+0
    package require ttk::theme::lumovex
    ttk::style theme use lumovex
    loadBench
    set haveLookCache [hasLookCache]
    update
    set result [cases::run ${-mode} ${-rounds} ${-batches} $caseFrames]
    cases::print ${-mode} $result ${-rounds} ${-batches} $caseFrames
    exit 0
}

# ---------------------------------------------------------------------------
# Counts mode: round trips and mallocs per draw, in a child that preloads
# libxcount.so.  Prints a dict: label -> {tk gdk mallocs floorMallocs},
# plus "mix:lumovex", "mix:lumovex-nocache" and "mix:clam" -> {tk gdk
# mallocs waitedUs} per widget redraw (waitedUs: microseconds spent waiting
# for replies on both connections).
# ---------------------------------------------------------------------------

# The start of a measuring child: the window, the theme, the bench
# extension; returns the probe widget the element draws go to.
proc startMeasuringChild {} {
    package require Tk
    wm geometry . 1024x768+0+0
    package require ttk::theme::lumovex
    ttk::style theme use lumovex
    loadBench
    update
    return [makeProbe]
}

proc delta {before after key} {
    return [expr {[dict get $after $key] - [dict get $before $key]}]
}

if {${-mode} eq "counts"} {
    set probe [startMeasuringChild]
    set n 50
    set result {}
    foreach row [presentElements $probe] {
        lassign $row label element w h
        lumovexbench::draw $element $probe $w $h 0 5
        lumovexbench::floor $element $probe $w $h 0 5
        set c0 [lumovexbench::counters]
        lumovexbench::draw $element $probe $w $h 0 $n 0
        set c1 [lumovexbench::counters]
        # the floor records one draw first; count that draw out
        lumovexbench::floor $element $probe $w $h 0 0 0
        set c1b [lumovexbench::counters]
        lumovexbench::floor $element $probe $w $h 0 $n 0
        set c2 [lumovexbench::counters]
        dict set result $label [list \
            [expr {[delta $c0 $c1 tk] / double($n)}] \
            [expr {[delta $c0 $c1 gdk] / double($n)}] \
            [expr {[delta $c0 $c1 mallocs] / double($n)}] \
            [expr {([delta $c1b $c2 mallocs] - [delta $c1 $c1b mallocs]) / double($n)}]]
    }
    set widgets [buildMix {}]
    set haveLookCache [hasLookCache]
    foreach theme [expr {$haveLookCache ? {lumovex lumovex-nocache clam} : {lumovex clam}}] {
        useTheme $theme $widgets
        lumovexbench::redraw 1 $widgets
        set c0 [lumovexbench::counters]
        lumovexbench::redraw 2 $widgets 0
        set c1 [lumovexbench::counters]
        set per [expr {2.0 * [llength $widgets]}]
        dict set result mix:$theme [list [expr {[delta $c0 $c1 tk] / $per}] \
            [expr {[delta $c0 $c1 gdk] / $per}] [expr {[delta $c0 $c1 mallocs] / $per}] \
            [expr {([delta $c0 $c1 tkwait] + [delta $c0 $c1 gdkwait]) / $per}]]
    }
    lumovexbench::sync
    puts $result
    exit 0
}

# ---------------------------------------------------------------------------
# Miss mode: where a redraw that misses the look cache spends its time.  The
# mix is redrawn with the cache off and on, alternated batch by batch; per
# widget it prints the median wall microseconds of the batches with their
# least and most, the CPU microseconds the drawing process and the X server
# spent, and, when libxcount.so is preloaded, the round trips on Tk's and
# GDK's connections and the microseconds spent waiting for their replies;
# and the same mix redrawn by bench/gtk2mix on screen 1 in the same rounds,
# the server's floor for GTK's own painting.
# ---------------------------------------------------------------------------

if {${-mode} eq "miss"} {
    startMeasuringChild
    set haveLookCache [hasLookCache]
    if {!$haveLookCache} {
        puts stderr "bench.tcl: -mode miss needs a build with a look cache"
        exit 2
    }
    set widgets [buildMix {}]
    set nWidgets [llength $widgets]
    set counting [expr {![catch {lumovexbench::counters}]}]
    set serverPid [expr {[info exists env(LUMOVEX_XSERVER_PID)] ? $env(LUMOVEX_XSERVER_PID) : ""}]
    set themes {lumovex-nocache lumovex-miss lumovex clam}
    array set sum {}
    foreach theme [list {*}$themes gtk2] {
        foreach key {client server tk gdk tkwait gdkwait} { set sum($theme,$key) 0.0 }
    }
    foreach theme $themes {
        useTheme $theme $widgets
    }
    set layoutFile [file join [pwd] lumovex-bench-layout-[pid].txt]
    set f [open $layoutFile w]
    foreach item [layoutMix] { puts $f $item }
    close $f
    set gtk [open |[list [file join $benchlib gtk2mix] --display \
        [regsub {\.\d+$} $env(DISPLAY) {}].1 $layoutFile 2>@stderr] r+]
    fconfigure $gtk -buffering line
    if {[gets $gtk line] < 0 || $line ne "ready"} {
        puts stderr "bench: gtk2mix did not start ($line)"
        exit 1
    }
    puts $gtk "run ${-redraws} 1"
    gets $gtk line
    for {set r 0} {$r < ${-rounds}} {incr r} {
        set cpu0 [list [cpuMicroseconds [pid $gtk]] [cpuMicroseconds $serverPid]]
        puts $gtk "run ${-redraws} ${-batches}"
        gets $gtk line
        set cpu1 [list [cpuMicroseconds [pid $gtk]] [cpuMicroseconds $serverPid]]
        lappend wall(gtk2) {*}$line
        foreach key {client server} after $cpu1 before $cpu0 {
            if {$after ne "" && $before ne ""} {
                set sum(gtk2,$key) [expr {$sum(gtk2,$key) + $after - $before}]
            }
        }
        foreach theme $themes {
            useTheme $theme $widgets
            for {set b 0} {$b < ${-batches}} {incr b} {
                set c0 [expr {$counting ? [lumovexbench::counters] : {}}]
                set cpu0 [list [cpuMicroseconds [pid]] [cpuMicroseconds $serverPid]]
                set us [lumovexbench::redraw ${-redraws} $widgets]
                set cpu1 [list [cpuMicroseconds [pid]] [cpuMicroseconds $serverPid]]
                lappend wall($theme) [expr {$us / (${-redraws} * $nWidgets)}]
                foreach key {client server} after $cpu1 before $cpu0 {
                    if {$after ne "" && $before ne ""} {
                        set sum($theme,$key) [expr {$sum($theme,$key) + $after - $before}]
                    }
                }
                if {$counting} {
                    set c1 [lumovexbench::counters]
                    foreach key {tk gdk tkwait gdkwait} {
                        set sum($theme,$key) [expr {$sum($theme,$key) + [delta $c0 $c1 $key]}]
                    }
                }
            }
        }
    }
    puts $gtk quit
    close $gtk
    file delete $layoutFile
    set per [expr {double(${-rounds} * ${-batches} * ${-redraws} * $nWidgets)}]
    puts "Per widget redraw, [expr {${-rounds} * ${-batches}}] batches of ${-redraws} redraws of $nWidgets widgets:"
    puts [format "  %-18s %8s %8s %8s %8s %8s %8s %8s %8s %8s" theme "wall us" min max \
        "client" "server" "tk rt" "gdk rt" "tk wait" "gdk wait"]
    foreach theme [list {*}$themes gtk2] {
        set s [lsort -real $wall($theme)]
        set row [list $theme [median $s] [lindex $s 0] [lindex $s end] \
            [expr {$sum($theme,client) / $per}] [expr {$sum($theme,server) / $per}]]
        if {$counting && $theme ne "gtk2"} {
            foreach key {tk gdk tkwait gdkwait} { lappend row [expr {$sum($theme,$key) / $per}] }
        } else {
            lappend row - - - -
        }
        puts [format "  %-18s %8.2f %8.2f %8.2f %8.2f %8.2f %8s %8s %8s %8s" {*}[lrange $row 0 5] \
            {*}[lmap v [lrange $row 6 end] {if {$v eq "-"} {string cat -} {format %.2f $v}}]]
    }
    exit 0
}

# ---------------------------------------------------------------------------
# Instructions mode, run under callgrind with --collect-atstart=no: each
# counted loop is dumped under its label (draw:LABEL, floor:LABEL for 10
# draws each, mix:THEME for 2 redraws of the whole window).
# ---------------------------------------------------------------------------

set instrDraws 10
set instrRedraws 2
if {${-mode} eq "instructions"} {
    set probe [startMeasuringChild]
    foreach row [presentElements $probe] {
        lassign $row label element w h
        lumovexbench::draw $element $probe $w $h 0 3
        lumovexbench::floor $element $probe $w $h 0 3
        lumovexbench::counted draw:$label
        lumovexbench::draw $element $probe $w $h 0 $instrDraws
        lumovexbench::counted floor:$label
        lumovexbench::floor $element $probe $w $h 0 $instrDraws
    }
    set widgets [buildMix {}]
    set haveLookCache [hasLookCache]
    foreach theme [expr {$haveLookCache ? {lumovex lumovex-nocache clam default}
                         : {lumovex clam default}}] {
        useTheme $theme $widgets
        lumovexbench::redraw 1 $widgets
        lumovexbench::counted mix:$theme
        lumovexbench::redraw $instrRedraws $widgets
    }
    exit 0
}

# Frame instructions mode, also under callgrind with --collect-atstart=no:
# each frame case's frames counted per theme (frames:CASE:THEME, over
# $caseFrames frames after a batch of warm-up), the same frame numbers in
# every run, so that commits compare.  The GTK 2 program is not counted.
if {${-mode} eq "frameinstructions"} {
    package require Tk
    wm geometry . 200x100+0+0
    package require ttk::theme::lumovex
    ttk::style theme use lumovex
    load [file join $::benchlib liblumovexbench.so] Lumovexbench
    set haveLookCache [hasLookCache]
    update
    foreach case $cases::names {
        set top [cases::${case}Build]
        update
        set start 0
        foreach theme [expr {$haveLookCache ? {lumovex lumovex-nocache clam} : {lumovex clam}}] {
            useTheme $theme {}
            cases::timeFrames $case $start $caseFrames
            incr start $caseFrames
            lumovexbench::countscript frames:$case:$theme \
                [list cases::timeFrames $case $start $caseFrames]
            incr start $caseFrames
        }
        destroy $top
    }
    exit 0
}

# Runs this script as a child under callgrind, its output in `out` (with
# callgrind's own suffixes when the child dumps more than once).
proc callgrindChild {out valgrindOptions args} {
    global build benchlib
    catch {exec valgrind --tool=callgrind {*}$valgrindOptions --callgrind-out-file=$out \
        [info nameofexecutable] [info script] -build $build -benchlib $benchlib {*}$args 2>@1}
}

# One callgrind dump: {label instructions}, the label empty for a dump at
# the end of the program; empty when the file cannot be read.
proc readCallgrindDump {file} {
    if {[catch {open $file} f]} {
        return {}
    }
    set text [read $f]
    close $f
    if {![regexp -line {^(?:summary|totals): (\d+)} $text -> ir]} {
        return {}
    }
    set label ""
    regexp -line {^desc: Trigger: Client Request: (.*)$} $text -> label
    list $label $ir
}

# Runs the instructions mode under callgrind; a dict label -> instructions,
# empty when valgrind is not installed or the child failed.
proc countInstructions {{mode instructions}} {
    if {[auto_execok valgrind] eq ""} {
        return {}
    }
    set dir [file join [pwd] lumovex-bench-cg-[pid]]
    file mkdir $dir
    callgrindChild $dir/cg.out --collect-atstart=no -mode $mode
    set result {}
    foreach file [glob -nocomplain -directory $dir cg.out.*] {
        lassign [readCallgrindDump $file] label ir
        if {$label ne ""} {
            dict set result $label $ir
        }
    }
    file delete -force $dir
    return $result
}

# Runs load children under callgrind, whole processes: a dict
# {lumovex,cold floor,cold ...} -> instructions beyond the same process
# with no load (-what none); empty when valgrind is not installed.
proc countLoadInstructions {} {
    if {[auto_execok valgrind] eq ""} {
        return {}
    }
    set dir [file join [pwd] lumovex-bench-cgload-[pid]]
    file mkdir $dir
    set total {}
    foreach fonts {cold warm} {
        foreach what {none floor lumovex} {
            set out [file join $dir $what-$fonts.out]
            callgrindChild $out {} -mode load -what $what -fonts $fonts
            set dump [readCallgrindDump $out]
            if {[llength $dump]} {
                dict set total $what,$fonts [lindex $dump 1]
            }
        }
    }
    file delete -force $dir
    set result {}
    foreach key [dict keys $total] {
        lassign [split $key ,] what fonts
        if {$what ne "none" && [dict exists $total none,$fonts]} {
            dict set result $key [expr {[dict get $total $key] - [dict get $total none,$fonts]}]
        }
    }
    return $result
}

# ---------------------------------------------------------------------------
# Callgrind mode: the instruction counts alone, which repeat from run to
# run where wall clock does not; for comparing commits.  Prints the client
# side's instructions per element draw (a look cache hit) and its floor,
# per widget of the mix redrawn in each theme, and per frame of each frame
# case in each theme.
# ---------------------------------------------------------------------------

if {${-mode} eq "callgrind"} {
    set instr [countInstructions]
    set frameInstr [countInstructions frameinstructions]
    if {[dict size $instr] == 0 || [dict size $frameInstr] == 0} {
        puts stderr "bench.tcl: callgrind counted nothing (valgrind missing, or its child failed)"
        exit 1
    }
    set nWidgets [llength [layoutMix]]
    puts "Instructions, client side (callgrind; per draw over $instrDraws draws)"
    puts [format "  %-19s %10s %10s %7s" element draw floor ratio]
    foreach row $elements {
        set label [lindex $row 0]
        if {[dict exists $instr draw:$label] && [dict exists $instr floor:$label]} {
            set d [expr {[dict get $instr draw:$label] / double($instrDraws)}]
            set fl [expr {[dict get $instr floor:$label] / double($instrDraws)}]
            puts [format "  %-19s %10.0f %10.0f %7.3f" $label $d $fl [expr {$d / $fl}]]
        }
    }
    puts "Per widget of the mix ($nWidgets widgets, $instrRedraws redraws)"
    set clam [expr {[dict get $instr mix:clam] / double($instrRedraws * $nWidgets)}]
    foreach theme {lumovex lumovex-nocache clam default} {
        if {[dict exists $instr mix:$theme]} {
            set per [expr {[dict get $instr mix:$theme] / double($instrRedraws * $nWidgets)}]
            puts [format "  %-19s %10.0f %7.3f x clam" $theme $per [expr {$per / $clam}]]
        }
    }
    puts "Per frame of the frame cases ($caseFrames frames)"
    foreach case $cases::names {
        set clam [expr {[dict get $frameInstr frames:$case:clam] / double($caseFrames)}]
        foreach theme {lumovex lumovex-nocache clam} {
            if {[dict exists $frameInstr frames:$case:$theme]} {
                set per [expr {[dict get $frameInstr frames:$case:$theme] / double($caseFrames)}]
                puts [format "  %-10s %-16s %12.0f %7.3f x clam" $case $theme $per \
                    [expr {$per / $clam}]]
            }
        }
    }
    exit 0
}

# ---------------------------------------------------------------------------
# Main mode.
# ---------------------------------------------------------------------------

proc note {text} { puts stderr "bench: $text" }

proc runChild {args} {
    global build benchlib
    return [exec [info nameofexecutable] [info script] -build $build -benchlib $benchlib {*}$args]
}

# The whole table needs the element draws of the GTK 2 bench extension.
if {[info exists env(LUMOVEX_GTK)] && $env(LUMOVEX_GTK) eq "3"} {
    puts stderr "bench.tcl: under GTK 3 the bench runs -mode miss, animation, resize, scroll and load"
    exit 2
}

# 3. Load, in fresh processes, lumovex and floor alternating; once as the
# process comes, once with Tk's fonts (and so fontconfig) already started.
note "load times (${-loads} fresh processes each)"
set loadTimes {}
for {set i 0} {$i < ${-loads}} {incr i} {
    foreach fonts {cold warm} {
        foreach what {lumovex floor} {
            dict lappend loadTimes $what,$fonts \
                [string trim [runChild -mode load -what $what -fonts $fonts]]
        }
    }
}

# 2b. Counts, in children that preload the counter library.
note "round trips and mallocs per draw (counting children)"
set counts(fences) [exec env LD_PRELOAD=[file join $benchlib libxcount.so] \
    [info nameofexecutable] [info script] -build $build -benchlib $benchlib -mode counts]
set counts(nofences) [exec env LD_PRELOAD=[file join $benchlib libxcount.so] \
    LUMOVEX_NO_FENCES=1 [info nameofexecutable] [info script] -build $build \
    -benchlib $benchlib -mode counts]

note "instructions per draw (callgrind child; slow)"
set instr [countInstructions]
note "instructions per load (callgrind children)"
set loadInstr [countLoadInstructions]

package require Tk
wm geometry . 1024x768+0+0
update
set rss(tk) [rssKiB]
package require ttk::theme::lumovex
ttk::style theme use lumovex
update
set rss(load) [rssKiB]
load [file join $benchlib liblumovexbench.so] Lumovexbench
set haveLookCache [hasLookCache]

set widgets [buildMix {}]
set layoutFile [file join [pwd] lumovex-bench-layout-[pid].txt]
set f [open $layoutFile w]
foreach item [layoutMix] { puts $f $item }
close $f

# The GTK 2 program on screen 1 of the same server.
set gtkDisplay [regsub {\.\d+$} $env(DISPLAY) {}].1
set gtk [open |[list [file join $benchlib gtk2mix] --display $gtkDisplay $layoutFile 2>@stderr] r+]
fconfigure $gtk -buffering line
if {[gets $gtk line] < 0 || $line ne "ready"} {
    puts stderr "bench: gtk2mix did not start ($line)"
    exit 1
}
proc gtkRun {redraws batches} {
    puts $::gtk "run $redraws $batches"
    gets $::gtk line
    return $line
}

# 1. Widget redraws, interleaved round by round.
set themes {lumovex clam default}
if {$haveLookCache} {
    set themes {lumovex lumovex-nocache clam default}
}
note "warm-up"
foreach theme $themes {
    useTheme $theme $widgets
    lumovexbench::redraw ${-redraws} $widgets
}
gtkRun ${-redraws} 1
useTheme lumovex $widgets
set rss(warm) [rssKiB]

# CPU time of the drawing process and of the X server across the timed
# batches: a redraw cannot take less than the busier of the two spends.
set serverPid [expr {[info exists env(LUMOVEX_XSERVER_PID)] ? $env(LUMOVEX_XSERVER_PID) : ""}]
array set cpu {}
proc measureCpu {key clientPid script} {
    global cpu serverPid
    set pids [list $clientPid $serverPid]
    set before [lmap p $pids {cpuMicroseconds $p}]
    uplevel 1 $script
    set after [lmap p $pids {cpuMicroseconds $p}]
    foreach side {client server} b $before a $after {
        if {![info exists cpu($key,$side)]} {
            set cpu($key,$side) 0.0
        }
        if {$a eq "" || $b eq "" || $cpu($key,$side) eq ""} {
            # unknown once any batch could not be read
            set cpu($key,$side) ""
        } else {
            set cpu($key,$side) [expr {$cpu($key,$side) + $a - $b}]
        }
    }
}

set nWidgets [llength $widgets]
array set mix {}
array set looks {hits 0 misses 0 uncacheable 0}
for {set r 1} {$r <= ${-rounds}} {incr r} {
    note "widget redraws, round $r of ${-rounds}"
    foreach theme $themes {
        useTheme $theme $widgets
        set looks0 [expr {$haveLookCache ? [lookCounts] : {0 0}}]
        measureCpu $theme [pid] {
            for {set b 0} {$b < ${-batches}} {incr b} {
                set us [lumovexbench::redraw ${-redraws} $widgets]
                lappend mix($theme) [expr {$us / (${-redraws} * $nWidgets)}]
            }
        }
        if {$theme eq "lumovex" && $haveLookCache} {
            foreach what {hits misses - - uncacheable} before $looks0 \
                    after [lookCounts] {
                if {$what ne "-"} {
                    incr looks($what) [expr {$after - $before}]
                }
            }
        }
    }
    measureCpu gtk2 [pid $gtk] {
        lappend mix(gtk2) {*}[gtkRun ${-redraws} ${-batches}]
    }
}
puts $gtk quit
close $gtk
file delete $layoutFile
set rss(mix) [rssKiB]

# 2. Element draws against their floors, interleaved per element: with the
# look cache, a batch of the same draw is all hits but its first; a miss
# batch empties the cache before every draw; the no-cache batch paints
# every draw as a build without the cache does.
useTheme lumovex $widgets
set probe [makeProbe]
set present [presentElements $probe]
array set drawT {}
array set missT {}
array set nocacheT {}
array set floorT {}
set perBatch ${-draws}
foreach row $present {
    lassign $row label element w h
    lumovexbench::draw $element $probe $w $h 0 20
    set paintCalls($label) [lindex [lumovexbench::floor $element $probe $w $h 0 20] 1]
}
set rss(elements) [rssKiB]
for {set r 1} {$r <= ${-rounds}} {incr r} {
    note "element draws, round $r of ${-rounds}"
    foreach row $present {
        lassign $row label element w h
        for {set b 0} {$b < ${-batches}} {incr b} {
            lappend drawT($label) [expr {[lumovexbench::draw $element $probe $w $h 0 $perBatch] / $perBatch}]
            if {$haveLookCache} {
                foreach {mode times} {miss missT off nocacheT} {
                    lookCache $mode
                    lappend ${times}($label) [expr {[lumovexbench::draw $element $probe $w $h 0 $perBatch] / $perBatch}]
                }
                lookCache on
            }
            lappend floorT($label) [expr {[lindex [lumovexbench::floor $element $probe $w $h 0 $perBatch] 0] / $perBatch}]
        }
    }
    # The first full batches of some engines (cairo's) raise the
    # allocator's high-water mark once; a leak keeps growing after them.
    if {$r == 1} {
        set rss(elementRound1) [rssKiB]
    }
}
set rss(run) [rssKiB]

# 5. The frame cases.
foreach case $cases::names {
    note "frame case: $case"
    set caseResult($case) [cases::run $case ${-rounds} ${-batches} $caseFrames]
}

# ---------------------------------------------------------------------------
# The table.
# ---------------------------------------------------------------------------

proc mib {kib} { return [format %.1f [expr {$kib / 1024.0}]] }

set gtkTheme ?
catch {set gtkTheme $ttk::theme::lumovex::theme}
set fences [expr {[info exists env(LUMOVEX_NO_FENCES)] && $env(LUMOVEX_NO_FENCES) ne "" ? "with round trips (LUMOVEX_NO_FENCES)" : "ordered in the server (X SYNC) where it can"}]
puts ""
puts "lumovex benchmark ${-label}"
puts "GTK theme $gtkTheme; Tk [info patchlevel]; copies $fences"
puts "$nWidgets widgets; ${-rounds} rounds x ${-batches} batches x ${-redraws} redraws; element batches of $perBatch draws"
puts ""
puts "Widget redraw (us per widget, median of [llength $mix(clam)] batches; CPU: us per widget over"
puts "all batches, of the drawing process and of the X server, which the redraw cannot beat)"
puts [format "  %-24s %9s %9s %9s %11s %11s" "" "us" "x clam" "x GTK 2" "client CPU" "server CPU"]
set clam [median $mix(clam)]
set gtk2 [median $mix(gtk2)]
set widgetRedraws [expr {${-rounds} * ${-batches} * ${-redraws} * $nWidgets}]
foreach {name key} {lumovex lumovex "lumovex, no look cache" lumovex-nocache clam clam
        default default "GTK 2 program" gtk2} {
    if {![info exists mix($key)]} {
        continue
    }
    set m [median $mix($key)]
    set perWidget {}
    foreach side {client server} {
        set total $cpu($key,$side)
        lappend perWidget [expr {$total eq "" ? "-" : [format %.1f [expr {$total / $widgetRedraws}]]}]
    }
    puts [format "  %-24s %9.1f %9.2f %9.2f %11s %11s" $name $m [expr {$m / $clam}] [expr {$m / $gtk2}] {*}$perWidget]
}
if {$haveLookCache} {
    set drawn [expr {$looks(hits) + $looks(misses)}]
    puts [format "  look cache over the lumovex batches: %d hits, %d misses, hit ratio %.3f, %d uncacheable" \
        $looks(hits) $looks(misses) [expr {$drawn ? double($looks(hits)) / $drawn : 0}] \
        $looks(uncacheable)]
}
puts ""
puts "Element draw against its floor (us per draw, median of [expr {${-rounds} * ${-batches}}] batches)"
puts "  draw: the same draw repeated (with the look cache, hits after the first); miss: the cache"
puts "  emptied before each draw; no cache: the cache off (- in a build without one); ratio: the"
puts "  painting draw (no cache, else draw) over the floor"
puts "  calls: GTK paint calls of one draw, which the floor replays; round trips per draw on both"
puts "  connections with copies ordered by X SYNC / with LUMOVEX_NO_FENCES; +mallocs: per draw beyond"
puts "  the floor's"
puts [format "  %-19s %8s %5s %8s %8s %8s %8s %7s %9s %9s %8s" element box calls draw miss "no cache" floor ratio "rt sync" "rt nosync" +mallocs]
set worst 0.0
set sumDraw 0.0
set sumFloor 0.0
set sumHit 0.0
set sumMiss 0.0
foreach row $elements {
    lassign $row label element w h
    if {![info exists drawT($label)]} {
        puts [format "  %-19s %8s   (no such element in this build)" $label ${w}x$h]
        continue
    }
    set hit [median $drawT($label)]
    set miss [expr {[info exists missT($label)] ? [format %8.2f [median $missT($label)]] : "-"}]
    set nocache [expr {[info exists nocacheT($label)] ? [format %8.2f [median $nocacheT($label)]] : "-"}]
    set d [expr {$nocache eq "-" ? $hit : $nocache}]
    set fl [median $floorT($label)]
    set ratio [expr {$fl > 0 ? $d / $fl : 0}]
    if {$ratio > $worst} { set worst $ratio }
    set sumDraw [expr {$sumDraw + $d}]
    set sumHit [expr {$sumHit + $hit}]
    if {$miss ne "-"} {
        set sumMiss [expr {$sumMiss + $miss}]
    }
    set sumFloor [expr {$sumFloor + $fl}]
    lassign [dict get $counts(fences) $label] tk gdk mallocs floorMallocs
    lassign [dict get $counts(nofences) $label] tkN gdkN
    puts [format "  %-19s %8s %5d %8.2f %8s %8s %8.2f %7.3f %9s %9s %8.1f" $label ${w}x$h $paintCalls($label) \
        $hit $miss $nocache $fl $ratio \
        [format %g [expr {$tk + $gdk}]] [format %g [expr {$tkN + $gdkN}]] \
        [expr {$mallocs - $floorMallocs}]]
}
puts [format "  %-19s %8s %5s %8.2f %8s %8.2f %8.2f %7.3f   (worst ratio %.3f)" "all, summed" "" "" \
    $sumHit [expr {$haveLookCache ? [format %.2f $sumMiss] : "-"}] $sumDraw $sumFloor \
    [expr {$sumDraw / $sumFloor}] $worst]
puts ""
foreach theme {lumovex clam} {
    lassign [dict get $counts(fences) mix:$theme] tk gdk mallocs waited
    lassign [dict get $counts(nofences) mix:$theme] tkN gdkN
    puts [format "  X round trips per widget redraw, %-8s X SYNC %g, LUMOVEX_NO_FENCES %g" $theme \
        [expr {$tk + $gdk}] [expr {$tkN + $gdkN}]]
}
puts "  us per widget redraw spent waiting for those replies (X SYNC, in the counting child):"
foreach theme {lumovex clam} {
    puts [format "    %-8s %.1f" $theme [lindex [dict get $counts(fences) mix:$theme] 3]]
}
puts ""
if {[dict size $instr] == 0} {
    puts "Instructions (callgrind): not counted (valgrind missing, or its child failed)"
} else {
    puts "Instructions, client side (callgrind; per draw over $instrDraws draws, per widget over $instrRedraws redraws)"
    puts [format "  %-19s %10s %10s %7s %10s" element draw floor ratio "extra"]
    set sumD 0
    set sumF 0
    foreach row $elements {
        set label [lindex $row 0]
        if {![dict exists $instr draw:$label] || ![dict exists $instr floor:$label]} {
            continue
        }
        set d [expr {[dict get $instr draw:$label] / double($instrDraws)}]
        set fl [expr {[dict get $instr floor:$label] / double($instrDraws)}]
        set sumD [expr {$sumD + $d}]
        set sumF [expr {$sumF + $fl}]
        puts [format "  %-19s %10.0f %10.0f %7.3f %+10.0f" $label $d $fl [expr {$d / $fl}] [expr {$d - $fl}]]
    }
    if {$sumF > 0} {
        puts [format "  %-19s %10.0f %10.0f %7.3f %+10.0f" "all, summed" $sumD $sumF [expr {$sumD / $sumF}] [expr {$sumD - $sumF}]]
    }
    foreach theme {lumovex clam default} {
        if {[dict exists $instr mix:$theme]} {
            puts [format "  widget redraw, %-8s %10.0f per widget" $theme \
                [expr {[dict get $instr mix:$theme] / double($instrRedraws * $nWidgets)}]]
        }
    }
}
puts ""
foreach case $cases::names {
    cases::print $case $caseResult($case) ${-rounds} ${-batches} $caseFrames
    puts ""
}
puts ""
puts "Load (ms, median of ${-loads} fresh processes; warm: Tk's fonts started before)"
puts [format "  %-28s %8s %8s" "" cold warm]
foreach {name key} {"package require + theme use" lumovex "floor: GTK start + 1 window" floor} {
    puts [format "  %-28s %8.1f %8.1f" $name [expr {[median [dict get $loadTimes $key,cold]] / 1000.0}] \
        [expr {[median [dict get $loadTimes $key,warm]] / 1000.0}]]
}
set ratios {}
foreach fonts {cold warm} {
    lappend ratios [expr {double([median [dict get $loadTimes lumovex,$fonts]]) /
        [median [dict get $loadTimes floor,$fonts]]}]
}
puts [format "  %-28s %8.2f %8.2f" ratio {*}$ratios]
if {[dict size $loadInstr] == 4} {
    puts "  instructions (callgrind, millions, beyond a process that loads nothing):"
    foreach {name key} {"package require + theme use" lumovex "floor: GTK start + 1 window" floor} {
        puts [format "  %-28s %8.1f %8.1f" $name [expr {[dict get $loadInstr $key,cold] / 1e6}] \
            [expr {[dict get $loadInstr $key,warm] / 1e6}]]
    }
    set ratios {}
    foreach fonts {cold warm} {
        lappend ratios [expr {double([dict get $loadInstr lumovex,$fonts]) /
            [dict get $loadInstr floor,$fonts]}]
    }
    puts [format "  %-28s %8.2f %8.2f" ratio {*}$ratios]
}
puts ""
puts "Resident memory (MiB; growth in KiB across the timed redraw rounds, the element rounds, and"
puts "the element rounds after the first)"
puts [format "  %-9s %-11s %-14s %-14s %-10s %-15s %-15s %s" "Tk up" "after load" "after warm-up" "after redraws" "after run" "redraw growth" "element growth" "after round 1"]
puts [format "  %-9s %-11s %-14s %-14s %-10s %-15s %-15s %s" [mib $rss(tk)] [mib $rss(load)] [mib $rss(warm)] \
    [mib $rss(mix)] [mib $rss(run)] [format %+d [expr {$rss(mix) - $rss(warm)}]] \
    [format %+d [expr {$rss(run) - $rss(elements)}]] [format %+d [expr {$rss(run) - $rss(elementRound1)}]]]
exit 0
