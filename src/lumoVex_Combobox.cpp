/*
 * lumoVex_Combobox.cpp --
 *   Combobox field and drop-down arrow: the desktop's combo box, without
 *   an entry when read-only, with one when editable.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstddef>
#include <cstring>

/* The face the sizes measure: "button" for a read-only combobox, "entry"
 * for an editable one.  The library maps it from the readonly state, which
 * Ttk applies to style options before it asks an element's size. */
typedef struct {
    Tcl_Obj *faceObj;
} ComboboxElement;

static Ttk_ElementOptionSpec ComboboxElementOptions[] = {
    {"-face", TK_OPTION_STRING, offsetof(ComboboxElement, faceObj), "entry"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* For the size, asked in no state: the button face measures as a
 * read-only combobox. */
static void FillCombobox(const void *record, Tk_Window, LumoVex_SeamRequest &request) {
    Tcl_Obj *face = ((const ComboboxElement *)record)->faceObj;
    if (face != NULL && strcmp(Tcl_GetString(face), "button") == 0) {
        request.state |= LUMOVEX_SEAM_READONLY;
    }
}

/* The field's and the arrow's draw: in the Ttk state alone, which says
 * whether the combobox is read-only. */
static void ComboDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                      Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    LumoVex_SeamDraw(data->cache, LumoVex_SeamRequestOf(data->row->part, state, box), tkwin, d);
}

static Ttk_ElementSpec ComboboxElementSpec = {
    TK_STYLE_VERSION_2, sizeof(ComboboxElement), ComboboxElementOptions, LumoVex_PartSize,
    ComboDraw
};

/* Columns: element, spec, cache entry, part, fill. */
static const LumoVex_PartRow comboboxRows[] = {
    {"Combobox.field", &ComboboxElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::ComboboxEntry,
     FillCombobox},
    {"Combobox.downarrow", &ComboboxElementSpec, LUMOVEX_CACHE_FIRST,
     LumoVex_Part::ComboboxButton, FillCombobox},
    LUMOVEX_END_OF_PARTS
};

int LumoVex_Init_Combobox(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    return LumoVex_RegisterPartTable(interp, theme, cachePair, comboboxRows);
}
