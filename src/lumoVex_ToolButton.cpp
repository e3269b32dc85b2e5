/*
 * lumoVex_ToolButton.cpp --
 *   Tool-bar buttons: "Toolbutton.border", a GTK button box painted by the
 *   hidden (empty) GtkToolbar, whose own size request is the element's
 *   minimum size; and the "TToolbutton" layout, which has no focus ring.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

#include <cstddef>

/* -default is stored by Ttk and never read: a tool button never becomes
 * the default button. */
typedef struct {
    Tcl_Obj *defaultStateObj;
} ToolButtonElement;

static Ttk_ElementOptionSpec ToolButtonElementOptions[] = {
    {"-default", TK_OPTION_STRING, offsetof(ToolButtonElement, defaultStateObj), "normal"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static void ToolButtonElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                      int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *toolbar = LumoVex_SizingWidget(clientData, LumoVex_GetToolButton);
    if (toolbar == NULL) {
        return;
    }
    GtkRequisition requisition;
    gtk_widget_size_request(toolbar, &requisition);
    *widthPtr = LumoVex_Metric(requisition.width);
    *heightPtr = LumoVex_Metric(requisition.height);
    *paddingPtr = Ttk_UniformPadding(3);
}

/* Every state gets the full box: how flat a tool button looks is the GTK
 * theme's answer to the state and shadow, nothing is skipped here. */
static void PaintToolButtonFace(LumoVex_Paint &p) {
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

static void ToolButtonElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                  Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetToolButton,
                        PaintToolButtonFace, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec ToolButtonElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(ToolButtonElement),
    ToolButtonElementOptions,
    ToolButtonElementGeometry,
    ToolButtonElementDraw
};

TTK_BEGIN_LAYOUT(ToolbuttonLayout)
    TTK_GROUP("Toolbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Toolbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Toolbutton.label", TTK_FILL_BOTH)))
TTK_END_LAYOUT

int LumoVex_Init_ToolButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Toolbutton.border", &ToolButtonElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TToolbutton", ToolbuttonLayout);
    return TCL_OK;
}
