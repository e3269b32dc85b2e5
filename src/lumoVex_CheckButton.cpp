/*
 * lumoVex_CheckButton.cpp --
 *   Check buttons: "Checkbutton.indicator", the GTK check box in the size
 *   the theme asks for; "Checkbutton.border", the plain window background
 *   keeping GTK's indicator spacing around the content; and the
 *   "TCheckbutton" layout.  Both paint with the hidden GtkCheckButton.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} CheckButtonElement;

static Ttk_ElementOptionSpec CheckButtonIndicatorElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec CheckButtonBorderElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* ---- indicator ---- */

static void CheckButtonIndicatorElementGeometry(void *clientData, void *, Tk_Window,
                                                int *widthPtr, int *heightPtr,
                                                Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorGeometry(clientData, LumoVex_GetCheckButton, widthPtr, heightPtr, paddingPtr);
}

static void PaintCheckIndicator(LumoVex_Paint &p) {
    LumoVex_RequestSize(p.widget, p.width, p.height);
    LumoVex_MirrorFocus(p.widget, p.state);
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS);
    gtk_paint_check(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                    "checkbutton", 0, 0, p.width, p.height);
}

static void CheckButtonIndicatorElementDraw(void *clientData, void *, Tk_Window tkwin,
                                            Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetCheckButton,
                        PaintCheckIndicator, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec CheckButtonIndicatorElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(CheckButtonElement),
    CheckButtonIndicatorElementOptions,
    CheckButtonIndicatorElementGeometry,
    CheckButtonIndicatorElementDraw
};

/* ---- border ---- */

static void CheckButtonBorderElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                             Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorSpacing(clientData, LumoVex_GetCheckButton, paddingPtr);
}

static void CheckButtonBorderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                         Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetCheckButton,
                        LumoVex_PaintNormalBackground, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec CheckButtonBorderElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(CheckButtonElement),
    CheckButtonBorderElementOptions,
    CheckButtonBorderElementGeometry,
    CheckButtonBorderElementDraw
};

TTK_BEGIN_LAYOUT(CheckbuttonLayout)
    TTK_GROUP("Checkbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Checkbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Checkbutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Checkbutton.focus", TTK_PACK_LEFT | TTK_STICK_W,
                TTK_NODE("Checkbutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_CheckButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                             Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Checkbutton.border", &CheckButtonBorderElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Checkbutton.indicator",
                        &CheckButtonIndicatorElementSpec, LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TCheckbutton", CheckbuttonLayout);
    return TCL_OK;
}
