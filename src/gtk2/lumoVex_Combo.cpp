/*
 * lumoVex_Combo.cpp --
 *   The parts of a hidden GTK combo box and its separator, for the menu
 *   button and the combobox elements.
 */
#include "lumoVex_Combo.h"

/* The first widget of each kind in the combo box's tree of internal
 * children: gtk_container_forall reaches the button and the frame, which
 * hold the rest.  The popup is no child and is never reached. */
static void NotePart(GtkWidget *widget, gpointer data) {
    LumoVex_ComboParts *parts = (LumoVex_ComboParts *)data;
    GtkWidget **slot = GTK_IS_TOGGLE_BUTTON(widget) ? &parts->button
                       : GTK_IS_VSEPARATOR(widget)  ? &parts->separator
                       : GTK_IS_ARROW(widget)       ? &parts->arrow
                       : GTK_IS_ENTRY(widget)       ? &parts->entry
                       : GTK_IS_FRAME(widget)       ? &parts->frame
                                                    : NULL;
    if (slot != NULL && *slot == NULL) {
        *slot = widget;
    }
    if (GTK_IS_CONTAINER(widget) && !GTK_IS_ENTRY(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), NotePart, data);
    }
}

LumoVex_ComboParts LumoVex_FindComboParts(GtkWidget *combo) {
    LumoVex_ComboParts parts = {NULL, NULL, NULL, NULL, NULL};
    if (combo == NULL) {
        return parts;
    }
    gtk_container_forall(GTK_CONTAINER(combo), NotePart, &parts);
    GtkWidget *all[] = {parts.button, parts.separator, parts.arrow, parts.entry, parts.frame};
    for (GtkWidget *part : all) {
        if (part != NULL && !GTK_WIDGET_REALIZED(part)) {
            gtk_widget_realize(part);
        }
    }
    return parts;
}

void LumoVex_PaintComboSeparator(const LumoVex_Paint &p, GtkWidget *separator,
                                 GtkStateType gtkState, int x, int y, int width, int height) {
    gboolean wide = FALSE;
    gint wideWidth = 0;
    gtk_widget_style_get(separator, "wide-separators", &wide, "separator-width", &wideWidth,
                         NULL);
    if (wide) {
        gtk_paint_box(separator->style, p.pixmap, gtkState, GTK_SHADOW_ETCHED_OUT, NULL,
                      separator, "vseparator", x + (width - wideWidth) / 2, y, wideWidth,
                      height);
    } else {
        gtk_paint_vline(separator->style, p.pixmap, gtkState, NULL, separator, "vseparator", y,
                        y + height - 1, x + (width - separator->style->xthickness) / 2);
    }
}
