/*
 * lumoVex_Gtk2Notebook.cpp --
 *   Notebook tab and page area in GTK 2, painted by the cache's hidden
 *   GtkNotebook: the tab as a GTK extension open towards the page, the
 *   page area as a raised notebook box.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

#include <algorithm>

/* ---- tab ---- */

/* GtkNotebook opens each tab on the side facing the page: the gap is
 * opposite the side of the page the tabs sit on. */
static GtkPositionType GapOf(const LumoVex_SeamRequest &request) {
    switch (request.gap) {
    case LumoVex_Side::Bottom: return GTK_POS_TOP;
    case LumoVex_Side::Right: return GTK_POS_LEFT;
    case LumoVex_Side::Left: return GTK_POS_RIGHT;
    default: return GTK_POS_BOTTOM;
    }
}

/*
 * GtkNotebook's tab as gtk_notebook_size_request and
 * gtk_notebook_page_allocate lay it out.  Along the tab row a tab takes
 * the label, the style's thickness, "tab-curvature", the focus line and the
 * tab border at each end, less "tab-overlap" (GTK allocates each tab that
 * much wider, over its neighbour, and advances by its request).  The label
 * is given the tab's allocation less the thickness, the focus line and the
 * tab border at each end, which is "tab-curvature" wider at each end than
 * it asks for, and lies centred in it: it starts after the thickness, the
 * tab border and the curvature, and the focus line.  Across
 * the row a tab that is not the current one takes the thickness and the
 * tab border on the side away from the page and the tab border on the side
 * facing it (NOTE-TAB-RAISE).  The focus line's room is the focus
 * element's.
 */
/* "tab-overlap", which may be negative: Greybird's -2 leaves gaps between
 * the tabs, GtkNotebook allocating each tab that much shorter than it
 * advances.  Held within the metrics' range either way. */
static int TabOverlap(GtkWidget *notebook) {
    gint overlap = 2;
    if (notebook != NULL) {
        gtk_widget_style_get(notebook, "tab-overlap", &overlap, NULL);
    }
    return std::max<int>(-LUMOVEX_MAX_METRIC, std::min<int>(overlap, LUMOVEX_MAX_METRIC));
}

/*
 * NOTE-TAB-RAISE: GTK lowers every tab but the current one by the style's
 * thickness towards the page, so the current tab stands out by that much.
 * Ttk sizes each tab in its own state and sticks it to the page's side of
 * the tab row, so the current tab asks for the thickness more across the
 * row; its label, in GTK's allocation that much larger, lies centred in it
 * (GtkMisc rounds the half down towards the top or left).
 */
static void TabSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    GtkWidget *notebook = s.widget;
    if (notebook->style == NULL) {
        return;
    }
    gint curvature = 1;
    gtk_widget_style_get(notebook, "tab-curvature", &curvature, NULL);
    curvature = LumoVex_Metric(curvature);
    int overlap = TabOverlap(notebook);
    int hborder = LumoVex_Metric(GTK_NOTEBOOK(notebook)->tab_hborder);
    int vborder = LumoVex_Metric(GTK_NOTEBOOK(notebook)->tab_vborder);
    int xthickness = notebook->style->xthickness, ythickness = notebook->style->ythickness;
    int current = (s.request->state & LUMOVEX_SEAM_SELECTED) != 0;
    /* The current tab's raise across the row, split round its label. */
    int xRaise = current ? xthickness : 0, yRaise = current ? ythickness : 0;
    int left = xRaise / 2, right = xRaise - left, top = yRaise / 2, bottom = yRaise - top;
    int rowStart = xthickness + hborder + curvature;
    int rowEnd = rowStart - overlap;
    int columnEnd = ythickness + curvature + vborder;
    switch (GapOf(*s.request)) {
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

/* Over the window's background, which a tab's rounded corners leave
 * (NOTE-FRESH-PIXMAP). */
static void PaintTab(LumoVex_Paint &p) {
    LumoVex_AllocateAroundBox(p);
    gtk_paint_extension(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL,
                        p.widget, "tab", 0, 0, p.width, p.height, GapOf(LumoVex_PaintRequest(p)));
}

/* The tab's look: the gap's side, and its place in the window, which the
 * hidden notebook is allocated round. */
static void DescribeTab(LumoVex_Paint &p) {
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_GAP_SIDE, GapOf(LumoVex_PaintRequest(p)));
    LumoVex_DescribeWindowPlace(p);
}

/*
 * The box GtkNotebook paints a tab in, from the box Ttk gives it.  Along
 * the row GTK allocates each tab "tab-overlap" longer than it advances, over
 * the next tab (Ttk draws the current tab last, as GTK does, so it stays on
 * top).  Across the row the current tab reaches over the page frame's
 * thickness, where GTK leaves a gap in the frame for it.  In a column
 * beside the page every tab is as wide as the column, from its outer edge
 * (the request's band beyond the box), a tab that is not the current one
 * lowered by the thickness towards the page.
 */
static Ttk_Box TabBox(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Ttk_Box box) {
    GtkWidget *notebook = LumoVex_GetNotebook(cache);
    GtkStyle *style = notebook ? notebook->style : NULL;
    int x = style ? style->xthickness : 1, y = style ? style->ythickness : 1;
    int overlap = TabOverlap(notebook);
    bool current = (request.state & LUMOVEX_SEAM_SELECTED) != 0;
    int reach = current ? request.band : std::max(0, request.band - x);
    switch (GapOf(request)) {
    case GTK_POS_TOP: /* tabs below the page */
        box.width += overlap;
        if (current) { box.y -= y; box.height += y; }
        break;
    case GTK_POS_LEFT: /* tabs right of the page */
        box.height += overlap;
        box.width += reach;
        if (current) { box.x -= x; box.width += x; }
        break;
    case GTK_POS_RIGHT: /* tabs left of the page */
        box.height += overlap;
        box.x -= reach;
        box.width += reach;
        if (current) { box.width += x; }
        break;
    default: /* tabs above the page */
        box.width += overlap;
        if (current) { box.height += y; }
        break;
    }
    return box;
}

static void DrawTab(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                    const LumoVex_SeamRequest &request, Tk_Window tkwin, Drawable drawable) {
    LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, row.look,
                         TabBox(cache, request, LumoVex_Gtk2BoxOf(request)), NULL);
}

/* ---- client ---- */

/* GtkNotebook insets its page by its style's thickness; 4 without GTK. */
static void ClientSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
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

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags, own draw. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2NotebookParts[] = {
    {LumoVex_Part::NotebookTab,
     {LumoVex_GetNotebook, PaintTab, DescribeTab, LUMOVEX_FILL_NORMAL, LumoVex_TabStates, NULL},
     TabSize, 0, DrawTab},
    {LumoVex_Part::NotebookPage,
     {LumoVex_GetNotebook, PaintClient, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL, NULL, NULL},
     ClientSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    LUMOVEX_GTK2_END_OF_PARTS
};
