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
if {![info exists ::env(GTK2_RC_FILES)]} {
    set ::env(GTK2_RC_FILES) [file join $::lumovex_test::fixtures lumovex-test.gtkrc]
}
# The build tree comes first, before any installed copy of the package.
set ::auto_path [linsert $::auto_path 0 $::lumovex_test::build]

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
        [list set auto_path [linsert $::auto_path 0 $::lumovex_test::build]] \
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

source [file join [file dirname [info script]] draw.tcl]
