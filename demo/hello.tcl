# hello.tcl -- the smallest lumovex application: a few themed widgets in
# the user's GTK 2 look.  Run with wish (or tclsh) once the package is
# installed:  wish hello.tcl
package require Tk
ttk::setTheme lumovex    ;# loads ttk::theme::lumovex by name and uses it

ttk::label .l -text "Tk in the GTK theme \"[ttk::theme::lumovex::currentThemeName]\""
ttk::entry .e
.e insert 0 "Edit me"
ttk::checkbutton .c -text "Check"
ttk::scale .s -from 0 -to 100 -value 40
ttk::button .b -text "Close" -command exit
pack .l .e .c .s .b -padx 10 -pady 4 -fill x
