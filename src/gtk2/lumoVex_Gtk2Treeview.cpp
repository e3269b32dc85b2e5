/*
 * lumoVex_Gtk2Treeview.cpp --
 *   Tree views in GTK 2: the styles GTK resolves for a tree view, its
 *   column buttons and a notebook, which themes set apart from the
 *   window's with rules such as widget_class "*<GtkNotebook>" or
 *   "*.GtkTreeView.GtkButton" (read for the script library); a column
 *   header painted and sized as the button GTK makes for a tree view's
 *   column; the sunken frame a GtkScrolledWindow paints round a tree
 *   view; and a selected row as the tree view paints its cells.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* The style GTK's rc rules give a widget of `type` at `path`; GTK's
 * default style where none matches.  A "<GtkNotebook>" rule matches a
 * class only once GTK has made it, and made classes stay. */
static GtkStyle *StyleAtPath(GtkSettings *settings, const char *path, GType type) {
    g_type_class_unref(g_type_class_ref(type));
    GtkStyle *style = gtk_rc_get_style_by_paths(settings, path, path, type);
    return style ? style : gtk_widget_get_default_style();
}

static void PutColour(Tcl_Obj *dict, const char *key, const GdkColor &colour) {
    Tcl_DictObjPut(NULL, dict, Tcl_NewStringObj(key, -1),
                   Tcl_ObjPrintf("#%02x%02x%02x", colour.red >> 8, colour.green >> 8,
                                 colour.blue >> 8));
}

/* Clamped: a row as tall as a hostile theme asks would exceed what X can
 * make a pixmap of. */
static void PutMetric(Tcl_Obj *dict, const char *key, int value) {
    Tcl_DictObjPut(NULL, dict, Tcl_NewStringObj(key, -1), Tcl_NewIntObj(LumoVex_Metric(value)));
}

/*
 * The colour at the middle of the notebook's page as the theme paints it:
 * pixmap engines (Adwaita, Materia) lay an image over the page that has
 * nothing to do with bg[NORMAL], so the page is painted as the client
 * element paints it and its centre read back.  Over GDK's connection, which
 * painted it, so no copy ordering with Tk's is needed.  False when there is
 * no realised hidden window to paint with.
 */
static bool PaintedPageFill(LumoVex_WidgetCache *cache, GdkColor *fill) {
    GtkWidget *notebook = LumoVex_GetNotebook(cache);
    GtkWidget *window = cache ? cache->gtkWindow : NULL;
    if (notebook == NULL || notebook->style == NULL || window == NULL || window->window == NULL) {
        return false;
    }
    const int size = 48;
    GdkPixmap *pixmap = gdk_pixmap_new(window->window, size, size, -1);
    gdk_draw_rectangle(pixmap, notebook->style->bg_gc[GTK_STATE_NORMAL], TRUE, 0, 0, size, size);
    gtk_paint_box(notebook->style, pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, notebook,
                  "notebook", 0, 0, size, size);
    GdkPixbuf *pixel = gdk_pixbuf_get_from_drawable(NULL, pixmap, gtk_widget_get_colormap(window),
                                                    size / 2, size / 2, 0, 0, 1, 1);
    g_object_unref(pixmap);
    if (pixel == NULL) {
        return false;
    }
    const guchar *rgb = gdk_pixbuf_get_pixels(pixel);
    fill->red = rgb[0] * 257;
    fill->green = rgb[1] * 257;
    fill->blue = rgb[2] * 257;
    g_object_unref(pixel);
    return true;
}

/* ttk::theme::lumovex::priv::viewLook (see lumoVex_Treeview.cpp). */
int LumoVex_SeamViewLookCmd(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        Tcl_WrongNumArgs(interp, 1, objv, "");
        return TCL_ERROR;
    }
    GtkSettings *settings = LumoVex_GtkInitialised() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        return TCL_OK;
    }
    g_type_class_unref(g_type_class_ref(GTK_TYPE_WINDOW));
    g_type_class_unref(g_type_class_ref(GTK_TYPE_FIXED));
    GtkStyle *tree = StyleAtPath(settings, "GtkWindow.GtkFixed.GtkTreeView", GTK_TYPE_TREE_VIEW);
    GtkStyle *notebook = StyleAtPath(settings, "GtkWindow.GtkFixed.GtkNotebook", GTK_TYPE_NOTEBOOK);
    gint separator = 4, expander = 12, focusLine = 1;
    gtk_style_get(tree, GTK_TYPE_TREE_VIEW, "vertical-separator", &separator, "expander-size",
                  &expander, "focus-line-width", &focusLine, NULL);

    Tcl_Obj *look = Tcl_NewDictObj();
    PutColour(look, "base,SELECTED", tree->base[GTK_STATE_SELECTED]);
    PutColour(look, "text,SELECTED", tree->text[GTK_STATE_SELECTED]);
    PutColour(look, "base,ACTIVE", tree->base[GTK_STATE_ACTIVE]);
    PutColour(look, "text,ACTIVE", tree->text[GTK_STATE_ACTIVE]);
    GdkColor page = notebook->bg[GTK_STATE_NORMAL];
    LumoVex_WidgetCache **cachePair = (LumoVex_WidgetCache **)clientData;
    if (cachePair != NULL && cachePair[0] != NULL) {
        PaintedPageFill(cachePair[0], &page);
    }
    PutColour(look, "page", page);
    PutMetric(look, "vertical-separator", separator);
    PutMetric(look, "expander-size", expander);
    PutMetric(look, "focus-line-width", focusLine);
    PutMetric(look, "notebook-ythickness", notebook->ythickness);
    Tcl_SetObjResult(interp, look);
    return TCL_OK;
}

/* ---- field ---- */

/* GtkScrolledWindow insets its child by its own style's thickness when it
 * has a shadow, which themes set apart from a frame's (Clearlooks and
 * Greybird: 1 against 2).  1 without GTK, the parent theme's field
 * border. */
static Ttk_Padding FieldPadding(LumoVex_WidgetCache *cache) {
    GtkWidget *frame = LumoVex_SizingWidget(cache, LumoVex_GetFrame);
    GtkSettings *settings = frame ? gtk_widget_get_settings(frame) : NULL;
    if (settings == NULL) {
        return Ttk_UniformPadding(1);
    }
    return LumoVex_ThicknessPadding(StyleAtPath(settings, "GtkWindow.GtkFixed.GtkScrolledWindow",
                                                GTK_TYPE_SCROLLED_WINDOW));
}

static void FieldSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    *paddingPtr = FieldPadding(s.cache);
}

/* gtk_scrolled_window_expose paints its shadow in the widget's state with
 * detail "scrolled_window", over its parent's background (the corners of a
 * rounded frame, NOTE-FRESH-PIXMAP).  Engines that draw a one-pixel line in
 * a thickness of 2 (Clearlooks, Murrine) leave the ring inside it to the
 * base colour, which they fill only for a real scrolled window: it is laid
 * down inside the outer pixel first. */
static void PaintField(LumoVex_Paint &p) {
    GtkStyle *style = LumoVex_WidgetStyle(p);
    if (p.width > 2 && p.height > 2) {
        gdk_draw_rectangle(p.pixmap, style->base_gc[p.gtkState], TRUE, 1, 1, p.width - 2,
                           p.height - 2);
    }
    gtk_paint_shadow(style, p.pixmap, p.gtkState, GTK_SHADOW_IN, NULL, p.widget,
                     "scrolled_window", 0, 0, p.width, p.height);
}

/* ---- heading ---- */

/* A column header is sized as GTK sizes the column's button, which the
 * tree view's header is as tall as: the button's thickness, inner border
 * and the focus room it asks for whether or not it can take the focus.
 * It never becomes a default, so it keeps no default border. */
static void HeadingSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    *paddingPtr =
        LumoVex_ButtonChildPadding(LumoVex_GetButtonMetrics(s.widget), false, true, false);
}

/* gtk_button_expose: the "button" box over the whole button in the
 * header button's own style, state and shadow, over the tree view's
 * background (NOTE-FRESH-PIXMAP).  A header shows no focus line: GTK
 * gives the focus to a header only while the user moves it with the
 * keyboard, which Ttk has no way to do. */
static void PaintTreeheading(LumoVex_Paint &p) {
    GdkRectangle r = {0, 0, p.width, p.height};
    LumoVex_PaintButtonFace(p, LumoVex_WidgetStyle(p), LumoVex_GetButtonMetrics(p.widget), r, 0);
}

/* ---- row ---- */

/*
 * gtk_tree_view_bin_expose paints each cell's background with a flat box
 * in the SELECTED state and the "cell_even" or "cell_odd" detail over the
 * tree's bin window, whose background is the base colour; engines draw
 * the selection as a gradient or a rounded box (Clearlooks, Murrine), in
 * base[SELECTED] while the tree view has the focus and base[ACTIVE]
 * otherwise, which the mirrored focus tells them.  Ttk cannot say a row's
 * parity, and no engine here tells the two apart unruled: "cell_even".
 */
static void PaintRow(LumoVex_Paint &p) {
    GtkStyle *style = LumoVex_WidgetStyle(p);
    gdk_draw_rectangle(p.pixmap, style->base_gc[GTK_STATE_NORMAL], TRUE, 0, 0, p.width,
                       p.height);
    gtk_paint_flat_box(style, p.pixmap, p.gtkState, GTK_SHADOW_NONE, NULL, p.widget,
                       "cell_even", 0, 0, p.width, p.height);
}

static bool SameColour(const GdkColor &colour, const unsigned short rgb[3]) {
    return (colour.red >> 8) == (rgb[0] >> 8) && (colour.green >> 8) == (rgb[1] >> 8) &&
           (colour.blue >> 8) == (rgb[2] >> 8);
}

/* Only a row in GTK's own selection colour for the focus it shows: a
 * colour the application chose (a tag, a style map of its own) stays the
 * flat fill the element laid down. */
static void DrawRow(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                    const LumoVex_SeamRequest &request, Tk_Window tkwin, Drawable drawable) {
    GtkWidget *tree = LumoVex_GetTreeView(cache);
    if (tree == NULL || tree->style == NULL || !(request.state & LUMOVEX_SEAM_SELECTED) ||
        (request.state & LUMOVEX_SEAM_DISABLED)) {
        return;
    }
    GtkStateType look = (request.state & LUMOVEX_SEAM_FOCUS) ? GTK_STATE_SELECTED
                                                              : GTK_STATE_ACTIVE;
    if (SameColour(tree->style->base[look], request.background)) {
        LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, row.look,
                             LumoVex_Gtk2BoxOf(request), NULL);
    }
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags, own draw. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2TreeviewParts[] = {
    {LumoVex_Part::TreeField,
     {LumoVex_GetFrame, PaintField, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL,
      LumoVex_WidgetStates, NULL},
     FieldSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    {LumoVex_Part::TreeHeader,
     {LumoVex_GetTreeHeader, PaintTreeheading, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL,
      LumoVex_ButtonStates, NULL},
     HeadingSize, 0},
    {LumoVex_Part::TreeRow,
     {LumoVex_GetTreeView, PaintRow, LumoVex_DescribeNothing, LUMOVEX_MIRROR_FOCUS,
      LumoVex_TreeRowStates, NULL},
     NULL, 0, DrawRow},
    LUMOVEX_GTK2_END_OF_PARTS
};
