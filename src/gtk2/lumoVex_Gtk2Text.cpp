/*
 * lumoVex_Gtk2Text.cpp --
 *   The GTK 2 side of the Pango text elements (text/lumoVex_PangoText.h):
 *   GtkLabel's Pango context is the hidden GtkButton's, which GTK keeps
 *   in step with the screen's font options and resolution (GtkSettings'
 *   gtk-xft-* values); none once GDK's connection is lost.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Widgets.h"
#include "lumoVex_X11.h"
#include "text/lumoVex_PangoText.h"

static PangoContext *ButtonContext(void *hookData) {
    LumoVex_WidgetCache *cache = (LumoVex_WidgetCache *)hookData;
    if (!LumoVex_GtkInitialised() || LumoVex_X11GdkLost() || cache == NULL) {
        return NULL;
    }
    GtkWidget *button = LumoVex_GetButton(cache);
    return button ? gtk_widget_get_pango_context(button) : NULL;
}

/* Without GTK the parent theme's elements serve, as Ttk draws them. */
int LumoVex_Init_Text(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    if (cachePair == NULL) {
        return TCL_OK;
    }
    return LumoVex_RegisterPangoText(interp, theme, {ButtonContext, cachePair[0]});
}
