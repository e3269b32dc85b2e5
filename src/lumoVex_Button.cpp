/*
 * lumoVex_Button.cpp --
 *   The push button: "Button.border", the back end's button face (with its
 *   default look and focus indicator), "Button.focus", the room the
 *   button keeps for its focus line, and the "TButton" layout that nests
 *   focus room, padding and label inside the border.
 */
#include "lumoVex_ButtonElement.h"
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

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

/* -default as the request's default bits ("normal" may become the
 * default, "active" is it, "disabled" neither). */
static void FillButton(const void *record, Tk_Window, LumoVex_SeamRequest &request) {
    int defaultState = DefaultState((const ButtonElement *)record);
    if (defaultState != DEFAULT_DISABLED) {
        request.state |= LUMOVEX_SEAM_CAN_DEFAULT;
    }
    if (defaultState == DEFAULT_ACTIVE) {
        request.state |= LUMOVEX_SEAM_DEFAULT;
    }
}

/* -relief moves only the label (GtkButton displaces its child while sunk
 * in, and paints the same face either way), so the size reads it, the
 * padding carrying the move, and the draw, which runs far more often,
 * does not parse it. */
static void ButtonBorderSize(void *clientData, void *elementRecord, Tk_Window tkwin,
                             int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    Ttk_Box none = {0, 0, 0, 0};
    LumoVex_SeamRequest request = LumoVex_RowRequest(data->row, elementRecord, tkwin, 0, none);
    request.sunken = LumoVex_ButtonSunken((const ButtonElement *)elementRecord);
    LumoVex_SeamSize(data->cache, request, tkwin, widthPtr, heightPtr, paddingPtr);
}

static Ttk_ElementSpec ButtonBorderSpec = {
    TK_STYLE_VERSION_2,
    sizeof(ButtonElement),
    LumoVex_ButtonElementOptions,
    ButtonBorderSize,
    LumoVex_PartDraw
};

/* Columns: element, element procedures (null: the plain ones, no
 * options), cache entry, part, how the record fills the request. */
static const LumoVex_PartRow buttonRows[] = {
    {"Button.border", &ButtonBorderSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::Button, FillButton},
    {"Button.focus", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::ButtonFocus, NULL},
    LUMOVEX_END_OF_PARTS
};

TTK_BEGIN_LAYOUT(ButtonLayout)
    TTK_GROUP("Button.border", TTK_FILL_BOTH,
        TTK_GROUP("Button.focus", TTK_FILL_BOTH,
            TTK_GROUP("Button.padding", TTK_FILL_BOTH,
                TTK_NODE("Button.label", TTK_FILL_BOTH))))
TTK_END_LAYOUT

int LumoVex_Init_Button(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TButton", ButtonLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, buttonRows);
}
