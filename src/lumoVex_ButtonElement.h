/*
 * lumoVex_ButtonElement.h --
 *   The element record and options of the push button and the tool button
 *   borders, which Ttk fills from the same two style options.
 */
#ifndef LUMOVEX_BUTTONELEMENT_H
#define LUMOVEX_BUTTONELEMENT_H

#include "lumoVex_Tk.h"

/*
 * -default says what GTK_CAN_DEFAULT and GTK_HAS_DEFAULT say of a
 * GtkButton: "normal" can become the default and keeps room for the
 * default look, "active" is the default and shows it, "disabled" never
 * becomes one (a tool button never becomes the default and leaves it
 * unread).  -relief is sunken while the button is held down or on (the
 * theme's style maps it): GtkButton then moves its child by
 * "child-displacement-x/y".
 */
typedef struct LumoVex_ButtonElement {
    Tcl_Obj *defaultStateObj;
    Tcl_Obj *reliefObj;
} LumoVex_ButtonElement;

extern Ttk_ElementOptionSpec LumoVex_ButtonElementOptions[];

/* Whether -relief is sunken.  Only the borders' sizes ask: a sunk-in
 * button moves its label, its face looks the same, so draws leave the
 * request's `sunken` false and do not parse -relief. */
bool LumoVex_ButtonSunken(const LumoVex_ButtonElement *element);

#endif
