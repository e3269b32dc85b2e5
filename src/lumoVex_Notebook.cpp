/*
 * lumoVex_Notebook.cpp --
 *   Notebook tab and page area, painted by the cache's hidden GtkNotebook:
 *   the tab as a GTK extension open at the bottom, the page area as a
 *   raised notebook box.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} NotebookElement;

static Ttk_ElementOptionSpec NotebookTabElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};
static Ttk_ElementOptionSpec NotebookClientElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* Rows painted below a tab's box: the extension's open side is drawn out
 * of the box so that a selected tab can reach one row into the page. */
static const int TAB_EXTRA_ROWS = 10;

/* ---- tab ---- */

static void NotebookTabElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                       Ttk_Padding *paddingPtr) {
    if (!LumoVex_GtkInitialised()) {
        return;
    }
    GtkWidget *notebook = LumoVex_GetNotebook((LumoVex_WidgetCache *)clientData);
    gint focusLineWidth = 1, tabCurvature = 1;
    if (notebook == NULL) {
        return;
    }
    gtk_widget_style_get(notebook, "focus-line-width", &focusLineWidth, "tab-curvature",
                         &tabCurvature, NULL);
    int border = LumoVex_Metric(tabCurvature) + LumoVex_Metric(focusLineWidth) +
                 GTK_NOTEBOOK(notebook)->tab_hborder;
    *paddingPtr = LumoVex_UniformMetricPadding(border);
}

/* A selected tab is painted and copied one row taller than its box, over
 * the page area's top edge, as GTK joins the current tab to its page (the
 * draw procedure asks the frame for that many rows). */
static void PaintTab(LumoVex_Paint &p) {
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_TABS);
    gtk_paint_extension(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget, "tab", 0, 0,
                        p.width, p.copyHeight, GTK_POS_BOTTOM);
}

static void NotebookTabElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                   Ttk_Box box, Ttk_State state) {
    int copyHeight = box.height + ((state & TTK_STATE_SELECTED) ? 1 : 0);
    LumoVex_FrameCopies copies = {TAB_EXTRA_ROWS, copyHeight, NULL, 0, 0, 0};
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetNotebook, PaintTab,
                        &copies, LumoVex_DescribeNothing);
}

/* ---- client ---- */

static void NotebookClientElementGeometry(void *, void *, Tk_Window, int *, int *,
                                          Ttk_Padding *paddingPtr) {
    *paddingPtr = Ttk_MakePadding(4, 4, 4, 4);
}

static void PaintClient(LumoVex_Paint &p) {
    /* Engines round the page's corners over the notebook's parent; a fresh
     * pixmap's content is undefined. */
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, p.widget,
                  "notebook", 0, 0, p.width, p.height);
}

static void NotebookClientElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                      Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetNotebook, PaintClient,
                        NULL, LumoVex_DescribeNothing);
}

/* ---- element specs ---- */

static Ttk_ElementSpec NotebookTabElementSpec = {
    TK_STYLE_VERSION_2, sizeof(NotebookElement), NotebookTabElementOptions,
    NotebookTabElementGeometry, NotebookTabElementDraw
};
static Ttk_ElementSpec NotebookClientElementSpec = {
    TK_STYLE_VERSION_2, sizeof(NotebookElement), NotebookClientElementOptions,
    NotebookClientElementGeometry, NotebookClientElementDraw
};

int LumoVex_Init_Notebook(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Notebook.tab", &NotebookTabElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterElement(interp, theme, "Notebook.client", &NotebookClientElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    return TCL_OK;
}
