/*
 * lumoVex_Treeview.cpp --
 *   What the library needs to give Ttk's tree views and notebook pages the
 *   desktop's look: the back end's view look for the script library;
 *   "Treeheading.border", a column header painted and sized as the
 *   desktop's tree view column buttons; "Treeview.field", the sunken
 *   frame round a tree view, filled with the tree's -fieldbackground; and
 *   "Treeitem.row", a row in its -background, selected rows as the
 *   desktop paints them where that colour is the desktop's selection.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstddef>

/*
 * ttk::theme::lumovex::priv::viewLook
 *   A dict: the tree view's selection colours with the focus (SELECTED)
 *   and without it (ACTIVE), the style properties its row height comes
 *   from, the notebook's page fill (bg[NORMAL] of the notebook's own
 *   style, which gtk_paint_box_gap fills the page with, unless the theme
 *   paints the page with an image of its own) and its style's ythickness
 *   (notebook-ythickness).  Empty without GTK.
 */

/* ---- field ---- */

typedef struct {
    Tcl_Obj *fieldbackgroundObj;
} TreeviewFieldElement;

static Ttk_ElementOptionSpec TreeviewFieldElementOptions[] = {
    {"-fieldbackground", TK_OPTION_BORDER, offsetof(TreeviewFieldElement, fieldbackgroundObj),
     "white"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The frame's inside is the tree's own: its -fieldbackground, laid down on
 * Tk's connection after the frame's copy, which the copy ordering puts
 * before it, inside the frame's padding. */
static void TreeviewFieldElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                     Drawable d, Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    if (LumoVex_SeamCanPaint(data->cache)) {
        LumoVex_SeamDraw(data->cache, LumoVex_SeamRequestOf(data->row->part, state, box), tkwin,
                         d);
    }
    TreeviewFieldElement *field = (TreeviewFieldElement *)elementRecord;
    Tk_3DBorder fill = Tk_Get3DBorderFromObj(tkwin, field->fieldbackgroundObj);
    int width = 0, height = 0;
    Ttk_Padding padding = Ttk_UniformPadding(1);
    Ttk_Box none = {0, 0, 0, 0};
    LumoVex_SeamSize(data->cache, LumoVex_SeamRequestOf(data->row->part, 0, none), tkwin, &width,
                     &height, &padding);
    Ttk_Box inside = Ttk_PadBox(box, padding);
    if (fill != NULL && inside.width > 0 && inside.height > 0) {
        Tk_Fill3DRectangle(tkwin, d, fill, inside.x, inside.y, inside.width, inside.height, 0,
                           TK_RELIEF_FLAT);
    }
}

static Ttk_ElementSpec TreeviewFieldElementSpec = {
    TK_STYLE_VERSION_2, sizeof(TreeviewFieldElement), TreeviewFieldElementOptions,
    LumoVex_PartSize, TreeviewFieldElementDraw
};

/* ---- row ---- */

typedef struct {
    Tcl_Obj *backgroundObj;
} TreeitemRowElement;

static Ttk_ElementOptionSpec TreeitemRowElementOptions[] = {
    {"-background", TK_OPTION_COLOR, offsetof(TreeitemRowElement, backgroundObj), "white"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The row's colour first, on Tk's connection as Ttk's own row element
 * lays it; over it a selected row's picture, which the back end paints
 * only where that colour is its own selection colour (the copy ordering
 * puts the copy after the fill). */
static void TreeitemRowElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                   Drawable d, Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    TreeitemRowElement *row = (TreeitemRowElement *)elementRecord;
    XColor *colour = Tk_GetColorFromObj(tkwin, row->backgroundObj);
    if (colour == NULL || box.width <= 0 || box.height <= 0) {
        return;
    }
    XFillRectangle(Tk_Display(tkwin), d, Tk_GCForColor(colour, d), box.x, box.y,
                   (unsigned)box.width, (unsigned)box.height);
    if ((state & TTK_STATE_SELECTED) && LumoVex_SeamCanPaint(data->cache)) {
        LumoVex_SeamRequest request = LumoVex_SeamRequestOf(data->row->part, state, box);
        request.background[0] = colour->red;
        request.background[1] = colour->green;
        request.background[2] = colour->blue;
        LumoVex_SeamDraw(data->cache, request, tkwin, d);
    }
}

static void TreeitemRowElementSize(void *, void *, Tk_Window, int *, int *, Ttk_Padding *) {
}

static Ttk_ElementSpec TreeitemRowElementSpec = {
    TK_STYLE_VERSION_2, sizeof(TreeitemRowElement), TreeitemRowElementOptions,
    TreeitemRowElementSize, TreeitemRowElementDraw
};

/* Columns: element, element procedures (null: the plain ones, no
 * options), cache entry, part, fill. */
static const LumoVex_PartRow treeviewRows[] = {
    {"Treeview.field", &TreeviewFieldElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::TreeField,
     NULL},
    {"Treeheading.border", NULL, LUMOVEX_CACHE_FIRST, LumoVex_Part::TreeHeader, NULL},
    {"Treeitem.row", &TreeitemRowElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::TreeRow, NULL},
    LUMOVEX_END_OF_PARTS
};

int LumoVex_Init_Treeview(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Tcl_CreateObjCommand(interp, "ttk::theme::lumovex::priv::viewLook", LumoVex_SeamViewLookCmd,
                         cachePair, NULL);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, treeviewRows);
}
