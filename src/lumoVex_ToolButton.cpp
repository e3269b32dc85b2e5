/*
 * lumoVex_ToolButton.cpp --
 *   Tool-bar buttons: "Toolbutton.border", painted and sized as the
 *   desktop's tool-bar buttons (a toggle one for check and radio buttons in
 *   that style); and the "TToolbutton" layout, which has no focus ring.
 */
#include "lumoVex_ButtonElement.h"
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstring>

/* Check and radio buttons in the tool-button style are toggle tool
 * buttons. */
static bool IsToggle(Tk_Window tkwin) {
    const char *widgetClass = tkwin ? Tk_Class(tkwin) : NULL;
    return widgetClass != NULL && (strcmp(widgetClass, "TCheckbutton") == 0 ||
                                   strcmp(widgetClass, "TRadiobutton") == 0);
}

/* The part depends on the Tk window's class. */
static LumoVex_SeamRequest ToolButtonRequest(void *clientData, void *elementRecord,
                                             Tk_Window tkwin, Ttk_State state, Ttk_Box box) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    LumoVex_SeamRequest request = LumoVex_RowRequest(data->row, elementRecord, tkwin, state, box);
    if (IsToggle(tkwin)) {
        request.part = LumoVex_Part::ToolToggleButton;
    }
    return request;
}

/* -relief sunken moves only the label, as on a push button
 * (lumoVex_Button.cpp): the size reads it, the draw does not. */
static void ToolButtonElementGeometry(void *clientData, void *elementRecord, Tk_Window tkwin,
                                      int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr) {
    Ttk_Box none = {0, 0, 0, 0};
    LumoVex_SeamRequest request = ToolButtonRequest(clientData, elementRecord, tkwin, 0, none);
    request.sunken = LumoVex_ButtonSunken((const LumoVex_ButtonElement *)elementRecord);
    LumoVex_SeamSize(((const LumoVex_PartData *)clientData)->cache, request, tkwin, widthPtr,
                     heightPtr, paddingPtr);
}

static void ToolButtonElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                  Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_SeamDraw(((const LumoVex_PartData *)clientData)->cache,
                     ToolButtonRequest(clientData, elementRecord, tkwin, state, box), tkwin, d);
}

static Ttk_ElementSpec ToolButtonElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(LumoVex_ButtonElement),
    LumoVex_ButtonElementOptions,
    ToolButtonElementGeometry,
    ToolButtonElementDraw
};

static const LumoVex_PartRow toolButtonRows[] = {
    {"Toolbutton.border", &ToolButtonElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::ToolButton,
     NULL},
    LUMOVEX_END_OF_PARTS
};

TTK_BEGIN_LAYOUT(ToolbuttonLayout)
    TTK_GROUP("Toolbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Toolbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Toolbutton.label", TTK_FILL_BOTH)))
TTK_END_LAYOUT

int LumoVex_Init_ToolButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TToolbutton", ToolbuttonLayout);
    /* Tk 9's default theme puts a focus ring inside Toolbutton, which
     * GTK's tool buttons do not have. */
    Ttk_RegisterLayout(theme, "Toolbutton", ToolbuttonLayout);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, toolButtonRows);
}
