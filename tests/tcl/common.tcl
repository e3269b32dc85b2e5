# common.tcl -- shared set-up of the tcltest suites.
#
# Every suite runs in its own process under its own Xvfb (tests/with-xvfb).
# GTK reads its theme once per process, from GTK2_RC_FILES: a suite picks
# its theme with `lumovex_use_gtkrc` before the package is loaded, and runs
# other themes in child processes with `lumovex_child`.

namespace eval ::lumovex_test {
    variable build    $::env(LUMOVEX_BUILD)
    variable helper   $::env(LUMOVEX_HELPER)
    variable fixtures $::env(LUMOVEX_FIXTURES)
    variable source   $::env(LUMOVEX_SOURCE)
    # Tcl 9 names an extension built for it libtcl9NAME.
    variable library  [file join $build lumovex0.2 [expr {
        [package vsatisfies [package provide Tcl] 9-] ? "libtcl9" : "lib"}]lumovex0.2[info sharedlibextension]]
}

# A private HOME keeps the user's ~/.gtkrc-2.0 and ~/.themes out of the tests.
set ::env(HOME) [file join [tcltest::temporaryDirectory] lumovex-home-[pid]]
file mkdir $::env(HOME)
# The themes the fixture resource files name, installed empty: a theme GTK
# 2 cannot find is a fallback the library explains in `problems`.
catch {file link -symbolic [file join $::env(HOME) .themes] \
    [file join $::lumovex_test::fixtures suite-themes]}
if {![info exists ::env(GTK2_RC_FILES)]} {
    set ::env(GTK2_RC_FILES) [file join $::lumovex_test::fixtures lumovex-test.gtkrc]
}
# The build tree's package, never an installed copy of the same version
# (the Debian package's /usr/lib/tcltk/..., cmake --install's
# /usr/local/lib/tcltk, a directory on TCLLIBPATH).  Tcl reads every index
# on auto_path at the first [package require] it cannot satisfy (run.tcl's
# Tk, a child's Tk) and keeps the ifneeded scripts it saw, so an installed
# copy read then would load, wherever the build tree goes on auto_path
# afterwards.  Forgetting them makes the next require read the indexes
# again, and of two scripts for one version the first directory on
# auto_path gives the one kept.  Children run the same script, and every
# process a suite starts (tclsh, wish, python3 with tkinter) has the build
# tree first on auto_path from its start, through TCLLIBPATH, so that the
# indexes its own first require reads give the build tree's scripts too.
proc lumovex_prefer_build_script {build} {
    string map [list @BUILD@ [list $build]] {
        # a package already loaded (Tk's start loads it for *TkTheme) stays
        foreach name {ttk::theme::lumovex lumovex} {
            if {[package provide $name] eq ""} { package forget $name }
        }
        set ::auto_path [linsert $::auto_path 0 @BUILD@]
    }
}
eval [lumovex_prefer_build_script $::lumovex_test::build]
set ::env(TCLLIBPATH) [linsert [expr {[info exists ::env(TCLLIBPATH)] ?
    $::env(TCLLIBPATH) : {}}] 0 $::lumovex_test::build]

# auto_path without the directories that hold a lumovex package (the build
# tree, an installed copy): for a child that loads a copy of its own and
# must find no lumovex.tcl anywhere else, as tcl_findLibrary looks along
# auto_path.
proc lumovex_auto_path_without_package {} {
    lmap dir $::auto_path {
        if {[llength [glob -nocomplain -directory $dir lumovex*/lumovex.tcl]]} continue
        set dir
    }
}

proc lumovex_read_file {name} {
    if {![file exists $name]} { return "" }
    set f [open $name]
    set data [read $f]
    close $f
    return $data
}

proc lumovex_fixture {name} {
    file join $::lumovex_test::fixtures $name
}

proc lumovex_use_gtkrc {file} {
    set ::env(GTK2_RC_FILES) $file
}

# Loads the package and the test helper into this interpreter.
proc lumovex_load {} {
    package require ttk::theme::lumovex
    lumovex_load_helper
}
proc lumovex_load_helper {} {
    if {[catch {package present lumovextest}]} {
        load $::lumovex_test::helper Lumovextest
    }
}

# Runs a Tcl script in a new tclsh process with Tk (same display) and the
# given environment overrides; returns {exitcode stdout stderr}.
# Runs a script in a child process; {status stdout stderr}.  With `timeout`
# (seconds) a child that has not ended by then is killed (status -1).
proc lumovex_child {script {envPairs {}} {timeout {}}} {
    set file [tcltest::makeFile [join [list \
        "package require Tk" \
        "wm withdraw ." \
        [lumovex_prefer_build_script $::lumovex_test::build] \
        [list proc lumovex_auto_path_without_package {} \
            [info body lumovex_auto_path_without_package]] \
        [list set ::lumovex_helper $::lumovex_test::helper] \
        [list set ::lumovex_build $::lumovex_test::build] \
        [list set ::lumovex_library $::lumovex_test::library] \
        [list source [file join $::lumovex_test::source tests tcl draw.tcl]] \
        $script \
        "exit"] \n] child-[clock microseconds].tcl]
    # Only the named variables change, and only for the child: unsetting the
    # whole env array would cut it loose from the real environment.
    set saved {}
    foreach {name value} $envPairs {
        if {[info exists ::env($name)]} { lappend saved $name $::env($name) }
        set ::env($name) $value
    }
    set errFile $file.err
    set outFile $file.out
    set command [list [info nameofexecutable] $file]
    if {$timeout ne ""} {
        set command [list timeout -s KILL $timeout {*}$command]
    }
    set code [catch {exec {*}$command > $outFile 2> $errFile} msg opts]
    foreach {name value} $envPairs { unset ::env($name) }
    foreach {name value} $saved { set ::env($name) $value }
    set status 0
    if {$code} {
        set status -1
        if {[lindex [dict get $opts -errorcode] 0] eq "CHILDSTATUS"} {
            set status [lindex [dict get $opts -errorcode] 2]
        }
    }
    set out [string trimright [lumovex_read_file $outFile] \n]
    set err [lumovex_read_file $errFile]
    file delete $file $outFile $errFile
    list $status $out $err
}

# Starts a private X server with the given screens; returns {pid display}.
proc start_xvfb {args} {
    # -displayfd: the server picks a free display and writes its number
    set file [file join [tcltest::temporaryDirectory] xvfb-[clock microseconds]]
    set pid [exec Xvfb -displayfd 1 -nolisten tcp -noreset {*}$args > $file 2> /dev/null &]
    for {set i 0} {$i < 200 && [string trim [lumovex_read_file $file]] eq ""} {incr i} {
        after 50
    }
    set num [string trim [lumovex_read_file $file]]
    file delete $file
    if {$num eq ""} { error "Xvfb did not start" }
    list $pid :$num
}

# Stops a server that start_xvfb started, with the scripts' own stop (TERM
# repeated while the server lives; see tests/stop-xvfb.sh).  The server is
# this interpreter's child, so Tcl reaps it.
proc stop_xvfb {pid} {
    exec bash -c {. "$0"; stop_xvfb "$1"} \
        [file join $::lumovex_test::source tests stop-xvfb.sh] $pid
}

source [file join [file dirname [info script]] draw.tcl]

# AddressSanitizer keeps freed memory in a quarantine (256 MB by default),
# which a resident-size check would count as growth: a child that measures
# its memory runs without one.
proc lumovex_memory_env {} {
    if {![info exists ::env(ASAN_OPTIONS)]} {
        return {}
    }
    list ASAN_OPTIONS "$::env(ASAN_OPTIONS):quarantine_size_mb=0"
}
