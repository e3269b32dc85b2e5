# soak.tcl -- a long session with lumovex in use.
#
# Round after round, one widget of every element family is made, drawn,
# put through states, values and sizes, and destroyed; every few rounds a
# child interpreter with Tk loads the package, draws and is deleted; now
# and then the Ttk theme is switched away and back.  Meanwhile another X
# client (lumovex_rootchurn) keeps changing root-window properties.
#
# It stops after a number of element draws or a number of seconds,
# whichever comes first, and reports resident memory at intervals of time
# and at every tenth of the draws asked for.  An element draw is a picture
# the package painted (the probe counts the calls that open one: GDK 2
# pixmaps under GTK 2, cairo Xlib surfaces under GTK 3) or one it copied
# from its look cache (the package's own count of hits): the same measure
# under either back end, with or without a look cache.  It
# fails (exit 1) on any X error, any GLib critical, a family that never
# drew, or resident memory that grew by more than the allowed amount after
# warm-up (the first fifth of the draws).
#
# Run it through tests/soak/run, which preloads the probe that counts draws.
#   tclsh soak.tcl -build DIR ?-draws N? ?-seconds S? ?-interval S?
#                  ?-maxgrowth KB? ?-childevery ROUNDS (0: none)?
#                  ?-childpackage 0|1 (children load Tk alone: Tk's own share)?
#                  ?-churnrate CHANGES/S (0: no other client)?
# -maxgrowth -1 reports resident memory without judging it (run does so
# under AddressSanitizer, whose quarantine holds freed memory back).

package require Tk
wm withdraw .

array set opt {-draws 1000000 -seconds 1800 -interval 30 -maxgrowth 4096 -childevery 8
               -build {} -churnrate 300 -childpackage 1}
array set opt $argv
foreach name [array names opt] {
    if {$opt($name) eq "" && $name ne "-build"} { error "option $name needs a value" }
}
if {$opt(-build) eq ""} { error "usage: soak.tcl -build DIR ?options?" }
set build [file normalize $opt(-build)]
set probe [file join $build tests liblumovexprobe[info sharedlibextension]]
set churner [file join $build tests lumovex_rootchurn]

# An installed copy of the same version whose index Tk's start read
# would load otherwise: forgotten, the indexes are read again and
# the first directory on auto_path wins (a loaded package stays).
foreach name {ttk::theme::lumovex lumovex} {
    if {[package provide $name] eq ""} { package forget $name }
}
set ::auto_path [linsert $::auto_path 0 $build]
package require ttk::theme::lumovex
load $probe Lumovexprobe
if {[lumovexprobe::draws] < 0} {
    puts stderr "soak: the probe is not preloaded: draws cannot be counted (use tests/soak/run)"
    exit 2
}
if {[info commands ttk::theme::lumovex::priv::lookCounts] eq ""} {
    puts stderr "soak: the package has no priv::lookCounts: copies cannot be counted"
    exit 2
}
lumovexprobe::xerrors start
lumovexprobe::glog start
# The watches see what they watch: an X error of a drawing request on Tk's
# connection, and a GLib critical logged either way (GTK 3 logs structured
# messages, which a default log handler never sees).
foreach what {xerror critical structured} { lumovexprobe::provoke $what }
set seen [list [lumovexprobe::xerrors count] [lindex [lumovexprobe::glog count] 0]]
if {$seen ne {1 2}} {
    puts "soak: FAIL the probe's watches missed what was provoked: X errors and criticals\
        counted $seen, not {1 2}"
    exit 1
}
lumovexprobe::xerrors start
lumovexprobe::glog start
# Nothing started from here needs the probe.
if {[info exists ::env(LD_PRELOAD)]} {
    set ::env(LD_PRELOAD) [join [lsearch -all -inline -not [split $::env(LD_PRELOAD) :] *lumovexprobe*] :]
}
ttk::style theme use lumovex
# A back end asked for and not given would soak the other one unseen.
if {[info exists ::env(LUMOVEX_GTK)] && $::env(LUMOVEX_GTK) ne "" &&
    [ttk::theme::lumovex::toolkit] ne "gtk$::env(LUMOVEX_GTK)"} {
    puts "soak: FAIL LUMOVEX_GTK=$::env(LUMOVEX_GTK) but the back end is\
        [ttk::theme::lumovex::toolkit]: [ttk::theme::lumovex::toolkit -why]"
    exit 1
}

proc copies {} { dict get [ttk::theme::lumovex::priv::lookCounts] hits }
proc draws {} { expr {[lumovexprobe::draws] + [copies]} }

# --- the widget families -------------------------------------------------

# name  command and options  what a change does to it
set families {
    button      {ttk::button -text Button}
    checkbutton {ttk::checkbutton -text Check}
    radiobutton {ttk::radiobutton -text Radio -value 1}
    toolbutton  {ttk::checkbutton -text Tool -style Toolbutton}
    labelframe  {ttk::labelframe -text Frame -width 60 -height 40}
    entry       {ttk::entry -width 10}
    menubutton  {ttk::menubutton -text Menu}
    hscrollbar  {ttk::scrollbar -orient horizontal}
    vscrollbar  {ttk::scrollbar -orient vertical}
    hscale      {ttk::scale -orient horizontal -from 0 -to 100}
    vscale      {ttk::scale -orient vertical -from 0 -to 100}
    hprogress   {ttk::progressbar -orient horizontal -maximum 100}
    vprogress   {ttk::progressbar -orient vertical -maximum 100}
    sizegrip    {ttk::sizegrip}
    hpaned      {ttk::panedwindow -orient horizontal -width 80 -height 40}
    vpaned      {ttk::panedwindow -orient vertical -width 80 -height 40}
    notebook    {ttk::notebook -width 80 -height 40}
    combobox    {ttk::combobox -values {one two three} -width 8}
    rcombobox   {ttk::combobox -values {one two} -state readonly -width 8}
    spinbox     {ttk::spinbox -from 0 -to 10 -width 6}
    treeview    {ttk::treeview -height 2}
    separator   {ttk::separator -orient horizontal}
}
set states {
    {} active pressed focus disabled selected {active pressed} {focus active}
    alternate readonly {selected focus} background invalid hover {disabled selected}
}

proc make_family {w family spec} {
    [lindex $spec 0] $w {*}[lrange $spec 1 end]
    switch -- $family {
        hpaned - vpaned {
            $w add [ttk::frame $w.a -width 20 -height 20]
            $w add [ttk::frame $w.b -width 20 -height 20]
        }
        notebook {
            $w add [ttk::frame $w.a] -text One
            $w add [ttk::frame $w.b] -text Two
        }
        treeview { $w insert {} end -text row }
        menubutton { $w configure -menu [menu $w.m -tearoff 0] }
    }
    return $w
}

# Moves a widget to its next state and value.
proc change {w family step} {
    catch {$w state [list !active !pressed !focus !disabled !selected !alternate \
                         !readonly !background !invalid !hover]}
    catch {$w state [lindex $::states [expr {$step % [llength $::states]}]]}
    set v [expr {($step * 37) % 101}]
    switch -- $family {
        hscrollbar - vscrollbar { $w set [expr {$v / 200.0}] [expr {$v / 200.0 + 0.3}] }
        hscale - vscale - hprogress - vprogress { $w configure -value $v }
        notebook { $w select [expr {$step % 2}] }
        entry - combobox - spinbox { $w delete 0 end; $w insert 0 "v$v" }
        hpaned - vpaned { catch {$w sashpos 0 [expr {10 + $v % 50}]} }
        button - checkbutton - radiobutton - toolbutton - menubutton {
            $w configure -text [string repeat x [expr {1 + $step % 12}]]
        }
    }
}

# --- a child interpreter with Tk -----------------------------------------

proc child_round {n} {
    interp create soakchild
    soakchild eval [list set auto_path $::auto_path]
    soakchild eval [list set families $::families]
    soakchild eval [list set usePackage $::opt(-childpackage)]
    soakchild eval {
        package require Tk
        wm geometry . 260x200+520+0
        if {$usePackage} {
            package require ttk::theme::lumovex
            ttk::style theme use lumovex
        }
        set i 0
        foreach {family spec} $families {
            set w [[lindex $spec 0] .w[incr i] {*}[lrange $spec 1 end]]
            grid $w -row [expr {$i / 5}] -column [expr {$i % 5}]
        }
        update
        foreach w [winfo children .] { catch {$w state active} }
        update
    }
    interp delete soakchild
}

# --- the churner ----------------------------------------------------------

# -churnrate 0: no other client at all, so that nothing but the package's
# own requests ever reaches GDK's connection.
set churnOut [file join [pwd] rootchurn.[pid].out]
set churnPid {}
if {$opt(-churnrate) > 0} {
    set churnPid [exec $churner $opt(-churnrate) [expr {$opt(-seconds) + 60}] > $churnOut &]
}

# --- the rounds -----------------------------------------------------------

toplevel .t
wm geometry .t 640x400+0+0
set start [clock milliseconds]
set nextSample 0
set samples {}
set round 0
set children 0
set themeSwitches 0
array set familyDrew {}
foreach {family spec} $families { set familyDrew($family) 0 }

proc elapsed {} { expr {([clock milliseconds] - $::start) / 1000.0} }
proc sample {} {
    set line [list t [format %.0f [elapsed]] draws [draws] \
        rss [lumovexprobe::rss] rounds $::round children $::children]
    lappend ::samples $line
    puts "soak: $line"
    flush stdout
}

# A run that ends on its draws before the first interval still has
# samples after warm-up to judge memory by.
set drawStep [expr {max(1, $opt(-draws) / 10)}]
sample
set nextSample [expr {[elapsed] + $opt(-interval)}]
set nextDrawSample $drawStep
while {[draws] < $opt(-draws) && [elapsed] < $opt(-seconds)} {
    incr round
    # The same path names every round: Tk keeps every window name it has
    # seen for good (its Uid table), which would grow by itself.
    set f [ttk::frame .t.f]
    place $f -x 0 -y 0 -relwidth 1 -relheight 1
    set i 0
    set made {}
    foreach {family spec} $families {
        set w [make_family $f.w[incr i] $family $spec]
        grid $w -row [expr {$i / 6}] -column [expr {$i % 6}] -padx 2 -pady 2 -sticky nsew
        lappend made $w $family
    }
    update
    # One family at a time redrawn, so that each one's draws can be seen.
    foreach {w family} $made {
        set before [draws]
        change $w $family $round
        update idletasks
        if {[draws] > $before} { incr familyDrew($family) }
    }
    for {set step 0} {$step < 6} {incr step} {
        foreach {w family} $made { change $w $family [expr {$round + $step}] }
        wm geometry .t [expr {560 + ($round * 7 + $step * 13) % 160}]x[expr {340 + ($step * 17) % 120}]
        update
    }
    destroy $f
    if {$opt(-childevery) > 0 && $round % $opt(-childevery) == 0} {
        child_round $round
        incr children
    }
    if {$round % 25 == 0} {
        ttk::style theme use default
        update
        ttk::style theme use lumovex
        incr themeSwitches
    }
    if {[elapsed] >= $nextSample || [draws] >= $nextDrawSample} {
        sample
        set nextSample [expr {[elapsed] + $opt(-interval)}]
        set nextDrawSample [expr {([draws] / $drawStep + 1) * $drawStep}]
    }
}
update
sample
if {$churnPid ne ""} { catch {exec kill $churnPid} }
after 300
set changes 0
catch {
    set fd [open $churnOut]
    set changes [string trim [read $fd]]
    close $fd
}
file delete $churnOut

# --- the verdict ----------------------------------------------------------

set draws [draws]
set final [lindex $samples end]
set base {}
foreach s $samples {
    if {[dict get $s draws] >= $draws / 5} { set base $s; break }
}
set peak 0
foreach s [lrange $samples [lsearch -exact $samples $base] end] {
    set peak [expr {max($peak, [dict get $s rss])}]
}
set growth [expr {[dict get $final rss] - [dict get $base rss]}]
lassign [lumovexprobe::glog count] criticals warnings
set xerrors [lumovexprobe::xerrors count]
set silent {}
foreach {family spec} $families {
    if {$familyDrew($family) == 0 && $family ne "separator"} { lappend silent $family }
}
puts "soak: under GTK [lumovexprobe::gdk] ([ttk::theme::lumovex::toolkit])"
puts "soak: draws $draws ([lumovexprobe::draws] painted, [copies] copied from the look cache) in [format %.0f [elapsed]] s, $round rounds, $children child interpreters,\
$themeSwitches theme switches, $changes root-window changes by the other client"
puts "soak: rss after warm-up [dict get $base rss] kB (at $draws/5 draws), at the end\
[dict get $final rss] kB, peak [set peak] kB: growth $growth kB (allowed $opt(-maxgrowth))"
puts "soak: X errors from drawing $xerrors (all X errors, Tk's own absorbed ones included:\
[lumovexprobe::xerrors all]), GLib criticals $criticals, warnings $warnings"
set failed 0
if {$xerrors > 0} { puts "soak: FAIL X errors: [lumovexprobe::xerrors list]"; set failed 1 }
if {$criticals > 0} { puts "soak: FAIL GLib: [lumovexprobe::glog list]"; set failed 1 }
if {$silent ne ""} { puts "soak: FAIL families that never drew: $silent"; set failed 1 }
if {$opt(-maxgrowth) >= 0 && $growth > $opt(-maxgrowth)} {
    puts "soak: FAIL resident memory grew by $growth kB"
    set failed 1
}
puts [expr {$failed ? "soak: 0 passed, 1 failed" : "soak: 1 passed, 0 failed"}]
exit $failed
