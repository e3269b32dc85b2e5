/*
 * lumoVex_CheckRadio.cpp --
 *   Check and radio buttons, one row of the table below each:
 *   "Checkbutton.indicator" and "Radiobutton.indicator", GTK's check box or
 *   radio dot with the spacing GTK keeps round it; ".border", what GTK
 *   shows under the whole widget; ".focus", the focus line's room round the
 *   label and GTK's focus indicator in it; and the "TCheckbutton" and
 *   "TRadiobutton" layouts.  Each paints with its own hidden widget, a
 *   GtkCheckButton or a GtkRadioButton: themes size and style radio
 *   indicators apart from check boxes.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Frame.h"
#include "lumoVex_Painters.h"
#include "lumoVex_States.h"
#include "lumoVex_Widgets.h"

typedef struct {
} ToggleElement;

static Ttk_ElementOptionSpec ToggleElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

enum { CHECK, RADIO };

typedef struct ToggleKind {
    const char *indicatorName;
    const char *borderName;
    const char *focusName;
    LumoVex_WidgetGetter *getter;
    bool paintsOption;   /* gtk_paint_option, else gtk_paint_check */
    const char *detail;
} ToggleKind;

static constexpr ToggleKind toggleKinds[] = {
    {"Checkbutton.indicator", "Checkbutton.border", "Checkbutton.focus",
     LumoVex_GetCheckButton, false, "checkbutton"},
    {"Radiobutton.indicator", "Radiobutton.border", "Radiobutton.focus",
     LumoVex_GetRadioButton, true, "radiobutton"},
};

/* ---- sizes ---- */

template <int K>
static void IndicatorGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                              int *heightPtr, Ttk_Padding *paddingPtr) {
    LumoVex_IndicatorGeometry(clientData, toggleKinds[K].getter, widthPtr, heightPtr,
                              paddingPtr);
}

template <int K>
static void BorderGeometry(void *clientData, void *, Tk_Window, int *, int *,
                           Ttk_Padding *paddingPtr) {
    LumoVex_ToggleBorderGeometry(clientData, toggleKinds[K].getter, paddingPtr);
}

template <int K>
static void FocusGeometry(void *clientData, void *, Tk_Window, int *, int *,
                          Ttk_Padding *paddingPtr) {
    LumoVex_ToggleFocusGeometry(clientData, toggleKinds[K].getter, paddingPtr);
}

/* ---- paint steps ---- */

template <int K>
static void PaintIndicator(LumoVex_Paint &p) {
    LumoVex_PaintIndicator(p, toggleKinds[K].detail, toggleKinds[K].paintsOption);
}

template <int K>
static void PaintBorder(LumoVex_Paint &p) {
    LumoVex_PaintToggleBorder(p, toggleKinds[K].detail);
}

template <int K>
static void PaintFocus(LumoVex_Paint &p) {
    LumoVex_PaintToggleFocus(p, toggleKinds[K].detail);
}

/* Each part paints its piece of the whole widget by where its box lies;
 * the indicator maps the state with the indicators' family. */
template <int K, LumoVex_PaintSteps *Paint, unsigned int Family>
static void ToggleDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                       Ttk_State state) {
    static constexpr LumoVex_ElementLook look = {
        toggleKinds[K].getter, Paint, LumoVex_DescribePlaceInWindow,
        LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, Family
    };
    LumoVex_DrawElement(clientData, tkwin, d, box, state, look);
}

/* ---- element specs, one set per row ---- */

#define TOGGLE_SPEC(geometry, draw)                                                        \
    {TK_STYLE_VERSION_2, sizeof(ToggleElement), ToggleElementOptions, geometry, draw}

static Ttk_ElementSpec indicatorSpecs[] = {
    TOGGLE_SPEC(IndicatorGeometry<CHECK>,
                (ToggleDraw<CHECK, PaintIndicator<CHECK>, LUMOVEX_SECTION_INDICATOR>)),
    TOGGLE_SPEC(IndicatorGeometry<RADIO>,
                (ToggleDraw<RADIO, PaintIndicator<RADIO>, LUMOVEX_SECTION_INDICATOR>)),
};
static Ttk_ElementSpec borderSpecs[] = {
    TOGGLE_SPEC(BorderGeometry<CHECK>, (ToggleDraw<CHECK, PaintBorder<CHECK>, 0>)),
    TOGGLE_SPEC(BorderGeometry<RADIO>, (ToggleDraw<RADIO, PaintBorder<RADIO>, 0>)),
};
static Ttk_ElementSpec focusSpecs[] = {
    TOGGLE_SPEC(FocusGeometry<CHECK>, (ToggleDraw<CHECK, PaintFocus<CHECK>, 0>)),
    TOGGLE_SPEC(FocusGeometry<RADIO>, (ToggleDraw<RADIO, PaintFocus<RADIO>, 0>)),
};
#undef TOGGLE_SPEC

/* The check button's label keeps to the west of its focus room; the radio
 * button's is placed by Ttk's default. */
TTK_BEGIN_LAYOUT(CheckbuttonLayout)
    TTK_GROUP("Checkbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Checkbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Checkbutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Checkbutton.focus", TTK_PACK_LEFT | TTK_STICK_W,
                TTK_NODE("Checkbutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(RadiobuttonLayout)
    TTK_GROUP("Radiobutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Radiobutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Radiobutton.indicator", TTK_PACK_LEFT)
            TTK_GROUP("Radiobutton.focus", TTK_PACK_LEFT,
                TTK_NODE("Radiobutton.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

static void RegisterToggle(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                           Ttk_Theme theme, int kind) {
    const ToggleKind &k = toggleKinds[kind];
    Ttk_RegisterElement(interp, theme, k.borderName, &borderSpecs[kind],
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, k.indicatorName, &indicatorSpecs[kind],
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, k.focusName, &focusSpecs[kind],
                        LumoVex_CacheEntry(cachePair, 0));
}

int LumoVex_Init_CheckButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                             Ttk_Theme theme) {
    RegisterToggle(interp, cachePair, theme, CHECK);
    Ttk_RegisterLayout(theme, "TCheckbutton", CheckbuttonLayout);
    return TCL_OK;
}

int LumoVex_Init_RadioButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                             Ttk_Theme theme) {
    RegisterToggle(interp, cachePair, theme, RADIO);
    Ttk_RegisterLayout(theme, "TRadiobutton", RadiobuttonLayout);
    return TCL_OK;
}
