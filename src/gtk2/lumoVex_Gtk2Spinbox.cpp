/*
 * lumoVex_Gtk2Spinbox.cpp --
 *   The spin box in GTK 2, as GtkSpinButton: an entry whose frame runs
 *   round the whole widget, the text inset as the entry insets it, and at
 *   the right, over the frame, the panel of the two arrow buttons, each
 *   painted as gtk_spin_button_draw_arrow paints its half of the panel.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* ---- the panel's geometry (gtkspinbutton.c) ---- */

/* spin_button_get_arrow_size: the font's size in whole points, at least
 * 6, made even. */
static int ArrowSize(GtkWidget *spin) {
    int size = pango_font_description_get_size(spin->style->font_desc);
    int arrowSize = MAX(PANGO_PIXELS(size), 6);
    return LumoVex_Metric(arrowSize - arrowSize % 2);
}

/* The panel is as wide as the arrow and the style's thickness each side,
 * and as tall as the spin button asks to be: GTK places the upper button
 * in its top half (rounded down) and the lower one in the rest. */
static int PanelWidth(GtkWidget *spin) {
    return LumoVex_Metric(ArrowSize(spin) + 2 * spin->style->xthickness);
}

static int PanelHeight(GtkWidget *spin) {
    GtkRequisition requisition;
    gtk_widget_size_request(spin, &requisition);
    return LumoVex_Metric(requisition.height);
}

/* An arrow button's part: its arrow, and whether it is the lower half. */
typedef struct SpinArrowPart {
    GtkArrowType arrow;
    bool lower;
    const char *detail;
} SpinArrowPart;

static const SpinArrowPart upArrow = {GTK_ARROW_UP, false, "spinbutton_up"};
static const SpinArrowPart downArrow = {GTK_ARROW_DOWN, true, "spinbutton_down"};

static void ArrowButtonSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                            Ttk_Padding *paddingPtr) {
    int height = PanelHeight(s.widget);
    bool lower = ((const SpinArrowPart *)s.row->look.part)->lower;
    *widthPtr = PanelWidth(s.widget);
    *heightPtr = lower ? (height + 1) / 2 : height / 2;
    *paddingPtr = Ttk_UniformPadding(0);
}

/* The panel's own box: GtkSpinButton paints it in the normal state (with
 * "state-hint", active while focused, else the widget's state), with its
 * "shadow-type", when the entry has a frame. */
static void PaintPanelBox(const LumoVex_Paint &p, GtkStyle *style, int y, int height) {
    GtkShadowType shadow = GTK_SHADOW_IN;
    gboolean stateHint = FALSE;
    gtk_widget_style_get(p.widget, "shadow-type", &shadow, "state-hint", &stateHint, NULL);
    if (shadow == GTK_SHADOW_NONE || !gtk_entry_get_has_frame(GTK_ENTRY(p.widget))) {
        return;
    }
    GtkStateType state =
        stateHint ? LumoVex_PartGtkState(LumoVex_EntryHintStates, p.state) : GTK_STATE_NORMAL;
    gtk_paint_box(style, p.pixmap, state, shadow, NULL, p.widget, "spinbutton", 0, y, p.width,
                  height);
}

/*
 * gtk_spin_button_draw_arrow, for the half of the panel this element is:
 * the panel's background and box, painted over the whole panel placed so
 * that this half falls on the box; the button's box in the state of its
 * part's table; and the arrow, an odd width half the panel's less 3 wide,
 * centred in the button less 2 pixels at the panel's top and bottom edge.
 */
static void PaintArrowButton(LumoVex_Paint &p) {
    const SpinArrowPart &part = *(const SpinArrowPart *)p.part;
    GtkStyle *style = LumoVex_WidgetStyle(p);
    int panelHeight = PanelHeight(p.widget);
    int top = part.lower ? -(panelHeight / 2) : 0;
    LumoVex_MirrorSensitivity(p.widget, p.state);
    gtk_style_apply_default_background(style, p.pixmap, TRUE, GTK_STATE_NORMAL, NULL, 0, 0,
                                       p.width, p.height);
    PaintPanelBox(p, style, top, panelHeight);
    int buttonY = part.lower ? panelHeight / 2 : 0;
    int buttonHeight = part.lower ? (panelHeight + 1) / 2 : panelHeight / 2;
    gtk_paint_box(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, part.detail, 0,
                  top + buttonY, p.width, buttonHeight);
    int y = part.lower ? panelHeight / 2 : 2;
    int height = part.lower ? panelHeight - y - 2 : panelHeight / 2 - 2;
    int width = p.width - 3;
    int w = width / 2;
    w -= w % 2 - 1;
    int h = (w + 1) / 2;
    int x = 1 + (width - w) / 2;
    y += (height - h) / 2;
    if (w > 0 && h > 0) {
        gtk_paint_arrow(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, "spinbutton",
                        part.arrow, TRUE, x, top + y, w, h);
    }
}

/* ---- the entry round it ---- */

/* The frame runs round the whole spin box and keeps no room itself: the
 * panel lies over its right side, the inset keeps the text off it. */
static void FieldSize(const LumoVex_Gtk2Sizing &, int *, int *, Ttk_Padding *paddingPtr) {
    *paddingPtr = Ttk_UniformPadding(0);
}

/* GtkEntry's text starts inside its frame and inner border; at the right
 * GtkSpinButton's text area ends as far before the panel. */
static void InsetSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    GtkWidget *spin = s.widget;
    int x = spin->style->xthickness, y = spin->style->ythickness;
    GtkBorder inner = LumoVex_EntryInnerBorder(spin);
    *paddingPtr = LumoVex_MetricPadding(x + LumoVex_Metric(inner.left),
                                        y + LumoVex_Metric(inner.top),
                                        x + LumoVex_Metric(inner.right),
                                        y + LumoVex_Metric(inner.bottom));
}

/* What GtkEntry paints under a spin button: its base, frame and text area
 * (NOTE-FRESH-PIXMAP: the entry's own base, not the frame's fill). */
static void PaintField(LumoVex_Paint &p) {
    LumoVex_MirrorSensitivity(p.widget, p.state);
    GdkRectangle area = {0, 0, p.width, p.height};
    LumoVex_PaintEntryBase(p, p.widget, area, 0, 0);
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, arrow; size step, flags. */
#define ARROW_LOOK(part)                                                                   \
    {LumoVex_GetSpinButton, PaintArrowButton, LumoVex_DescribeNothing, LUMOVEX_MIRROR_FOCUS, \
     LumoVex_SpinArrowStates, &part}
const LumoVex_Gtk2PartRow LumoVex_Gtk2SpinboxParts[] = {
    {LumoVex_Part::SpinEntry,
     {LumoVex_GetSpinButton, PaintField, LumoVex_DescribeNothing, LUMOVEX_MIRROR_FOCUS,
      LumoVex_EntryStates, NULL},
     FieldSize, 0},
    {LumoVex_Part::SpinInset, {LumoVex_GetSpinButton, NULL, NULL, 0, NULL, NULL}, InsetSize, 0},
    {LumoVex_Part::SpinUp, ARROW_LOOK(upArrow), ArrowButtonSize, 0},
    {LumoVex_Part::SpinDown, ARROW_LOOK(downArrow), ArrowButtonSize, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
#undef ARROW_LOOK
