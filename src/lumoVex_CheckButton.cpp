/*
 * lumoVex_CheckButton.cpp --
 *   Check buttons: "Checkbutton.indicator", the GTK check box with the
 *   spacing GTK keeps round it; "Checkbutton.border", what GTK shows under
 *   the whole widget; "Checkbutton.focus", the focus line's room round the
 *   label and GTK's focus indicator in it; and the "TCheckbutton" layout.
 *   All paint with the hidden GtkCheckButton.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

// Builds the check button from three elements of one pattern: a geometry procedure asks a shared
// helper for room, and a draw procedure passes a constant look to LumoVex_DrawElement. Each look
// names LumoVex_GetCheckButton and a small paint function that calls a shared painter with the
// string "checkbutton". Registration gives the three elements the cache entry for index 0, which
// Ttk passes back as clientData, and the layout nests them round a padding and a label element.
typedef struct {
} CheckButtonElement;

static Ttk_ElementOptionSpec CheckButtonIndicatorElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec CheckButtonBorderElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec CheckButtonFocusElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* ---- indicator ---- */

static void CheckButtonIndicatorElementGeometry(void *clientData, void *, Tk_Window,
                                                int *widthPtr, int *heightPtr,
                                                Ttk_Padding *paddingPtr) {
    // The indicator has no children in the layout, so it reports a width and height as well; the
    // border and focus elements report padding alone.
    LumoVex_IndicatorGeometry(clientData, LumoVex_GetCheckButton, widthPtr, heightPtr, paddingPtr);
}

// A look holds a paint function of this one-argument form, so the string and the flag are fixed
// here.
static void PaintCheckIndicator(LumoVex_Paint &p) {
    LumoVex_PaintIndicator(p, "checkbutton", false);
}

static const LumoVex_ElementLook IndicatorLook = {
    LumoVex_GetCheckButton, PaintCheckIndicator, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_INDICATOR
};

static void CheckButtonIndicatorElementDraw(void *clientData, void *, Tk_Window tkwin,
                                            Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, IndicatorLook);
}

// Ttk holds on to this spec after registration, so it needs static storage.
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
    // Ttk adds this padding round the nested elements: 3 pixels on each side would make a 60 by 20
    // child need 66 by 26.
    LumoVex_ToggleBorderGeometry(clientData, LumoVex_GetCheckButton, paddingPtr);
}

static void PaintCheckBorder(LumoVex_Paint &p) {
    LumoVex_PaintToggleBorder(p, "checkbutton");
}

static const LumoVex_ElementLook BorderLook = {
    LumoVex_GetCheckButton, PaintCheckBorder, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, 0
};

static void CheckButtonBorderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                         Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, BorderLook);
}

static Ttk_ElementSpec CheckButtonBorderElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(CheckButtonElement),
    CheckButtonBorderElementOptions,
    CheckButtonBorderElementGeometry,
    CheckButtonBorderElementDraw
};

/* ---- focus ---- */

static void CheckButtonFocusElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                            Ttk_Padding *paddingPtr) {
    LumoVex_ToggleFocusGeometry(clientData, LumoVex_GetCheckButton, paddingPtr);
}

static void PaintCheckFocus(LumoVex_Paint &p) {
    LumoVex_PaintToggleFocus(p, "checkbutton");
}

static const LumoVex_ElementLook FocusLook = {
    LumoVex_GetCheckButton, PaintCheckFocus, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, 0
};

static void CheckButtonFocusElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                        Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, FocusLook);
}

static Ttk_ElementSpec CheckButtonFocusElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(CheckButtonElement),
    CheckButtonFocusElementOptions,
    CheckButtonFocusElementGeometry,
    CheckButtonFocusElementDraw
};

// Order matters: the indicator is packed first and takes the left edge, then the focus group takes
// the next piece. With TTK_STICK_W alone that group keeps its requested size and is centred
// vertically, so the focus room hugs the label: a group needing 18 pixels in a piece 30 high
// starts 6 pixels down instead of stretching.
TTK_BEGIN_LAYOUT(CheckbuttonLayout)
    TTK_GROUP("Checkbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Checkbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Checkbutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Checkbutton.focus", TTK_PACK_LEFT | TTK_STICK_W,
                TTK_NODE("Checkbutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_CheckButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                             Ttk_Theme theme) {
    // The layout finds its elements by these names, so a name changed here must change there too.
    Ttk_RegisterElement(interp, theme, "Checkbutton.border", &CheckButtonBorderElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Checkbutton.indicator",
                        &CheckButtonIndicatorElementSpec, LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Checkbutton.focus", &CheckButtonFocusElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TCheckbutton", CheckbuttonLayout);
    return TCL_OK;
}
