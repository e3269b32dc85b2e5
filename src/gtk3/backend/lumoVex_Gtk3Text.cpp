/*
 * lumoVex_Gtk3Text.cpp --
 *   The GTK 3 side of the Pango text elements (text/lumoVex_PangoText.h):
 *   the Pango context of a hidden GtkLabel.  GTK 3 sets a widget's
 *   context from its style (the -gtk-dpi GtkSettings' gtk-xft-dpi gives)
 *   and the screen's font options (gtk-xft-antialias, -hinting,
 *   -hintstyle, -rgba), and brings it up to date when those settings
 *   change, but only for widgets under a toplevel: GtkSettings resets the
 *   styles of gtk_window_list_toplevels() alone.  So the label sits in a
 *   GtkWindow that is never shown, nor realised.
 */
#include "lumoVex_Gtk3Backend.h"
#include "../../lumoVex_Elements.h"
#include "../../text/lumoVex_PangoText.h"

#include <gtk/gtk.h>

struct HiddenLabel {
    GtkWidget *window; /* owns the label */
    GtkWidget *label;
};

static PangoContext *LabelContext(void *hookData) {
    HiddenLabel *hidden = (HiddenLabel *)hookData;
    if (!LumoVex_Gtk3Started()) {
        return NULL;
    }
    if (hidden->window == NULL) {
        hidden->window = gtk_window_new(GTK_WINDOW_POPUP);
        hidden->label = gtk_label_new(NULL);
        gtk_container_add(GTK_CONTAINER(hidden->window), hidden->label);
    }
    return gtk_widget_get_pango_context(hidden->label);
}

/* Once the library's exit handler has shut GTK's side down, the window is
 * left to the process's end. */
static void FreeHiddenLabel(void *clientData) {
    HiddenLabel *hidden = (HiddenLabel *)clientData;
    if (hidden->window != NULL && LumoVex_Gtk3Started()) {
        gtk_widget_destroy(hidden->window);
    }
    delete hidden;
}

/* Without GTK 3 the parent theme's elements serve, as Ttk draws them. */
int LumoVex_Init_Text(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    if (cachePair == NULL) {
        return TCL_OK;
    }
    HiddenLabel *hidden = new HiddenLabel{NULL, NULL};
    Ttk_RegisterCleanup(interp, hidden, FreeHiddenLabel);
    return LumoVex_RegisterPangoText(interp, theme, {LabelContext, hidden});
}
