/*
 * lumoVex_RadioButton.cpp --
 *   Radio buttons: "Radiobutton.indicator", the GTK radio dot in the size
 *   the theme asks for; "Radiobutton.border", the plain window background
 *   keeping GTK's indicator spacing around the content; and the
 *   "TRadiobutton" layout.  The dot is painted on the hidden GtkCheckButton
 *   that the check family shares (GTK's option painter needs no radio
 *   widget), so focus and size requests written by one family are seen by
 *   the other and are written afresh on every indicator draw.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} RadioButtonElement;

static Ttk_ElementOptionSpec RadioButtonIndicatorElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec RadioButtonBorderElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* ---- indicator ---- */

static void RadioButtonIndicatorElementGeometry(void *clientData, void *, Tk_Window,
                                                int *widthPtr, int *heightPtr,
                                                Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorGeometry(clientData, LumoVex_GetRadioButton, widthPtr, heightPtr, paddingPtr);
}

static void PaintRadioIndicator(LumoVex_Paint &p) {
    LumoVex_RequestSize(p.widget, p.width, p.height);
    LumoVex_MirrorFocus(p.widget, p.state);
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS);
    gtk_paint_option(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                     "radiobutton", 0, 0, p.width, p.height);
}

static void RadioButtonIndicatorElementDraw(void *clientData, void *, Tk_Window tkwin,
                                            Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetRadioButton,
                        PaintRadioIndicator, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec RadioButtonIndicatorElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(RadioButtonElement),
    RadioButtonIndicatorElementOptions,
    RadioButtonIndicatorElementGeometry,
    RadioButtonIndicatorElementDraw
};

/* ---- border ---- */

static void RadioButtonBorderElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                             Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorSpacing(clientData, LumoVex_GetRadioButton, paddingPtr);
}

static void RadioButtonBorderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                         Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetRadioButton,
                        LumoVex_PaintNormalBackground, NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec RadioButtonBorderElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(RadioButtonElement),
    RadioButtonBorderElementOptions,
    RadioButtonBorderElementGeometry,
    RadioButtonBorderElementDraw
};

TTK_BEGIN_LAYOUT(RadiobuttonLayout)
    TTK_GROUP("Radiobutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Radiobutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Radiobutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Radiobutton.focus", TTK_PACK_LEFT,
                TTK_NODE("Radiobutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_RadioButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                             Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Radiobutton.border", &RadioButtonBorderElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Radiobutton.indicator",
                        &RadioButtonIndicatorElementSpec, LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TRadiobutton", RadiobuttonLayout);
    return TCL_OK;
}
