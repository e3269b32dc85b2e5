/*
 * lumoVex_CommandValues.h --
 *   What the GTK 2 and the GTK 3 command sets read alike through GLib:
 *   object and style property values as the type a script asks for, the
 *   colour keys of currentThemeColour, and the LUMOVEX error codes those
 *   reads give.  Only GLib and Tcl: each back end's commands compile it
 *   with their own GTK, which brings the same GLib.
 */
#ifndef LUMOVEX_COMMAND_VALUES_H
#define LUMOVEX_COMMAND_VALUES_H

#include <glib-object.h>
#include <tcl.h>

/* The type keywords of settingsProperty, widgetProperty and
 * widgetStyleProperty, in the order of LumoVex_ValueTypeNames. */
enum LumoVex_ValueType { LUMOVEX_VALUE_INTEGER, LUMOVEX_VALUE_BOOLEAN, LUMOVEX_VALUE_STRING };
extern const char *const LumoVex_ValueTypeNames[];

/* Sets the error code {LUMOVEX kind detail value}, the value as the
 * script gave it (it may hold any character, a null included). */
void LumoVex_SetValueErrorCode(Tcl_Interp *interp, const char *kind, const char *detail,
                               Tcl_Obj *value);

/* What an unknown property reads as: the zero of the requested type. */
int LumoVex_UnknownPropertyResult(Tcl_Interp *interp, int type);

/* `own`, a property's value in its own type, as `type` in the result; an
 * error naming the property where GLib cannot convert it. */
int LumoVex_SetPropertyResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own,
                              int type);

/* Reads an object property of `object` as `type` into the result. */
int LumoVex_ReadObjectProperty(Tcl_Interp *interp, GObject *object, const char *name,
                               int type);

/* The colour keys: LUMOVEX_COLOUR_GROUPS groups (fg, bg, base, text,
 * light, mid, dark, text_aa) of LUMOVEX_COLOUR_STATES states (NORMAL,
 * PRELIGHT, ACTIVE, SELECTED, INSENSITIVE). */
enum { LUMOVEX_COLOUR_GROUPS = 8, LUMOVEX_COLOUR_STATES = 5 };

/* Parses "group(STATE)", a key or any unique prefix of one ("bg(NORM");
 * false for anything else, which the caller looks up as a colour name. */
bool LumoVex_ParseColourKey(Tcl_Obj *key, int *group, int *state);

#endif
