/*
 * lumoVex_AskWindow.h --
 *   What an element asks its window for when Ttk does not hand it over.
 */
#ifndef LUMOVEX_ASKWINDOW_H
#define LUMOVEX_ASKWINDOW_H

#include "lumoVex_Tk.h"

/* Evaluates the two words `first second` at global level in the window's
 * interpreter, for what Ttk does not hand an element (a notebook's tab
 * side, a scrollbar's view), leaving that interpreter's result and error
 * state as they were: a redisplay runs between other scripts' steps.
 * Returns the result with a reference for the caller to release, or NULL
 * when there is no interpreter or the command fails. */
Tcl_Obj *LumoVex_AskWindow(Tk_Window tkwin, const char *first, const char *second);

#endif
