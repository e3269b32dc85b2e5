/*
 * lumoVex_Gtk2Menubutton.cpp --
 *   Menu buttons in GTK 2, with the look of a combo box: painted with the
 *   parts of the hidden GtkComboBox as gtkcombobox.c lays them out in its
 *   menu mode: the combo box's toggle button with its focus indicator,
 *   and the separator and the arrow at its right.
 */
#include "lumoVex_Combo.h"
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* The separator's width and the arrow's square, as the combo box asks for
 * them: the arrow is "arrow-size", or the font's height where that is
 * larger (gtk_combo_box_size_request sets it so). */
static int SeparatorWidth(const LumoVex_ComboParts &parts) {
    if (parts.separator == NULL || !GTK_WIDGET_VISIBLE(parts.separator)) {
        return 0;
    }
    GtkRequisition requisition;
    gtk_widget_size_request(parts.separator, &requisition);
    return LumoVex_Metric(requisition.width);
}

static void IndicatorSize(GtkWidget *combo, const LumoVex_ComboParts &parts, int &separatorWidth,
                          int &arrowSize) {
    GtkRequisition requisition;
    gtk_widget_size_request(combo, &requisition);
    separatorWidth = SeparatorWidth(parts);
    arrowSize = 0;
    if (parts.arrow != NULL) {
        gtk_widget_size_request(parts.arrow, &requisition);
        arrowSize = LumoVex_Metric(requisition.width);
    }
}

/* ---- indicator ---- */

static void IndicatorSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                          Ttk_Padding *paddingPtr) {
    GtkWidget *combo = s.widget;
    LumoVex_ComboParts parts = LumoVex_FindComboParts(combo);
    if (parts.arrow == NULL) {
        return;
    }
    int separatorWidth, arrowSize;
    IndicatorSize(combo, parts, separatorWidth, arrowSize);
    *widthPtr = separatorWidth + arrowSize;
    *heightPtr = arrowSize;
    *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
}

/*
 * The toggle button's face (LumoVex_PaintButtonFace) over the rectangle
 * (x, y, width, height), over the window's normal background
 * (NOTE-FRESH-PIXMAP).  The border paints it over its box; the indicator,
 * which lies on the button, paints the piece of it that it covers.  The
 * button's style gives the look; the combo box itself is named as the
 * widget, as the combobox elements name it: engines that keep one button
 * per combo box (oxygen-gtk) complain when two widgets paint its button.
 * The frame mirrors the focus on the combo box; the button carries it too.
 */
static void PaintToggleFace(LumoVex_Paint &p, GtkWidget *button, int x, int y, int width,
                            int height) {
    LumoVex_MirrorFocus(button, p.state);
    GdkRectangle face = {x, y, width, height};
    LumoVex_PaintButtonFace(p, button->style, LumoVex_GetButtonMetrics(button), face,
                            LUMOVEX_FACE_FOCUS_LINE);
}

/*
 * The separator (gtkseparator.c: a vertical line, or an etched box with
 * "wide-separators") and the arrow (gtkarrow.c: "arrow-scaling" of the
 * smaller side, placed by its alignment and padding), both in the toggle
 * button's state.
 */
static void PaintMenubuttonIndicator(LumoVex_Paint &p) {
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    if (parts.button == NULL || parts.arrow == NULL) {
        return;
    }
    PaintToggleFace(p, parts.button, -p.box.x, -p.box.y, Tk_Width(p.tkwin), Tk_Height(p.tkwin));
    GtkStateType gtkState = p.gtkState;
    int separatorWidth = SeparatorWidth(parts);
    if (separatorWidth > 0) {
        LumoVex_PaintComboSeparator(p, parts.separator, gtkState, 0, 0, separatorWidth, p.height);
    }
    GtkMisc *misc = GTK_MISC(parts.arrow);
    gfloat scaling = 0.7f;
    gtk_widget_style_get(parts.arrow, "arrow-scaling", &scaling, NULL);
    int width = p.width - separatorWidth;
    int extent = (int)(MIN(width - misc->xpad * 2, p.height - misc->ypad * 2) * scaling);
    int x = (int)(separatorWidth + misc->xpad + (width - extent) * misc->xalign);
    int y = (int)(misc->ypad + (p.height - extent) * misc->yalign);
    GtkShadowType arrowShadow = (GtkShadowType)GTK_ARROW(parts.arrow)->shadow_type;
    if (gtkState == GTK_STATE_ACTIVE) {
        arrowShadow = arrowShadow == GTK_SHADOW_IN    ? GTK_SHADOW_OUT
                      : arrowShadow == GTK_SHADOW_OUT ? GTK_SHADOW_IN
                                                      : arrowShadow;
    }
    if (extent > 0) {
        gtk_paint_arrow(parts.arrow->style, p.pixmap, gtkState, arrowShadow, NULL, parts.arrow,
                        "arrow", GTK_ARROW_DOWN, TRUE, x, y, extent, extent);
    }
}

/* ---- border ---- */

/* The combo box puts its content inside the toggle button's thickness and
 * focus room (no inner border); its own size request is the least size. */
static void BorderSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                       Ttk_Padding *paddingPtr) {
    GtkWidget *combo = s.widget;
    GtkRequisition requisition;
    gtk_widget_size_request(combo, &requisition);
    *widthPtr = LumoVex_Metric(requisition.width);
    *heightPtr = LumoVex_Metric(requisition.height);
    LumoVex_ComboParts parts = LumoVex_FindComboParts(combo);
    if (parts.button == NULL) {
        *paddingPtr = Ttk_UniformPadding(3);
        return;
    }
    const LumoVex_ButtonMetrics *m = LumoVex_GetButtonMetrics(parts.button);
    int focus = m->focusWidth + m->focusPad;
    *paddingPtr = LumoVex_MetricPadding(m->xthickness + focus, m->ythickness + focus,
                                        m->xthickness + focus, m->ythickness + focus);
}

static void PaintMenubuttonBorder(LumoVex_Paint &p) {
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    PaintToggleFace(p, parts.button ? parts.button : p.widget, 0, 0, p.width, p.height);
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags. */
#define MENUBUTTON_LOOK(paint, describe)                                                   \
    {LumoVex_GetCombobox, paint, describe, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,      \
     LumoVex_ButtonStates, NULL}
const LumoVex_Gtk2PartRow LumoVex_Gtk2MenubuttonParts[] = {
    {LumoVex_Part::MenuButtonIndicator,
     MENUBUTTON_LOOK(PaintMenubuttonIndicator, LumoVex_DescribeNothing), IndicatorSize, 0},
    {LumoVex_Part::MenuButton, MENUBUTTON_LOOK(PaintMenubuttonBorder, LumoVex_DescribeWindowPlace),
     BorderSize, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
#undef MENUBUTTON_LOOK
