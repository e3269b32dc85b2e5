/*
 * lumoVex_CommandValues.cpp --
 *   Type-safe property reads and colour keys for both back ends' commands
 *   (lumoVex_CommandValues.h).
 *
 * A property is looked up first and read through a GValue of its own type,
 * then converted to the type the script asked for where GLib can transform
 * it.  A value is therefore never written into storage of another size,
 * and a number is never taken for a string pointer.  A property GTK does
 * not know gives the requested type's zero without a GLib warning.
 */
#include "lumoVex_CommandValues.h"

const char *const LumoVex_ValueTypeNames[] = {"integer", "boolean", "string", NULL};

void LumoVex_SetValueErrorCode(Tcl_Interp *interp, const char *kind, const char *detail,
                               Tcl_Obj *value) {
    Tcl_Obj *code = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, code, Tcl_NewStringObj("LUMOVEX", -1));
    Tcl_ListObjAppendElement(NULL, code, Tcl_NewStringObj(kind, -1));
    Tcl_ListObjAppendElement(NULL, code, Tcl_NewStringObj(detail, -1));
    Tcl_ListObjAppendElement(NULL, code, value);
    Tcl_SetObjErrorCode(interp, code);
}

int LumoVex_UnknownPropertyResult(Tcl_Interp *interp, int type) {
    if (type == LUMOVEX_VALUE_INTEGER) {
        Tcl_SetObjResult(interp, Tcl_NewIntObj(0));
    } else if (type == LUMOVEX_VALUE_BOOLEAN) {
        Tcl_SetObjResult(interp, Tcl_NewBooleanObj(0));
    }
    return TCL_OK;
}

static int TypeMismatch(Tcl_Interp *interp, GParamSpec *pspec, int type) {
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("cannot read property \"%s\" of type %s as %s",
                                           pspec->name, g_type_name(pspec->value_type),
                                           LumoVex_ValueTypeNames[type]));
    Tcl_SetErrorCode(interp, "LUMOVEX", "PROPERTY", "TYPE", pspec->name,
                     LumoVex_ValueTypeNames[type], NULL);
    return TCL_ERROR;
}

/*
 * Numbers GLib can turn into a double go through one, so that a value
 * outside int's range is refused: GLib's own transform to int is a plain C
 * cast, which is undefined for such a float and truncates 64-bit values.
 * Booleans, enumerations and flags have no double transform but an int one.
 */
static int SetIntegerResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own) {
    GValue number = G_VALUE_INIT;
    if (g_value_type_transformable(G_VALUE_TYPE(own), G_TYPE_DOUBLE)) {
        g_value_init(&number, G_TYPE_DOUBLE);
        g_value_transform(own, &number);
        double value = g_value_get_double(&number);
        if (!(value > (double)G_MININT - 1.0 && value < (double)G_MAXINT + 1.0)) {
            Tcl_SetObjResult(interp, Tcl_ObjPrintf("value %.15g of property \"%s\" does not fit an integer",
                                                   value, pspec->name));
            LumoVex_SetValueErrorCode(interp, "PROPERTY", "RANGE",
                                      Tcl_NewStringObj(pspec->name, -1));
            return TCL_ERROR;
        }
        Tcl_SetObjResult(interp, Tcl_NewIntObj((int)value));
        return TCL_OK;
    }
    if (!g_value_type_transformable(G_VALUE_TYPE(own), G_TYPE_INT)) {
        return TypeMismatch(interp, pspec, LUMOVEX_VALUE_INTEGER);
    }
    g_value_init(&number, G_TYPE_INT);
    g_value_transform(own, &number);
    Tcl_SetObjResult(interp, Tcl_NewIntObj(g_value_get_int(&number)));
    return TCL_OK;
}

static int SetBooleanResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own) {
    if (!g_value_type_transformable(G_VALUE_TYPE(own), G_TYPE_BOOLEAN)) {
        return TypeMismatch(interp, pspec, LUMOVEX_VALUE_BOOLEAN);
    }
    GValue flag = G_VALUE_INIT;
    g_value_init(&flag, G_TYPE_BOOLEAN);
    g_value_transform(own, &flag);
    Tcl_SetObjResult(interp, Tcl_NewBooleanObj(g_value_get_boolean(&flag) != FALSE));
    return TCL_OK;
}

/* Enumerations read as their value names, flags as names joined by " | ". */
static int SetStringResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own) {
    if (!g_value_type_transformable(G_VALUE_TYPE(own), G_TYPE_STRING)) {
        return TypeMismatch(interp, pspec, LUMOVEX_VALUE_STRING);
    }
    GValue text = G_VALUE_INIT;
    g_value_init(&text, G_TYPE_STRING);
    g_value_transform(own, &text);
    const gchar *string = g_value_get_string(&text);
    if (string) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(string, -1));
    }
    g_value_unset(&text);  /* frees the copy GLib made */
    return TCL_OK;
}

int LumoVex_SetPropertyResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own,
                              int type) {
    switch (type) {
    case LUMOVEX_VALUE_INTEGER:
        return SetIntegerResult(interp, pspec, own);
    case LUMOVEX_VALUE_BOOLEAN:
        return SetBooleanResult(interp, pspec, own);
    default:
        return SetStringResult(interp, pspec, own);
    }
}

int LumoVex_ReadObjectProperty(Tcl_Interp *interp, GObject *object, const char *name,
                               int type) {
    GParamSpec *pspec = g_object_class_find_property(G_OBJECT_GET_CLASS(object), name);
    if (pspec == NULL) {
        return LumoVex_UnknownPropertyResult(interp, type);
    }
    /* g_object_get_property only warns about a write-only property */
    if (!(pspec->flags & G_PARAM_READABLE)) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("property \"%s\" of %s is not readable",
                                               pspec->name, G_OBJECT_TYPE_NAME(object)));
        Tcl_SetErrorCode(interp, "LUMOVEX", "PROPERTY", "UNREADABLE", pspec->name, NULL);
        return TCL_ERROR;
    }
    GValue own = G_VALUE_INIT;
    g_value_init(&own, pspec->value_type);
    g_object_get_property(object, pspec->name, &own);
    int code = LumoVex_SetPropertyResult(interp, pspec, &own, type);
    g_value_unset(&own);  /* frees strings and boxed copies, drops object references */
    return code;
}

bool LumoVex_ParseColourKey(Tcl_Obj *key, int *group, int *state) {
    static const char *const keys[] = {
        "fg(NORMAL)",      "fg(PRELIGHT)",      "fg(ACTIVE)",      "fg(SELECTED)",
        "fg(INSENSITIVE)", "bg(NORMAL)",        "bg(PRELIGHT)",    "bg(ACTIVE)",
        "bg(SELECTED)",    "bg(INSENSITIVE)",   "base(NORMAL)",    "base(PRELIGHT)",
        "base(ACTIVE)",    "base(SELECTED)",    "base(INSENSITIVE)", "text(NORMAL)",
        "text(PRELIGHT)",  "text(ACTIVE)",      "text(SELECTED)",  "text(INSENSITIVE)",
        "light(NORMAL)",   "light(PRELIGHT)",   "light(ACTIVE)",   "light(SELECTED)",
        "light(INSENSITIVE)", "mid(NORMAL)",    "mid(PRELIGHT)",   "mid(ACTIVE)",
        "mid(SELECTED)",   "mid(INSENSITIVE)",  "dark(NORMAL)",    "dark(PRELIGHT)",
        "dark(ACTIVE)",    "dark(SELECTED)",    "dark(INSENSITIVE)", "text_aa(NORMAL)",
        "text_aa(PRELIGHT)", "text_aa(ACTIVE)", "text_aa(SELECTED)", "text_aa(INSENSITIVE)",
        NULL};
    static_assert(sizeof keys / sizeof keys[0] ==
                      LUMOVEX_COLOUR_GROUPS * LUMOVEX_COLOUR_STATES + 1,
                  "a key for each group and state");
    int index;
    /* No interpreter: a key that does not match falls through to the named
     * colours, and its message must not reach the result. */
    if (Tcl_GetIndexFromObj(NULL, key, keys, "colour", 0, &index) != TCL_OK) {
        return false;
    }
    *group = index / LUMOVEX_COLOUR_STATES;
    *state = index % LUMOVEX_COLOUR_STATES;
    return true;
}
