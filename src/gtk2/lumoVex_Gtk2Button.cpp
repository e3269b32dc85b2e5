/*
 * lumoVex_Gtk2Button.cpp --
 *   The push button's parts in GTK 2: its face, painted by the hidden
 *   GtkButton as gtkbutton.c paints itself (the default look, the box,
 *   the focus indicator) and sized as it sizes itself, and the room it
 *   keeps for its focus line.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* The request's default bits: "active" is the default and shows it,
 * "normal" can become the default and keeps room for the default look,
 * and a button with neither never becomes one. */
static bool CanDefault(const LumoVex_SeamRequest &request) {
    return (request.state & LUMOVEX_SEAM_CAN_DEFAULT) != 0;
}

static bool HasDefault(const LumoVex_SeamRequest &request) {
    return (request.state & LUMOVEX_SEAM_DEFAULT) != 0;
}

/* The focus room is the focus part's; the face keeps the rest. */
static void ButtonSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    *paddingPtr = LumoVex_ButtonChildPadding(LumoVex_GetButtonMetrics(s.widget),
                                             CanDefault(*s.request), false, s.request->sunken);
}

static void Inset(GdkRectangle &r, const GtkBorder &border) {
    r.x += border.left;
    r.y += border.top;
    r.width -= border.left + border.right;
    r.height -= border.top + border.bottom;
}

static void SetFlag(GtkWidget *widget, int flag, bool on) {
    if (on) {
        GTK_WIDGET_SET_FLAGS(widget, flag);
    } else {
        GTK_WIDGET_UNSET_FLAGS(widget, flag);
    }
}

/* Whether the hidden button can become the default and whether it is the
 * default, which the theme reads. */
static void MirrorDefault(GtkWidget *button, const LumoVex_SeamRequest &request) {
    SetFlag(button, GTK_CAN_DEFAULT, CanDefault(request));
    SetFlag(button, GTK_HAS_DEFAULT, HasDefault(request));
}

/* The button's look: the default flags, which the look's key reads off
 * the hidden button. */
static void DescribeButton(LumoVex_Paint &p) {
    MirrorDefault(p.widget, LumoVex_PaintRequest(p));
}

/*
 * _gtk_button_paint: the default button's "buttondefault" box fills the
 * whole widget and the button's face lies inside its "default-border"; a
 * button that can become the default insets its face by
 * "default-outside-border" only.  The face is painted with the button's
 * own style over the window's normal background (NOTE-FRESH-PIXMAP), which
 * a real button's parent shows at rounded corners.
 */
static void PaintButton(LumoVex_Paint &p) {
    const LumoVex_SeamRequest &request = LumoVex_PaintRequest(p);
    MirrorDefault(p.widget, request);
    const LumoVex_ButtonMetrics *m = LumoVex_GetButtonMetrics(p.widget);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    GdkRectangle r = {0, 0, p.width, p.height};
    if (HasDefault(request)) {
        gtk_paint_box(style, p.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_IN, NULL, p.widget,
                      "buttondefault", r.x, r.y, r.width, r.height);
        Inset(r, m->defaultBorder);
    } else if (CanDefault(request)) {
        Inset(r, m->defaultOutsideBorder);
    }
    LumoVex_PaintButtonFace(p, style, m, r,
                            LUMOVEX_FACE_FOCUS_LINE | LUMOVEX_FACE_DISPLACE_FOCUS |
                                LUMOVEX_FACE_SKIP_EMPTY);
}

/* GtkButton keeps "focus-line-width" plus "focus-padding" round its child
 * whether or not it has focus; the face paints the indicator itself,
 * since where it lies depends on the default look and the thickness. */
static void ButtonFocusSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    const LumoVex_ButtonMetrics *m = LumoVex_GetButtonMetrics(s.widget);
    *paddingPtr = LumoVex_UniformMetricPadding(m->focusWidth + m->focusPad);
}

/* Columns: part; look: getter, paint step, describe step, preamble, state
 * table, part data; size step, flags. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2ButtonParts[] = {
    {LumoVex_Part::Button,
     {LumoVex_GetButton, PaintButton, DescribeButton, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,
      LumoVex_ButtonStates, NULL},
     ButtonSize, 0},
    {LumoVex_Part::ButtonFocus, {LumoVex_GetButton, NULL, NULL, 0, NULL, NULL}, ButtonFocusSize,
     0},
    LUMOVEX_GTK2_END_OF_PARTS
};
