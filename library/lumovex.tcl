# lumovex.tcl --
#   Script library of the lumovex theme.  Sourced while the package loads,
#   when the theme exists without elements; `init` is called once every
#   element, layout and command is in place.

namespace eval ttk::theme::lumovex {
    variable version
}

proc ttk::theme::lumovex::init {} {
    ttk::style theme settings lumovex {
        ttk::style configure . -borderwidth 1
    }
}
