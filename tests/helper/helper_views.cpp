/*
 * helper_views.cpp -- references from real GTK tree views and notebooks:
 *   what a GtkTreeView shows for a selected row with and without the focus,
 *   how tall its rows are, its column header in each state, the frame a
 *   GtkScrolledWindow paints round it,
 *   and what a GtkNotebook shows on its page and on
 *   an unselected tab's label.
 */
#include "helper.h"

#include <cstring>

static void Settle(void) {
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 100 && gtk_events_pending(); i++) {
            gtk_main_iteration_do(FALSE);
        }
        gdk_window_process_all_updates();
    }
}

static Tcl_Obj *ColourWord(const GdkColor &colour) {
    return Tcl_ObjPrintf("#%02x%02x%02x", colour.red >> 8, colour.green >> 8, colour.blue >> 8);
}

/* The one pixel of a drawable at (x, y), as "#rrggbb". */
static Tcl_Obj *PixelAt(GdkDrawable *drawable, int x, int y) {
    Tcl_Obj *pixels = Helper_ReadGdkPixels(drawable, x, y, 1, 1);
    if (pixels == NULL) {
        return NULL;
    }
    Tcl_IncrRefCount(pixels);
    Tcl_Obj *word = NULL, *colour = NULL;
    if (Tcl_ListObjIndex(NULL, pixels, 0, &word) == TCL_OK && word != NULL) {
        colour = Tcl_ObjPrintf("#%s", Tcl_GetString(word));
    }
    Tcl_DecrRefCount(pixels);
    return colour;
}

/* The "width height" arguments of a reference command. */
static int SizeArguments(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[], int *width,
                         int *height) {
    if (objc != 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "width height");
        return TCL_ERROR;
    }
    if (Tcl_GetIntFromObj(interp, objv[1], width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[2], height) != TCL_OK) {
        return TCL_ERROR;
    }
    return TCL_OK;
}

/* An offscreen window never has the toplevel focus, so GTK would never
 * give its tree view the focus flag: it is set (or cleared) before each
 * expose instead, which is what the tree view reads to pick its selection
 * state. */
static gboolean HoldFocusFlag(GtkWidget *widget, GdkEventExpose *, gpointer focused) {
    if (focused) {
        GTK_WIDGET_SET_FLAGS(widget, GTK_HAS_FOCUS);
    } else {
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_HAS_FOCUS);
    }
    return FALSE;
}

/*
 * lumovextest::gtk_treeview focused width height
 *   A headerless GtkTreeView with one text column and two rows ("Row"),
 *   the first selected, in an offscreen window: a dict of rowheight (the
 *   first row's background area), selected (the pixel 3 px from the left at
 *   the middle of the selected row), unselected (likewise in the second row),
 *   selectedcolumn (the selected row's pixels 3 px from the left, top to
 *   bottom of its background area) and the tree view style's base and text
 *   colours of the selection state.
 */
static int TreeviewCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int focused, width, height;
    if (objc != 4) {
        Tcl_WrongNumArgs(interp, 1, objv, "focused width height");
        return TCL_ERROR;
    }
    if (Tcl_GetBooleanFromObj(interp, objv[1], &focused) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[2], &width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &height) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
    GtkTreeIter iter;
    for (int i = 0; i < 2; i++) {
        gtk_list_store_append(store, &iter);
        gtk_list_store_set(store, &iter, 0, "Row", -1);
    }
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), FALSE);
    gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "Column",
                                                gtk_cell_renderer_text_new(), "text", 0, NULL);
    GtkTreePath *first = gtk_tree_path_new_first();
    gtk_tree_selection_select_path(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), first);
    g_signal_connect(tree, "expose-event", G_CALLBACK(HoldFocusFlag), GINT_TO_POINTER(focused));

    GtkWidget *window = gtk_offscreen_window_new();
    gtk_widget_set_size_request(tree, width, height);
    gtk_container_add(GTK_CONTAINER(window), tree);
    gtk_widget_show_all(window);
    Settle();
    gtk_widget_queue_draw(tree);
    Settle();

    GdkRectangle row;
    gtk_tree_view_get_background_area(GTK_TREE_VIEW(tree), first, NULL, &row);
    gtk_tree_path_free(first);
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *selected = NULL, *unselected = NULL, *column = NULL;
    if (pixmap != NULL) {
        int x = tree->allocation.x + 3, y = tree->allocation.y + row.y + row.height / 2;
        selected = PixelAt(pixmap, x, y);
        unselected = PixelAt(pixmap, x, y + row.height);
        column = Helper_ReadGdkPixels(pixmap, x, tree->allocation.y + row.y, 1, row.height);
    }
    GtkStateType state = focused ? GTK_STATE_SELECTED : GTK_STATE_ACTIVE;
    Tcl_Obj *result = Tcl_NewDictObj();
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("rowheight", -1), Tcl_NewIntObj(row.height));
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("base", -1), ColourWord(tree->style->base[state]));
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("text", -1), ColourWord(tree->style->text[state]));
    gtk_widget_destroy(window);
    if (selected == NULL || unselected == NULL || column == NULL) {
        Tcl_DecrRefCount(result);
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("selected", -1), selected);
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("unselected", -1), unselected);
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("selectedcolumn", -1), column);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/*
 * lumovextest::gtk_notebook width height
 *   A GtkNotebook of two pages (empty labels, which have no window of their
 *   own), tabs on top, the first current, in an offscreen window: a dict of
 *   page (the pixel at the page's centre) and tabfg (the colour GTK gives
 *   the second, unselected tab's label in the state it puts it in).
 */
static int NotebookCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int width, height;
    if (SizeArguments(interp, objc, objv, &width, &height) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *notebook = gtk_notebook_new();
    GtkWidget *pages[2];
    for (GtkWidget *&page : pages) {
        page = gtk_label_new("");
        gtk_notebook_append_page(GTK_NOTEBOOK(notebook), page, gtk_label_new("Tab"));
    }
    GtkWidget *window = gtk_offscreen_window_new();
    gtk_widget_set_size_request(notebook, width, height);
    gtk_container_add(GTK_CONTAINER(window), notebook);
    gtk_widget_show_all(window);
    gtk_notebook_set_current_page(GTK_NOTEBOOK(notebook), 0);
    Settle();

    GtkWidget *label = gtk_notebook_get_tab_label(GTK_NOTEBOOK(notebook), pages[1]);
    GtkAllocation page = pages[0]->allocation;
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *fill = pixmap ? PixelAt(pixmap, page.x + page.width / 2, page.y + page.height / 2)
                           : NULL;
    Tcl_Obj *result = Tcl_NewDictObj();
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("tabfg", -1),
                   ColourWord(label->style->fg[GTK_WIDGET_STATE(label)]));
    gtk_widget_destroy(window);
    if (fill == NULL) {
        Tcl_DecrRefCount(result);
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("page", -1), fill);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/*
 * lumovextest::gtk_scrolled_tree width height
 *   An empty headerless GtkTreeView in a GtkScrolledWindow with a sunken
 *   shadow and no scroll bars, as width x height pixels.
 */
static int ScrolledTreeCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int width, height;
    if (SizeArguments(interp, objc, objv, &width, &height) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *scrolled = gtk_scrolled_window_new(NULL, NULL);
    gtk_scrolled_window_set_policy(GTK_SCROLLED_WINDOW(scrolled), GTK_POLICY_NEVER,
                                   GTK_POLICY_NEVER);
    gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(scrolled), GTK_SHADOW_IN);
    GtkWidget *tree = gtk_tree_view_new();
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), FALSE);
    gtk_container_add(GTK_CONTAINER(scrolled), tree);
    Tcl_Obj *pixels = Helper_RenderOffscreen(scrolled, width, height);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, pixels);
    return TCL_OK;
}

/* Puts a column button in `state` as GtkButton itself does on the
 * pointer's crossing and press: its widget state, and for a press the
 * "depressed" flag that its expose paints the box sunk in for.  The
 * deprecated enter and pressed signals leave a column's button as it is,
 * so the fields are set directly.  Insensitive is the tree view's. */
static bool PutHeaderInState(GtkWidget *tree, GtkWidget *button, const char *state) {
    if (strcmp(state, "normal") == 0) {
        return true;
    }
    if (strcmp(state, "insensitive") == 0) {
        gtk_widget_set_sensitive(tree, FALSE);
        return true;
    }
    if (strcmp(state, "prelight") == 0) {
        gtk_widget_set_state(button, GTK_STATE_PRELIGHT);
        return true;
    }
    if (strcmp(state, "active") == 0) {
        GTK_BUTTON(button)->depressed = TRUE;
        gtk_widget_set_state(button, GTK_STATE_ACTIVE);
        return true;
    }
    return false;
}

/* The tree view's internal children are its column buttons. */
static void FirstButton(GtkWidget *child, gpointer found) {
    GtkWidget **button = (GtkWidget **)found;
    if (*button == NULL && GTK_IS_BUTTON(child)) {
        *button = child;
    }
}

/* The title label GTK packs inside a column's button. */
static GtkWidget *LabelInside(GtkWidget *widget) {
    if (GTK_IS_LABEL(widget)) {
        return widget;
    }
    GtkWidget *label = NULL;
    if (GTK_IS_CONTAINER(widget)) {
        GList *children = gtk_container_get_children(GTK_CONTAINER(widget));
        for (GList *l = children; l != NULL && label == NULL; l = l->next) {
            label = LabelInside(GTK_WIDGET(l->data));
        }
        g_list_free(children);
    }
    return label;
}

/*
 * lumovextest::gtk_tree_header state title width
 *   A GtkTreeView of one column titled `title`, its header shown, width
 *   pixels wide in an offscreen window, its column button put in `state`
 *   (normal, prelight, active or insensitive): a dict of height (the
 *   button's, which the header is as tall as), pixels (the button's
 *   pixels, row by row) and fg (the colour GTK gives the title label in
 *   the state it is in).
 */
static int TreeHeaderCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int width;
    if (objc != 4) {
        Tcl_WrongNumArgs(interp, 1, objv, "state title width");
        return TCL_ERROR;
    }
    if (Tcl_GetIntFromObj(interp, objv[3], &width) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
    GtkWidget *tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
    g_object_unref(store);
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), TRUE);
    GtkTreeViewColumn *column = gtk_tree_view_column_new_with_attributes(
        Tcl_GetString(objv[2]), gtk_cell_renderer_text_new(), "text", 0, NULL);
    gtk_tree_view_column_set_clickable(column, TRUE);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree), column);
    GtkWidget *window = gtk_offscreen_window_new();
    gtk_widget_set_size_request(tree, width, 60);
    gtk_container_add(GTK_CONTAINER(window), tree);
    gtk_widget_show_all(window);
    Settle();
    GtkWidget *button = NULL;
    gtk_container_forall(GTK_CONTAINER(tree), FirstButton, &button);
    if (button == NULL || !PutHeaderInState(tree, button, Tcl_GetString(objv[1]))) {
        gtk_widget_destroy(window);
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("no header button in state \"%s\"",
                                               Tcl_GetString(objv[1])));
        return TCL_ERROR;
    }
    gtk_widget_queue_draw(tree);
    Settle();
    GtkAllocation a = button->allocation;
    GtkWidget *label = LabelInside(button);
    Tcl_Obj *fg = label ? ColourWord(label->style->fg[GTK_WIDGET_STATE(label)]) : NULL;
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *pixels = pixmap ? Helper_ReadGdkPixels(pixmap, tree->allocation.x + a.x,
                                                    tree->allocation.y + a.y, a.width, a.height)
                             : NULL;
    gtk_widget_destroy(window);
    if (pixels == NULL || fg == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewDictObj();
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("height", -1), Tcl_NewIntObj(a.height));
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("fg", -1), fg);
    Tcl_DictObjPut(NULL, result, Tcl_NewStringObj("pixels", -1), pixels);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

void Helper_InitViews(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_scrolled_tree", ScrolledTreeCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_treeview", TreeviewCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_notebook", NotebookCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_tree_header", TreeHeaderCmd, NULL, NULL);
}
