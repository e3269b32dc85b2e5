/*
 * lumoVex_Button.cpp --
 *   The push button: "Button.border", a GTK button box painted by the
 *   hidden GtkButton, and the "TButton" layout that nests Ttk's focus ring,
 *   padding and label inside it.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

#include <cstddef>

/* Ttk fills -default, but every button is drawn and sized as one that can
 * never become the default: GTK's "buttondefault" frame is never asked for. */
typedef struct {
    Tcl_Obj *defaultStateObj;
} ButtonElement;

static Ttk_ElementOptionSpec ButtonElementOptions[] = {
    {"-default", TK_OPTION_STRING, offsetof(ButtonElement, defaultStateObj), "normal"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static void ButtonElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                  Ttk_Padding *paddingPtr) {
    if (LumoVex_SizingWidget(clientData, LumoVex_GetButton) != NULL) {
        *paddingPtr = Ttk_UniformPadding(3);
    }
}

/* The face is painted with the button's own style; the fill under it (it
 * shows where the theme rounds the box's corners) is the window's. */
static void PaintButtonFace(LumoVex_Paint &p) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS);
    LumoVex_MirrorFocus(p.widget, p.state);
    GTK_WIDGET_UNSET_FLAGS(p.widget, GTK_HAS_DEFAULT);
    LumoVex_FillBackground(p, gtkState);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                  "button", 0, 0, p.width, p.height);
}

static void ButtonElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                              Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetButton, PaintButtonFace,
                        NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec ButtonElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(ButtonElement),
    ButtonElementOptions,
    ButtonElementGeometry,
    ButtonElementDraw
};

TTK_BEGIN_LAYOUT(ButtonLayout)
    TTK_GROUP("Button.border", TTK_FILL_BOTH,
        TTK_GROUP("Button.focus", TTK_FILL_BOTH,
            TTK_GROUP("Button.padding", TTK_FILL_BOTH,
                TTK_NODE("Button.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_Button(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Button.border", &ButtonElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TButton", ButtonLayout);
    return TCL_OK;
}
