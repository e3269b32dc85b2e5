/*
 * lumoVex_Gtk3Properties.cpp --
 *   settingsProperty, widgetProperty and widgetStyleProperty under GTK 3.
 *
 * A property is looked up first and read through a GValue of its own type,
 * then converted to the type the script asked for where GLib can transform
 * it by the reads both back ends share (lumoVex_CommandValues.h), so both
 * give the same text for the same value.  A property GTK 3 does not know (GTK 2's that GTK 3 dropped,
 * such as GtkNotebook's tab-hborder) reads as the requested type's zero
 * without an error, as an unknown property does under GTK 2.
 */
#include "lumoVex_Gtk3Internal.h"

/* GTK 3 still answers style properties, from the theme's CSS
 * (-GtkWidget-cursor-color) or the property's default. */
static int ReadStyleProperty(Tcl_Interp *interp, GtkWidget *widget, const char *name, int type) {
    GParamSpec *pspec = gtk_widget_class_find_style_property(GTK_WIDGET_GET_CLASS(widget), name);
    if (pspec == NULL) {
        return LumoVex_UnknownPropertyResult(interp, type);
    }
    GValue own = G_VALUE_INIT;
    g_value_init(&own, pspec->value_type);
    gtk_widget_style_get_property(widget, pspec->name, &own);
    int code = LumoVex_SetPropertyResult(interp, pspec, &own, type);
    g_value_unset(&own);
    return code;
}

int LumoVex_Gtk3SettingsProperty(ClientData, Tcl_Interp *interp, int objc,
                                 Tcl_Obj *const objv[]) {
    if (objc < 2 || objc > 3) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "property ?integer|boolean|string?");
    }
    int type = LUMOVEX_VALUE_STRING;
    if (objc == 3 && LumoVex_Gtk3Keyword(interp, objv[2], LumoVex_ValueTypeNames, "type", "TYPE",
                                         &type) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkSettings *settings = LumoVex_Gtk3Ready() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        return TCL_OK;
    }
    return LumoVex_ReadObjectProperty(interp, G_OBJECT(settings), Tcl_GetString(objv[1]), type);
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
    int type = LUMOVEX_VALUE_STRING;
    if (objc == 4 && LumoVex_Gtk3Keyword(interp, objv[3], LumoVex_ValueTypeNames, "type", "TYPE",
                                         &type) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *widget = WidgetOfKeyword((LumoVex_Gtk3Widgets *)clientData, keyword);
    const char *name = Tcl_GetString(objv[2]);
    if (kind == STYLE_PROPERTY) {
        return ReadStyleProperty(interp, widget, name, type);
    }
    return LumoVex_ReadObjectProperty(interp, G_OBJECT(widget), name, type);
}

int LumoVex_Gtk3WidgetProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                               Tcl_Obj *const objv[]) {
    return GetProperty(clientData, interp, objc, objv, OBJECT_PROPERTY);
}

int LumoVex_Gtk3WidgetStyleProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                                    Tcl_Obj *const objv[]) {
    return GetProperty(clientData, interp, objc, objv, STYLE_PROPERTY);
}
