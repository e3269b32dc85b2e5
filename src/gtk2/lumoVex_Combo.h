/*
 * lumoVex_Combo.h --
 *   What the menu button and the combobox elements share of a hidden GTK
 *   combo box: its internal parts, and the separator GtkComboBox shows
 *   between its text and its arrow.
 */
#ifndef LUMOVEX_COMBO_H
#define LUMOVEX_COMBO_H

#include "lumoVex_Paint.h"

/*
 * A GtkComboBox without entry is a toggle button holding its cell view, a
 * vertical separator and an arrow (no separator in a theme that shows it
 * as a list, which frames the cell view instead); a GtkComboBoxEntry is its
 * entry beside a toggle button holding the arrow alone.  Themes style
 * these internal widgets by widget path, so the parts are painted with
 * them.  Parts the combo box lacks are null.
 */
typedef struct LumoVex_ComboParts {
    GtkWidget *button;
    GtkWidget *separator;
    GtkWidget *arrow;
    GtkWidget *entry;
    GtkWidget *frame;   /* round the cell view of a combo box that appears as a list */
} LumoVex_ComboParts;

/* The parts of `combo` (all null for a null combo), realized: realizing
 * the combo box leaves its children unrealized, their styles not yet
 * attached. */
LumoVex_ComboParts LumoVex_FindComboParts(GtkWidget *combo);

/* The separator as gtkseparator.c paints a GtkVSeparator allocated
 * (x, y, width, height) in the pixmap: a vertical line in the middle, or,
 * with "wide-separators", an etched box "separator-width" wide. */
void LumoVex_PaintComboSeparator(const LumoVex_Paint &paint, GtkWidget *separator,
                                 GtkStateType gtkState, int x, int y, int width, int height);

#endif
