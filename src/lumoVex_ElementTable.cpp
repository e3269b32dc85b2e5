/*
 * lumoVex_ElementTable.cpp --
 *   The registration loop and the generic draw and size procedures of the
 *   element tables (lumoVex_ElementTable.h).
 */
#include "lumoVex_ElementTable.h"

// Turns table rows into Ttk elements. Registration gives each row client data of its own, which
// Ttk hands back to the draw and size procedures; they find the row through it and run its paint
// or size step. Rows are kept by pointer, not copied, so a table must outlive the elements
// registered from it.
Ttk_ElementSpec LumoVex_PlainElementSpec =
    LUMOVEX_ELEMENT_SPEC(LumoVex_PlainRecord, LumoVex_NoOptions);

static void FreeElementData(void *clientData) {
    ckfree(clientData);
}

int LumoVex_RegisterElementTable(Tcl_Interp *interp, Ttk_Theme theme,
                                 LumoVex_WidgetCache **cachePair,
                                 const LumoVex_ElementRow *rows, void *shared) {
    for (const LumoVex_ElementRow *row = rows; row->name != NULL; row++) {
        LumoVex_ElementData *data = (LumoVex_ElementData *)ckalloc(sizeof(LumoVex_ElementData));
        data->cache = cachePair && row->cacheIndex != LUMOVEX_CACHE_NONE
                          ? cachePair[row->cacheIndex]
                          : NULL;
        data->row = row;
        data->shared = shared;
        // Ttk's cleanup owns the data before the element is registered, so the error return below
        // has nothing to free; rows registered before a failing one stay registered.
        Ttk_RegisterCleanup(interp, data, FreeElementData);
        Ttk_ElementSpec *spec = row->spec ? row->spec : &LumoVex_PlainElementSpec;
        if (Ttk_RegisterElement(interp, theme, row->name, spec, data) == NULL) {
            return TCL_ERROR;
        }
    }
    return TCL_OK;
}

void LumoVex_DrawRow(const LumoVex_ElementData *data, const void *record, Tk_Window tkwin,
                     Drawable d, Ttk_Box box, Ttk_State state,
                     const LumoVex_FrameCopies *copies) {
    LumoVex_DrawElement(data->cache, tkwin, d, box, state, data->row->look, copies, record);
}

void LumoVex_ElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin, Drawable d,
                         Ttk_Box box, Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    // A row with no paint step draws nothing but can still take up room through its size step.
    if (data->row->look.paint != NULL) {
        LumoVex_DrawRow(data, elementRecord, tkwin, d, box, state);
    }
}

void LumoVex_ElementSize(void *clientData, void *elementRecord, Tk_Window tkwin,
                         int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    const LumoVex_ElementRow *row = data->row;
    if (row->size == NULL) {
        return;
    }
    GtkWidget *widget =
        row->look.getter ? LumoVex_SizingWidget(data->cache, row->look.getter) : NULL;
    // A row without a getter also arrives here with a null widget, so its size step runs only if
    // its flags hold LUMOVEX_SIZE_WITHOUT_GTK.
    if (widget == NULL && !(row->flags & LUMOVEX_SIZE_WITHOUT_GTK)) {
        return;
    }
    LumoVex_Sizing sizing = {data->cache, widget, row, elementRecord, tkwin};
    row->size(sizing, widthPtr, heightPtr, paddingPtr);
}
