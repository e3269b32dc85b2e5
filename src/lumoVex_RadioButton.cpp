/*
 * lumoVex_RadioButton.cpp --
 *   Radio buttons: "Radiobutton.indicator", the GTK radio dot with the
 *   spacing GTK keeps round it; "Radiobutton.border", what GTK shows under
 *   the whole widget; "Radiobutton.focus", the focus line's room round the
 *   label and GTK's focus indicator in it; and the "TRadiobutton" layout.
 *   All paint with the hidden GtkRadioButton, a radio button of its own
 *   (themes size and style radio indicators apart from check boxes).
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

// Each of the three elements joins a geometry procedure and a draw procedure in a Ttk spec. Ttk
// calls the geometry procedure while sizing the widget and the draw procedure on redisplay. A draw
// hands its constant look to LumoVex_DrawElement, and the look names the hidden widget's getter,
// the paint step and the describe step. The init procedure registers the specs with one shared
// cache entry, then the layout that nests them. No drawing value is kept between calls here.
typedef struct {
} RadioButtonElement;

// The table holds only its terminator, so Ttk reads no options for this element, and its
// procedures leave the element record unnamed.
static Ttk_ElementOptionSpec RadioButtonIndicatorElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec RadioButtonBorderElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementOptionSpec RadioButtonFocusElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* ---- indicator ---- */

static void RadioButtonIndicatorElementGeometry(void *clientData, void *, Tk_Window,
                                                int *widthPtr, int *heightPtr,
                                                Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorGeometry(clientData, LumoVex_GetRadioButton, widthPtr, heightPtr, paddingPtr);
}

static void PaintRadioIndicator(LumoVex_Paint &p) {
    LumoVex_PaintIndicator(p, "radiobutton", true);
}

// The describe step tells the look's key where the element lies in its window. If the paint step
// comes to depend on another value, that value must be described too.
static const LumoVex_ElementLook IndicatorLook = {
    LumoVex_GetRadioButton, PaintRadioIndicator, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LUMOVEX_SECTION_INDICATOR
};

static void RadioButtonIndicatorElementDraw(void *clientData, void *, Tk_Window tkwin,
                                            Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, IndicatorLook);
}

// The record has no fields, but in C++ its sizeof is still 1, so the spec gives a nonzero record
// size.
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
    // Only the padding is handed on: the border asks for no size of its own and grows from what
    // the layout puts inside it.
    LumoVex_ToggleBorderGeometry(clientData, LumoVex_GetRadioButton, paddingPtr);
}

static void PaintRadioBorder(LumoVex_Paint &p) {
    LumoVex_PaintToggleBorder(p, "radiobutton");
}

static const LumoVex_ElementLook BorderLook = {
    LumoVex_GetRadioButton, PaintRadioBorder, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, 0
};

static void RadioButtonBorderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                         Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, BorderLook);
}

static Ttk_ElementSpec RadioButtonBorderElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(RadioButtonElement),
    RadioButtonBorderElementOptions,
    RadioButtonBorderElementGeometry,
    RadioButtonBorderElementDraw
};

/* ---- focus ---- */

static void RadioButtonFocusElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                            Ttk_Padding *paddingPtr) {
    // The label is this element's child in the layout, so this padding is what holds the label off
    // the focus line.
    LumoVex_ToggleFocusGeometry(clientData, LumoVex_GetRadioButton, paddingPtr);
}

static void PaintRadioFocus(LumoVex_Paint &p) {
    LumoVex_PaintToggleFocus(p, "radiobutton");
}

static const LumoVex_ElementLook FocusLook = {
    LumoVex_GetRadioButton, PaintRadioFocus, LumoVex_DescribePlaceInWindow,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, 0
};

static void RadioButtonFocusElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                        Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, FocusLook);
}

static Ttk_ElementSpec RadioButtonFocusElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(RadioButtonElement),
    RadioButtonFocusElementOptions,
    RadioButtonFocusElementGeometry,
    RadioButtonFocusElementDraw
};

// Ttk draws a parent before its children, so the border goes under everything else. Nodes packed
// left without stick flags keep their requested size, centred vertically: in a 100x30 inside, a
// 20x20 indicator lands at (0,5) and a 50x24 focus box at (20,3), so the focus hugs the label and
// 30 pixels stay free on the right.
TTK_BEGIN_LAYOUT(RadiobuttonLayout)
    TTK_GROUP("Radiobutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Radiobutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Radiobutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Radiobutton.focus", TTK_PACK_LEFT,
                TTK_NODE("Radiobutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_RadioButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                             Ttk_Theme theme) {
    // Radio buttons have no orientation, so all three elements take entry 0 of the pair. The names
    // must match those in the layout, since Ttk finds elements by name.
    Ttk_RegisterElement(interp, theme, "Radiobutton.border", &RadioButtonBorderElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Radiobutton.indicator",
                        &RadioButtonIndicatorElementSpec, LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Radiobutton.focus", &RadioButtonFocusElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TRadiobutton", RadiobuttonLayout);
    return TCL_OK;
}
