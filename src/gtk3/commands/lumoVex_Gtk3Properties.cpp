/*
 * lumoVex_Gtk3Properties.cpp --
 *   settingsProperty, widgetProperty and widgetStyleProperty under GTK 3.
 *
 * A property is looked up first and read through a GValue of its own type,
 * then converted to the type the script asked for where GLib can transform
 * it, exactly as the GTK 2 library does, so both give the same text for the
 * same value.  A property GTK 3 does not know (GTK 2's that GTK 3 dropped,
 * such as GtkNotebook's tab-hborder) reads as the requested type's zero
 * without an error, as an unknown property does under GTK 2.
 */
#include "lumoVex_Gtk3Internal.h"

enum ValueType { VALUE_INTEGER, VALUE_BOOLEAN, VALUE_STRING };
static const char *const valueTypeNames[] = {"integer", "boolean", "string", NULL};

static int SetUnknownPropertyResult(Tcl_Interp *interp, int type) {
    if (type == VALUE_INTEGER) {
        Tcl_SetObjResult(interp, Tcl_NewIntObj(0));
    } else if (type == VALUE_BOOLEAN) {
        Tcl_SetObjResult(interp, Tcl_NewBooleanObj(0));
    }
    return TCL_OK;
}

static int TypeMismatch(Tcl_Interp *interp, GParamSpec *pspec, int type) {
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("cannot read property \"%s\" of type %s as %s",
                                           pspec->name, g_type_name(pspec->value_type),
                                           valueTypeNames[type]));
    Tcl_SetErrorCode(interp, "LUMOVEX", "PROPERTY", "TYPE", pspec->name, valueTypeNames[type],
                     NULL);
    return TCL_ERROR;
}

/*
 * Numbers GLib can turn into a double go through one, so that a value
 * outside int's range is refused: GLib's own transform to int is a plain C
 * cast, undefined for such a float and truncating for 64-bit values.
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
            LumoVex_Gtk3ValueErrorCode(interp, "PROPERTY", "RANGE",
                                       Tcl_NewStringObj(pspec->name, -1));
            return TCL_ERROR;
        }
        Tcl_SetObjResult(interp, Tcl_NewIntObj((int)value));
        return TCL_OK;
    }
    if (!g_value_type_transformable(G_VALUE_TYPE(own), G_TYPE_INT)) {
        return TypeMismatch(interp, pspec, VALUE_INTEGER);
    }
    g_value_init(&number, G_TYPE_INT);
    g_value_transform(own, &number);
    Tcl_SetObjResult(interp, Tcl_NewIntObj(g_value_get_int(&number)));
    return TCL_OK;
}

static int SetBooleanResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own) {
    if (!g_value_type_transformable(G_VALUE_TYPE(own), G_TYPE_BOOLEAN)) {
        return TypeMismatch(interp, pspec, VALUE_BOOLEAN);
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
        return TypeMismatch(interp, pspec, VALUE_STRING);
    }
    GValue text = G_VALUE_INIT;
    g_value_init(&text, G_TYPE_STRING);
    g_value_transform(own, &text);
    const gchar *string = g_value_get_string(&text);
    if (string) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(string, -1));
    }
    g_value_unset(&text);
    return TCL_OK;
}

static int SetConvertedResult(Tcl_Interp *interp, GParamSpec *pspec, const GValue *own,
                              int type) {
    switch (type) {
    case VALUE_INTEGER:
        return SetIntegerResult(interp, pspec, own);
    case VALUE_BOOLEAN:
        return SetBooleanResult(interp, pspec, own);
    default:
        return SetStringResult(interp, pspec, own);
    }
}

static int ReadObjectProperty(Tcl_Interp *interp, GObject *object, const char *name, int type) {
    GParamSpec *pspec = g_object_class_find_property(G_OBJECT_GET_CLASS(object), name);
    if (pspec == NULL) {
        return SetUnknownPropertyResult(interp, type);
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
    int code = SetConvertedResult(interp, pspec, &own, type);
    g_value_unset(&own);
    return code;
}

/* GTK 3 still answers style properties, from the theme's CSS
 * (-GtkWidget-cursor-color) or the property's default. */
static int ReadStyleProperty(Tcl_Interp *interp, GtkWidget *widget, const char *name, int type) {
    GParamSpec *pspec = gtk_widget_class_find_style_property(GTK_WIDGET_GET_CLASS(widget), name);
    if (pspec == NULL) {
        return SetUnknownPropertyResult(interp, type);
    }
    GValue own = G_VALUE_INIT;
    g_value_init(&own, pspec->value_type);
    gtk_widget_style_get_property(widget, pspec->name, &own);
    int code = SetConvertedResult(interp, pspec, &own, type);
    g_value_unset(&own);
    return code;
}

int LumoVex_Gtk3SettingsProperty(ClientData, Tcl_Interp *interp, int objc,
                                 Tcl_Obj *const objv[]) {
    if (objc < 2 || objc > 3) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "property ?integer|boolean|string?");
    }
    int type = VALUE_STRING;
    if (objc == 3 && LumoVex_Gtk3Keyword(interp, objv[2], valueTypeNames, "type", "TYPE",
                                         &type) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkSettings *settings = LumoVex_Gtk3Ready() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        return TCL_OK;
    }
    return ReadObjectProperty(interp, G_OBJECT(settings), Tcl_GetString(objv[1]), type);
}

/* Keeps a floating widget alive without a parent. */
static GtkWidget *Keep(GtkWidget *widget) {
    g_object_ref_sink(widget);
    return widget;
}

/*
 * The hidden widget of a GTK 2 class keyword.  GTK 3 makes scrollbars of
 * either orientation from one class (GtkHScrollbar and GtkVScrollbar are
 * deprecated aliases), so each keyword gets a GtkScrollbar of its own.
 */
static GtkWidget *WidgetOfKeyword(LumoVex_Gtk3Widgets *widgets, int keyword) {
    GtkWidget **slots[] = {&widgets->hscrollbar, &widgets->vscrollbar, &widgets->notebook};
    GtkWidget **slot = slots[keyword];
    if (*slot == NULL) {
        switch (keyword) {
        case 0:
            *slot = Keep(gtk_scrollbar_new(GTK_ORIENTATION_HORIZONTAL, NULL));
            break;
        case 1:
            *slot = Keep(gtk_scrollbar_new(GTK_ORIENTATION_VERTICAL, NULL));
            break;
        default:
            *slot = Keep(gtk_notebook_new());
            break;
        }
    }
    return *slot;
}

enum PropertyKind { OBJECT_PROPERTY, STYLE_PROPERTY };

static int GetProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                       Tcl_Obj *const objv[], int kind) {
    static const char *const widgetClasses[] = {"GtkHScrollbar", "GtkVScrollbar", "GtkNotebook",
                                                NULL};
    if (!LumoVex_Gtk3Ready()) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    if (objc < 3 || objc > 4) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "widget property ?integer|boolean|string?");
    }
    int keyword;
    if (LumoVex_Gtk3Keyword(interp, objv[1], widgetClasses, "widget", "WIDGET", &keyword) !=
        TCL_OK) {
        return TCL_ERROR;
    }
    int type = VALUE_STRING;
    if (objc == 4 && LumoVex_Gtk3Keyword(interp, objv[3], valueTypeNames, "type", "TYPE",
                                         &type) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *widget = WidgetOfKeyword((LumoVex_Gtk3Widgets *)clientData, keyword);
    const char *name = Tcl_GetString(objv[2]);
    if (kind == STYLE_PROPERTY) {
        return ReadStyleProperty(interp, widget, name, type);
    }
    return ReadObjectProperty(interp, G_OBJECT(widget), name, type);
}

int LumoVex_Gtk3WidgetProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                               Tcl_Obj *const objv[]) {
    return GetProperty(clientData, interp, objc, objv, OBJECT_PROPERTY);
}

int LumoVex_Gtk3WidgetStyleProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                                    Tcl_Obj *const objv[]) {
    return GetProperty(clientData, interp, objc, objv, STYLE_PROPERTY);
}
