# Runs one file of Tk's own test suite in this wish, with a given Ttk theme
# active: "lumovex" loads the package from $env(LUMOVEX_BUILD) first.
#   wish one.tcl TESTSDIR FILE THEME
# FILE is relative to TESTSDIR (ttk/entry.test, bind.test).  Prints the
# active theme and GTK theme on stderr, so the caller can tell the package
# really was in use, then the file's own tcltest summary on stdout.
lassign $argv testsDir file theme
set argv {}
package require Tk
if {$theme eq "lumovex"} {
    # An installed copy of the same version whose index Tk's start read
    # would load otherwise: forgotten, the indexes are read again and
    # the first directory on auto_path wins (a loaded package stays).
    foreach name {ttk::theme::lumovex lumovex} {
        if {[package provide $name] eq ""} { package forget $name }
    }
    set auto_path [linsert $auto_path 0 $env(LUMOVEX_BUILD)]
    package require lumovex
}
ttk::style theme use $theme
set gtkTheme -
if {[namespace exists ::ttk::theme::lumovex]} {
    set gtkTheme [ttk::theme::lumovex::currentThemeName]
}
puts stderr "ACTIVE-THEME [ttk::style theme use] $gtkTheme"
package require tcltest 2.2
set dir [file join $testsDir [file dirname $file]]
# Files the tests make go beside them, in this run's own copy.
tcltest::configure -testdir $dir -tmpdir $dir -singleproc 1 -verbose e
source [file join $testsDir constraints.tcl]
cd $dir
# A test file ends with cleanupTests, which prints its summary and exits;
# these lines only run when it did not.
if {[catch {source [file tail $file]} msg]} {
    puts "SOURCE-ERROR $msg"
}
tcltest::cleanupTests
exit
