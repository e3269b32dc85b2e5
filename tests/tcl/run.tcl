# Runs one tcltest file in a Tk interpreter and exits non-zero when any test
# in it failed or the file itself raised an error.
package require Tk
wm geometry . 640x480+0+0
update
package require tcltest 2.2
namespace import ::tcltest::*

set ::lumovexFailed 0
proc tcltest::cleanupTestsHook {} {
    incr ::lumovexFailed $::tcltest::numTests(Failed)
}
# tcltest's cleanupTests ends a Tk application with a plain [exit]: make
# that exit report the failures.
rename exit ::lumovex_exit
proc exit {{code 0}} {
    if {$code == 0 && $::lumovexFailed > 0} {
        set code 1
    }
    ::lumovex_exit $code
}
tcltest::configure -verbose {error skip} -singleproc 1 \
    -testdir [file dirname [file normalize [lindex $argv 0]]]
source [file join [file dirname [info script]] common.tcl]

set file [lindex $argv 0]
set code [catch {uplevel #0 [list source $file]} message]
if {$code == 1} {
    puts stderr "error in $file: $::errorInfo"
    exit 2
}
exit [expr {$::lumovexFailed > 0}]
