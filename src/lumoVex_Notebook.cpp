/*
 * lumoVex_Notebook.cpp --
 *   Notebook tab and page area: the tab open towards the page, on the
 *   side of the page the notebook's style puts its tabs.
 */
#include "lumoVex_AskWindow.h"
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstddef>

/* -current is true for the notebook's current tab: the library maps it
 * from the selected state, which Ttk applies before it sizes each tab. */
typedef struct {
    Tcl_Obj *currentObj;
} NotebookElement;

static Ttk_ElementOptionSpec NotebookTabElementOptions[] = {
    {"-current", TK_OPTION_BOOLEAN, offsetof(NotebookElement, currentObj), "0"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static int IsCurrentTab(const void *elementRecord) {
    int current = 0;
    Tcl_Obj *obj = ((const NotebookElement *)elementRecord)->currentObj;
    return obj != NULL && Tcl_GetBooleanFromObj(NULL, obj, &current) == TCL_OK && current;
}

/*
 * The side of the page a notebook's tabs are on, as its style's
 * -tabposition says (Ttk hands the tab element none of the notebook's
 * options): the library's TabSide answers n, s, e or w.
 */
static LumoVex_Side TabSide(Tk_Window tkwin) {
    Tcl_Obj *side = tkwin ? LumoVex_AskWindow(tkwin, "::ttk::theme::lumovex::priv::TabSide",
                                              Tk_PathName(tkwin))
                          : NULL;
    if (side == NULL) {
        return LumoVex_Side::Top;
    }
    LumoVex_Side answer;
    switch (Tcl_GetString(side)[0]) {
    case 's': answer = LumoVex_Side::Bottom; break;
    case 'e': answer = LumoVex_Side::Right; break;
    case 'w': answer = LumoVex_Side::Left; break;
    default: answer = LumoVex_Side::Top; break;
    }
    Tcl_DecrRefCount(side);
    return answer;
}

/* For the size, asked in no state: -current says the tab is the current
 * one, which stands out (selected) across the tab row. */
static void FillTab(const void *record, Tk_Window tkwin, LumoVex_SeamRequest &request) {
    request.gap = TabSide(tkwin);
    if (IsCurrentTab(record)) {
        request.state |= LUMOVEX_SEAM_SELECTED;
    }
}

/*
 * Ttk sizes each tab of a column by its own label and sticks it to the
 * page, where GtkNotebook makes every tab of the column as wide as the
 * widest: how far the column's outer edge lies beyond the tab's box, the
 * notebook's -padding and -tabmargins in from the window's side (the
 * library's TabColumnInset answers them).
 */
static int ColumnReach(Tk_Window tkwin, LumoVex_Side side, Ttk_Box box) {
    Tcl_Obj *answer = LumoVex_AskWindow(tkwin, "::ttk::theme::lumovex::priv::TabColumnInset",
                                        Tk_PathName(tkwin));
    int inset = 0;
    if (answer != NULL) {
        if (Tcl_GetIntFromObj(NULL, answer, &inset) != TCL_OK) {
            inset = 0;
        }
        Tcl_DecrRefCount(answer);
    }
    int reach = side == LumoVex_Side::Left ? box.x - inset
                                           : Tk_Width(tkwin) - inset - (box.x + box.width);
    return reach > 0 ? reach : 0;
}

/* Its own draw: the gap's side, in the Ttk state alone, and for a column
 * of tabs the reach of the column. */
static void NotebookTabElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                   Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    if (!LumoVex_SeamCanPaint(data->cache)) {
        return;
    }
    LumoVex_SeamRequest request = LumoVex_SeamRequestOf(data->row->part, state, box);
    request.gap = TabSide(tkwin);
    if (tkwin != NULL && (request.gap == LumoVex_Side::Left || request.gap == LumoVex_Side::Right)) {
        request.band = ColumnReach(tkwin, request.gap, box);
    }
    LumoVex_SeamDraw(data->cache, request, tkwin, d);
}

static Ttk_ElementSpec NotebookTabElementSpec = {
    TK_STYLE_VERSION_2, sizeof(NotebookElement), NotebookTabElementOptions,
    LumoVex_PartSize, NotebookTabElementDraw
};

/*
 * NOTE-notebook-header: GTK 3 draws a strip behind the tab row, the
 * notebook's header node with its own background and border, inside the
 * frame that goes round header and page together.  Ttk has no element for
 * the tab row, so the page's element asks for the header first: its box
 * is the page's grown to the window's edge on the tabs' side, and the band
 * is the tab row's thickness there.  A back end without a header part
 * paints nothing for it.
 */
static LumoVex_SeamRequest HeaderRequest(Tk_Window tkwin, Ttk_Box page, Ttk_State state) {
    LumoVex_Side side = TabSide(tkwin);
    Ttk_Box box = page;
    int band = 0;
    switch (side) {
    case LumoVex_Side::Bottom:
        band = Tk_Height(tkwin) - (page.y + page.height);
        box.height += band;
        break;
    case LumoVex_Side::Left:
        band = page.x;
        box.x = 0;
        box.width += band;
        break;
    case LumoVex_Side::Right:
        band = Tk_Width(tkwin) - (page.x + page.width);
        box.width += band;
        break;
    default:
        band = page.y;
        box.y = 0;
        box.height += band;
        break;
    }
    LumoVex_SeamRequest request = LumoVex_SeamRequestOf(LumoVex_Part::NotebookHeader, state, box);
    request.gap = side;
    request.band = band;
    return request;
}

/* Its own draw: the header behind the tab row (NOTE-notebook-header),
 * then the page. */
static void NotebookClientElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                      Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    if (!LumoVex_SeamCanPaint(data->cache)) {
        return;
    }
    LumoVex_SeamRequest header = HeaderRequest(tkwin, box, state);
    if (header.band > 0) {
        LumoVex_SeamDraw(data->cache, header, tkwin, d);
    }
    LumoVex_SeamDraw(data->cache, LumoVex_SeamRequestOf(data->row->part, state, box), tkwin, d);
}

static Ttk_ElementSpec NotebookClientElementSpec = {
    TK_STYLE_VERSION_2, sizeof(LumoVex_PlainRecord), LumoVex_NoOptions,
    LumoVex_PartSize, NotebookClientElementDraw
};

/* Columns: element, element procedures (null: the plain ones, no
 * options), cache entry, part, fill. */
static const LumoVex_PartRow notebookRows[] = {
    {"Notebook.tab", &NotebookTabElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::NotebookTab,
     FillTab},
    {"Notebook.client", &NotebookClientElementSpec, LUMOVEX_CACHE_FIRST,
     LumoVex_Part::NotebookPage, NULL},
    LUMOVEX_END_OF_PARTS
};

int LumoVex_Init_Notebook(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    return LumoVex_RegisterPartTable(interp, theme, cachePair, notebookRows);
}
