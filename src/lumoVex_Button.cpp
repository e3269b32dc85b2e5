/*
 * lumoVex_Button.cpp --
 *   The push button: "Button.border", a GTK button box painted by the
 *   hidden GtkButton as gtkbutton.c paints itself (the default look, the
 *   box, the focus indicator) and sized as it sizes itself; "Button.focus",
 *   the room GtkButton keeps for its focus line; and the "TButton" layout
 *   that nests focus room, padding and label inside the border.
 */
#include "lumoVex_ButtonElement.h"
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "lumoVex_Frame.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

#include <cstddef>

typedef LumoVex_ButtonElement ButtonElement;

Ttk_ElementOptionSpec LumoVex_ButtonElementOptions[] = {
    {"-default", TK_OPTION_STRING, offsetof(ButtonElement, defaultStateObj), "normal"},
    {"-relief", TK_OPTION_RELIEF, offsetof(ButtonElement, reliefObj), "flat"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* -default, in the order of its names here.  Not Ttk_ButtonDefaultState:
 * Tk 9 reordered that enum (active, disabled, normal). */
enum ButtonDefault { DEFAULT_NORMAL, DEFAULT_ACTIVE, DEFAULT_DISABLED };
static const char *const defaultStateNames[] = {"normal", "active", "disabled", NULL};

static int DefaultState(const ButtonElement *element) {
    int defaultState = DEFAULT_NORMAL;
    if (element->defaultStateObj != NULL &&
        Tcl_GetIndexFromObj(NULL, element->defaultStateObj, defaultStateNames, "", 0,
                            &defaultState) != TCL_OK) {
        defaultState = DEFAULT_NORMAL;
    }
    return defaultState;
}

bool LumoVex_ButtonSunken(const ButtonElement *element) {
    int relief = TK_RELIEF_FLAT;
    if (element->reliefObj != NULL) {
        Tk_GetReliefFromObj(NULL, element->reliefObj, &relief);
    }
    return relief == TK_RELIEF_SUNKEN;
}

/* The focus room is the focus element's; the border keeps the rest. */
static void ButtonBorderSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    const ButtonElement *element = (const ButtonElement *)s.record;
    *paddingPtr = LumoVex_ButtonChildPadding(
        LumoVex_GetButtonMetrics(s.widget), DefaultState(element) != DEFAULT_DISABLED,
        false, LumoVex_ButtonSunken(element));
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

/* What -default makes of the hidden button: whether it can become the
 * default and whether it is the default, which the theme reads. */
static void MirrorDefault(GtkWidget *button, int defaultState) {
    SetFlag(button, GTK_CAN_DEFAULT, defaultState != DEFAULT_DISABLED);
    SetFlag(button, GTK_HAS_DEFAULT, defaultState == DEFAULT_ACTIVE);
}

/* The button's look: the default flags, which the look's key reads off
 * the hidden button. */
static void DescribeButton(LumoVex_Paint &p) {
    MirrorDefault(p.widget, DefaultState((const ButtonElement *)p.record));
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
    int defaultState = DefaultState((const ButtonElement *)p.record);
    MirrorDefault(p.widget, defaultState);
    const LumoVex_ButtonMetrics *m = LumoVex_GetButtonMetrics(p.widget);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    GdkRectangle r = {0, 0, p.width, p.height};
    if (defaultState == DEFAULT_ACTIVE) {
        gtk_paint_box(style, p.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_IN, NULL, p.widget,
                      "buttondefault", r.x, r.y, r.width, r.height);
        Inset(r, m->defaultBorder);
    } else if (defaultState == DEFAULT_NORMAL) {
        Inset(r, m->defaultOutsideBorder);
    }
    LumoVex_PaintButtonFace(p, style, m, r,
                            LUMOVEX_FACE_FOCUS_LINE | LUMOVEX_FACE_DISPLACE_FOCUS |
                                LUMOVEX_FACE_SKIP_EMPTY);
}

static Ttk_ElementSpec ButtonBorderSpec =
    LUMOVEX_ELEMENT_SPEC(ButtonElement, LumoVex_ButtonElementOptions);

/* GtkButton keeps "focus-line-width" plus "focus-padding" round its child
 * whether or not it has focus; the border paints the indicator itself,
 * since where it lies depends on the default look and the thickness. */
static void ButtonFocusSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    const LumoVex_ButtonMetrics *m = LumoVex_GetButtonMetrics(s.widget);
    *paddingPtr = LumoVex_UniformMetricPadding(m->focusWidth + m->focusPad);
}

/* Columns: element, spec (null: no options), cache entry;
 * look: getter, paint step, describe step, preamble, state table, part;
 * size step, flags. */
static const LumoVex_ElementRow buttonRows[] = {
    {"Button.border", &ButtonBorderSpec, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetButton, PaintButton, DescribeButton, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,
      LumoVex_ButtonStates, NULL},
     ButtonBorderSize, 0},
    {"Button.focus", NULL, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetButton, NULL, NULL, 0, NULL, NULL}, ButtonFocusSize, 0},
    LUMOVEX_END_OF_TABLE
};

TTK_BEGIN_LAYOUT(ButtonLayout)
    TTK_GROUP("Button.border", TTK_FILL_BOTH,
        TTK_GROUP("Button.focus", TTK_FILL_BOTH,
            TTK_GROUP("Button.padding", TTK_FILL_BOTH,
                TTK_NODE("Button.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_Button(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TButton", ButtonLayout);
    return LumoVex_RegisterElementTable(interp, theme, cachePair, buttonRows);
}
