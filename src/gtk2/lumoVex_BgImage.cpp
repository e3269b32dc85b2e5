/*
 * lumoVex_BgImage.cpp --
 *   Theme background images: a gtkrc style's bg_pixmap[state], tiled where
 *   the background is filled, and its mean colour where only a colour can
 *   be given (Tk's classic widgets, ttk::style -background).
 */
#include "lumoVex_BgImage.h"

#include <cstdio>

GdkPixmap *LumoVex_BgImage(GtkStyle *style, GtkStateType state) {
    if (style == NULL || state < GTK_STATE_NORMAL || state > GTK_STATE_INSENSITIVE) {
        return NULL;
    }
    GdkPixmap *image = style->bg_pixmap[state];
    return image == (GdkPixmap *)GDK_PARENT_RELATIVE ? NULL : image;
}

bool LumoVex_StyleHasBgImage(GtkStyle *style) {
    for (int state = GTK_STATE_NORMAL; state <= GTK_STATE_INSENSITIVE; state++) {
        if (LumoVex_BgImage(style, (GtkStateType)state)) {
            return true;
        }
    }
    return false;
}

/*
 * Where the paint's pixmap lies in its toplevel.  GTK tiles a window's
 * bg_pixmap from the window's own origin, and the children of a GtkWindow
 * that have no window of their own show the toplevel's picture at their
 * place: a Ttk widget is such a child, whatever X windows Tk gives it.
 */
static void PlaceInToplevel(const LumoVex_Paint &paint, int *x, int *y) {
    Tk_Window top = paint.tkwin;
    while (top && !Tk_IsTopLevel(top) && Tk_Parent(top)) {
        top = Tk_Parent(top);
    }
    int widgetX = 0, widgetY = 0, topX = 0, topY = 0;
    Tk_GetRootCoords(paint.tkwin, &widgetX, &widgetY);
    Tk_GetRootCoords(top, &topX, &topY);
    *x = widgetX - topX + paint.box.x;
    *y = widgetY - topY + paint.box.y;
}

bool LumoVex_TileBgImage(const LumoVex_Paint &paint, GtkStateType state) {
    GdkPixmap *image = LumoVex_BgImage(paint.style, state);
    if (image == NULL || paint.pixmap == NULL || paint.tkwin == NULL) {
        return false;
    }
    int imageWidth = 0, imageHeight = 0;
    gdk_drawable_get_size(image, &imageWidth, &imageHeight);
    if (imageWidth <= 0 || imageHeight <= 0) {
        return false;
    }
    int x, y;
    PlaceInToplevel(paint, &x, &y);
    /* A GC of its own: the style's bg_gc is shared with every GTK paint,
     * and the tile's origin is this paint's alone. */
    GdkGC *gc = gdk_gc_new(paint.pixmap);
    gdk_gc_set_fill(gc, GDK_TILED);
    gdk_gc_set_tile(gc, image);
    gdk_gc_set_ts_origin(gc, -(x % imageWidth), -(y % imageHeight));
    gdk_draw_rectangle(paint.pixmap, gc, TRUE, 0, 0, paint.width, paint.height);
    g_object_unref(gc);
    return true;
}

/* The mean of the image's pixels, each channel rounded to the nearest. */
static bool MeanColour(GdkPixmap *image, GdkColormap *colormap, int rgb[3]) {
    int width = 0, height = 0;
    gdk_drawable_get_size(image, &width, &height);
    if (gdk_drawable_get_colormap(image) != NULL) {
        colormap = NULL;
    }
    GdkPixbuf *pixels = width > 0 && height > 0
        ? gdk_pixbuf_get_from_drawable(NULL, image, colormap, 0, 0, 0, 0, width, height)
        : NULL;
    if (pixels == NULL) {
        return false;
    }
    const guchar *row = gdk_pixbuf_get_pixels(pixels);
    int stride = gdk_pixbuf_get_rowstride(pixels);
    int step = gdk_pixbuf_get_n_channels(pixels);
    double sums[3] = {0, 0, 0};
    for (int y = 0; y < height; y++, row += stride) {
        for (int x = 0; x < width; x++) {
            for (int c = 0; c < 3; c++) {
                sums[c] += row[x * step + c];
            }
        }
    }
    g_object_unref(pixels);
    double count = (double)width * height;
    for (int c = 0; c < 3; c++) {
        rgb[c] = (int)(sums[c] / count + 0.5);
    }
    return true;
}

/*
 * ttk::theme::lumovex::priv::bgImageColour state: the mean colour of the
 * window style's background image for a GTK state name (NORMAL, ...), as
 * #rrggbb; empty when the style has no image for that state.
 */
int Lumovex_BgImageColour(ClientData clientData, Tcl_Interp *interp, int objc,
                          Tcl_Obj *const objv[]) {
    static const char *const states[] = {"NORMAL", "ACTIVE", "PRELIGHT", "SELECTED",
                                         "INSENSITIVE", NULL};
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "state");
        return TCL_ERROR;
    }
    int state;
    if (Tcl_GetIndexFromObj(interp, objv[1], states, "state", 0, &state) != TCL_OK) {
        return TCL_ERROR;
    }
    LumoVex_WidgetCache **cachePair = (LumoVex_WidgetCache **)clientData;
    GtkStyle *style = cachePair && cachePair[0] ? cachePair[0]->paintStyle : NULL;
    if (style == NULL) {
        Tcl_SetResult(interp, const_cast<char *>("GTK is not available in this interpreter"),
                      TCL_STATIC);
        Tcl_SetErrorCode(interp, "LUMOVEX", "GTK", "UNAVAILABLE", NULL);
        return TCL_ERROR;
    }
    GdkPixmap *image = LumoVex_BgImage(style, (GtkStateType)state);
    int rgb[3];
    if (image == NULL || !MeanColour(image, style->colormap, rgb)) {
        return TCL_OK;
    }
    char text[8];
    snprintf(text, sizeof(text), "#%02x%02x%02x", rgb[0], rgb[1], rgb[2]);
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
    return TCL_OK;
}
