/*
 * lumoVex_PangoText.h --
 *   The "text" and "label" elements laid out and drawn by Pango, shared by
 *   both back ends.  The module needs Pango, cairo, Tk and Ttk only; what
 *   is the toolkit's comes through the hook: the Pango context the
 *   toolkit lays out its labels in (its font options and resolution).
 */
#ifndef LUMOVEX_PANGOTEXT_H
#define LUMOVEX_PANGOTEXT_H

#include "lumoVex_Tk.h"

#include <pango/pango.h>

struct LumoVex_TextHook {
    /* The context of the toolkit's labels, or null while the toolkit
     * cannot serve (not up, or its connection lost): the element then
     * draws its text with Tk's text layout, as Ttk's own does. */
    PangoContext *(*labelContext)(void *hookData);
    void *hookData;
};

/* Registers "text" and "label" in `theme`; the elements keep what they laid
 * out until the interpreter's Ttk package data is cleaned up. */
int LumoVex_RegisterPangoText(Tcl_Interp *interp, Ttk_Theme theme, LumoVex_TextHook hook);

#endif
