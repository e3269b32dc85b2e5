/*
 * lumoVex_PartTable.cpp --
 *   The registration loop and the generic draw and size procedures of the
 *   part tables (lumoVex_PartTable.h).
 */
#include "lumoVex_PartTable.h"

// Turns the rows of a part table into Ttk elements, and turns a row back into a back-end request
// whenever Ttk draws or sizes its element. Registration stores the row, its cache and the shared
// pointer as client data. The draw and size procedures read that data, and both build their
// request through LumoVex_RowRequest.
Ttk_ElementOptionSpec LumoVex_NoOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static Ttk_ElementSpec plainPartSpec = LUMOVEX_PART_SPEC(LumoVex_PlainRecord, LumoVex_NoOptions);

static void FreePartData(void *clientData) {
    ckfree(clientData);
}

// Keeps the address of each row, so the table must outlive the elements. A failure stops the loop
// but leaves earlier rows registered.
int LumoVex_RegisterPartTable(Tcl_Interp *interp, Ttk_Theme theme,
                              LumoVex_WidgetCache **cachePair, const LumoVex_PartRow *rows,
                              void *shared) {
    for (const LumoVex_PartRow *row = rows; row->name != NULL; row++) {
        LumoVex_PartData *data = (LumoVex_PartData *)ckalloc(sizeof(LumoVex_PartData));
        // LUMOVEX_CACHE_NONE is 2, past the end of a pair, so it is tested before indexing.
        data->cache = cachePair && row->cacheIndex != LUMOVEX_CACHE_NONE
                          ? cachePair[row->cacheIndex]
                          : NULL;
        data->row = row;
        data->shared = shared;
        // Comes before the element's registration, so the data is still freed if that fails.
        Ttk_RegisterCleanup(interp, data, FreePartData);
        Ttk_ElementSpec *spec = row->spec ? row->spec : &plainPartSpec;
        if (Ttk_RegisterElement(interp, theme, row->name, spec, data) == NULL) {
            return TCL_ERROR;
        }
    }
    return TCL_OK;
}

LumoVex_SeamRequest LumoVex_RowRequest(const LumoVex_PartRow *row, const void *record,
                                       Tk_Window tkwin, Ttk_State state, Ttk_Box box) {
    LumoVex_SeamRequest request = LumoVex_SeamRequestOf(row->part, state, box);
    // For example, "hgrip" uses the second entry and becomes Vertical, while "vgrip" keeps the
    // orientation LumoVex_SeamRequestOf gave.
    if (row->cacheIndex == LUMOVEX_CACHE_SECOND) {
        request.orient = LumoVex_Orient::Vertical;
    }
    // Runs last, so the record's options can override or add to what was set above.
    if (row->fill != NULL && record != NULL) {
        row->fill(record, tkwin, request);
    }
    return request;
}

void LumoVex_PartDraw(void *clientData, void *elementRecord, Tk_Window tkwin, Drawable d,
                      Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    LumoVex_SeamDraw(data->cache, LumoVex_RowRequest(data->row, elementRecord, tkwin, state, box), tkwin,
                     d);
}

/* Ttk asks for sizes in no state and over no box. */
void LumoVex_PartSize(void *clientData, void *elementRecord, Tk_Window tkwin, int *widthPtr,
                      int *heightPtr, Ttk_Padding *paddingPtr) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    Ttk_Box none = {0, 0, 0, 0};
    LumoVex_SeamSize(data->cache, LumoVex_RowRequest(data->row, elementRecord, tkwin, 0, none), tkwin,
                     widthPtr, heightPtr, paddingPtr);
}
