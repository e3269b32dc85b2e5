/*
 * lumoVex_Notebook.cpp --
 *   Notebook tab and page area, painted by the cache's hidden GtkNotebook:
 *   the tab as a GTK extension open towards the page, the page area as a
 *   raised notebook box.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Metrics.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_PartStates.h"
#include "gtk2/lumoVex_Widgets.h"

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

static int IsCurrentTab(void *elementRecord) {
    int current = 0;
    Tcl_Obj *obj = ((NotebookElement *)elementRecord)->currentObj;
    return obj != NULL && Tcl_GetBooleanFromObj(NULL, obj, &current) == TCL_OK && current;
}

/* ---- tab ---- */

/*
 * The side of the page a notebook's tabs are on, as its style's
 * -tabposition says (Ttk hands the tab element none of the notebook's
 * options): the library's TabSide answers n, s, e or w.  GtkNotebook opens
 * each tab on the side facing the page.
 */
static GtkPositionType TabGapSide(Tk_Window tkwin) {
    Tcl_Obj *side = tkwin ? LumoVex_AskWindow(tkwin, "::ttk::theme::lumovex::priv::TabSide",
                                              Tk_PathName(tkwin))
                          : NULL;
    if (side == NULL) {
        return GTK_POS_BOTTOM;
    }
    GtkPositionType gap;
    switch (Tcl_GetString(side)[0]) {
    case 's': gap = GTK_POS_TOP; break;
    case 'e': gap = GTK_POS_LEFT; break;
    case 'w': gap = GTK_POS_RIGHT; break;
    default: gap = GTK_POS_BOTTOM; break;
    }
    Tcl_DecrRefCount(side);
    return gap;
}

/*
 * GtkNotebook's tab as gtk_notebook_size_request and
 * gtk_notebook_page_allocate lay it out.  Along the tab row a tab takes
 * the label, the style's thickness, "tab-curvature", the focus line and the
 * tab border at each end, less "tab-overlap" (GTK allocates each tab that
 * much wider, over its neighbour, and advances by its request); the label
 * starts after the thickness, the focus line and the tab border.  Across
 * the row a tab that is not the current one takes the thickness and the
 * tab border on the side away from the page and the tab border on the side
 * facing it (NOTE-TAB-RAISE).  The focus line's room is the focus
 * element's.
 */
/*
 * NOTE-TAB-RAISE: GTK lowers every tab but the current one by the style's
 * thickness towards the page, so the current tab stands out by that much.
 * Ttk sizes each tab in its own state and sticks it to the page's side of
 * the tab row, so the current tab asks for the thickness more across the
 * row; its label, in GTK's allocation that much larger, lies centred in it
 * (GtkMisc rounds the half down towards the top or left).
 */
static void TabSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    GtkWidget *notebook = s.widget;
    Tk_Window tkwin = s.tkwin;
    void *elementRecord = s.record;
    if (notebook->style == NULL) {
        return;
    }
    gint curvature = 1, overlap = 2;
    gtk_widget_style_get(notebook, "tab-curvature", &curvature, "tab-overlap", &overlap, NULL);
    curvature = LumoVex_Metric(curvature);
    overlap = LumoVex_Metric(overlap);
    int hborder = LumoVex_Metric(GTK_NOTEBOOK(notebook)->tab_hborder);
    int vborder = LumoVex_Metric(GTK_NOTEBOOK(notebook)->tab_vborder);
    int xthickness = notebook->style->xthickness, ythickness = notebook->style->ythickness;
    int current = IsCurrentTab(elementRecord);
    /* The current tab's raise across the row, split round its label. */
    int xRaise = current ? xthickness : 0, yRaise = current ? ythickness : 0;
    int left = xRaise / 2, right = xRaise - left, top = yRaise / 2, bottom = yRaise - top;
    int rowStart = xthickness + hborder;
    int rowEnd = rowStart + 2 * curvature - overlap;
    int columnEnd = ythickness + curvature + vborder;
    switch (TabGapSide(tkwin)) {
    case GTK_POS_TOP: /* tabs below the page */
        *paddingPtr = LumoVex_MetricPadding(rowStart, vborder + top, rowEnd,
                                            ythickness + vborder + bottom);
        break;
    case GTK_POS_LEFT: /* tabs right of the page */
        *paddingPtr = LumoVex_MetricPadding(hborder + left, columnEnd,
                                            xthickness + hborder + right, columnEnd - overlap);
        break;
    case GTK_POS_RIGHT: /* tabs left of the page */
        *paddingPtr = LumoVex_MetricPadding(xthickness + hborder + left, columnEnd,
                                            hborder + right, columnEnd - overlap);
        break;
    default: /* tabs above the page */
        *paddingPtr = LumoVex_MetricPadding(rowStart, ythickness + vborder + top, rowEnd,
                                            vborder + bottom);
        break;
    }
}

/* What the tab's paint steps read, handed to them as the paint's record
 * by the tab's draw: the side of the gap, which Ttk does not hand it. */
typedef struct TabLook {
    GtkPositionType gap;
} TabLook;

/* Over the window's background, which a tab's rounded corners leave
 * (NOTE-FRESH-PIXMAP). */
static void PaintTab(LumoVex_Paint &p) {
    LumoVex_AllocateAroundBox(p);
    gtk_paint_extension(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL,
                        p.widget, "tab", 0, 0, p.width, p.height,
                        ((const TabLook *)p.record)->gap);
}

/* The tab's look: the gap's side, and its place in the window, which the
 * hidden notebook is allocated round. */
static void DescribeTab(LumoVex_Paint &p) {
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_GAP_SIDE, ((const TabLook *)p.record)->gap);
    LumoVex_DescribeWindowPlace(p);
}

/* A selected tab is painted longer towards the page by the page frame's
 * thickness, over the frame's edge: GTK leaves a gap in the frame where
 * the current tab joins its page. */
static Ttk_Box SelectedTabBox(Ttk_Box box, GtkPositionType gap, GtkStyle *style) {
    int x = style ? style->xthickness : 1, y = style ? style->ythickness : 1;
    switch (gap) {
    case GTK_POS_TOP: box.y -= y; box.height += y; break;
    case GTK_POS_LEFT: box.x -= x; box.width += x; break;
    case GTK_POS_RIGHT: box.width += x; break;
    default: box.height += y; break;
    }
    return box;
}

/* Its own draw: the gap's side and the selected tab's box. */
static void NotebookTabElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                   Ttk_Box box, Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    if (data->cache == NULL || !LumoVex_GtkInitialised()) {
        return;
    }
    TabLook look = {TabGapSide(tkwin)};
    if (state & TTK_STATE_SELECTED) {
        GtkWidget *notebook = LumoVex_GetNotebook(data->cache);
        box = SelectedTabBox(box, look.gap, notebook ? notebook->style : NULL);
    }
    LumoVex_DrawRow(data, &look, tkwin, d, box, state);
}

/* ---- client ---- */

/* GtkNotebook insets its page by its style's thickness; 4 without GTK. */
static void ClientSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    if (s.widget == NULL || s.widget->style == NULL) {
        *paddingPtr = Ttk_MakePadding(4, 4, 4, 4);
        return;
    }
    *paddingPtr = LumoVex_ThicknessPadding(s.widget->style);
}

/* Engines round the page's corners over the notebook's parent
 * (NOTE-FRESH-PIXMAP). */
static void PaintClient(LumoVex_Paint &p) {
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL,
                  p.widget, "notebook", 0, 0, p.width, p.height);
}

/* ---- the table ---- */

static Ttk_ElementSpec NotebookTabElementSpec = {
    TK_STYLE_VERSION_2, sizeof(NotebookElement), NotebookTabElementOptions,
    LumoVex_ElementSize, NotebookTabElementDraw
};

/* Columns: element, spec (null: no options), cache entry; look: getter,
 * paint step, describe step, preamble, state table, part; size step,
 * flags. */
static const LumoVex_ElementRow notebookRows[] = {
    {"Notebook.tab", &NotebookTabElementSpec, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetNotebook, PaintTab, DescribeTab, LUMOVEX_FILL_NORMAL, LumoVex_TabStates, NULL},
     TabSize, 0},
    {"Notebook.client", NULL, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetNotebook, PaintClient, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL, NULL, NULL},
     ClientSize, LUMOVEX_SIZE_WITHOUT_GTK},
    LUMOVEX_END_OF_TABLE
};

int LumoVex_Init_Notebook(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    return LumoVex_RegisterElementTable(interp, theme, cachePair, notebookRows);
}
