/*
 * lumoVex_Gtk3Looks.cpp --
 *   GTK 3's looks kept on the X server (see lumoVex_Gtk3Looks.h).
 *
 *   GTK 3's CSS paints rounded corners, translucent fills and shadows that
 *   leave or blend with what lies beneath: Tk's background, drawn first
 *   onto the same drawable.  So a look is kept as a picture with alpha
 *   (ARGB32), painted over transparency, and composited OVER the drawable
 *   with RENDER, which gives what painting straight onto it gives (OVER is
 *   associative; only the rounding of blended edges may differ by a level
 *   or two).  Everything goes on Tk's connection, so the composite is
 *   ordered with Tk's own requests, the later copy of its buffer included.
 *
 *   NOTE-overhang: GTK 3 paints outside the margin box it is given: a
 *   negative margin grows the border box past it (Adwaita's scale slider
 *   has -9px), and box-shadows and outlines reach further (Adwaita's
 *   buttons cast a shadow a few pixels below).  A paint straight onto the
 *   drawable shows all that, so the picture holds the deepest negative
 *   margin of the part's nodes plus SHADOW_REACH pixels round the box.
 */
#include "lumoVex_Gtk3Looks.h"
#include "../../lumoVex_LookCache.h"

#include <X11/extensions/Xrender.h>
#include <cairo-xlib-xrender.h>
#include <cairo-xlib.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace g3 = lumovex::gtk3;

/* Xlib's hook for a closing connection (Xlibint.h, which C++ cannot
 * include whole). */
extern "C" {
typedef int (*LumoVex_Gtk3CloseDisplayProc)(Display *, XExtCodes *);
LumoVex_Gtk3CloseDisplayProc XESetCloseDisplay(Display *, int, LumoVex_Gtk3CloseDisplayProc);
}

namespace {

const int SHADOW_REACH = 4;

/* Tells kept looks of this back end from any other's. */
const char lookTag = 0;

/* What each Tk connection composites with: RENDER's ARGB32 format, or
 * none when the server has no RENDER (its looks are painted afresh). */
struct Connection {
    Display *display;
    XRenderPictFormat *argb;
};

std::vector<Connection> &Connections() {
    static std::vector<Connection> &connections = *new std::vector<Connection>;
    return connections;
}

int ConnectionClosed(Display *display, XExtCodes *) {
    LumoVex_LookCacheDisplayClosed(display);
    auto &connections = Connections();
    connections.erase(std::remove_if(connections.begin(), connections.end(),
                                     [=](const Connection &c) { return c.display == display; }),
                      connections.end());
    return 0;
}

void FreePicture(const LumoVex_KeptPicture *picture) {
    XRenderFreePicture(picture->tkDisplay, (Picture)picture->xid);
}

/*
 * A CSS provider put over the theme or taken off (setStyle -css, an
 * application's own) restyles every context without a settings change: a
 * context of the screen's, never used to paint, says so with its
 * "changed" signal, and the renderer builds its contexts afresh.  GTK signals a change only of a style it has computed,
 * so the watcher's is read again after each.
 */
void ReadStyle(GtkStyleContext *context) {
    GdkRGBA colour;
    gtk_style_context_get_color(context, gtk_style_context_get_state(context), &colour);
}

void CssChanged(GtkStyleContext *context, gpointer) {
    LumoVex_LookCacheChanged();
    /* The renderer's paths name the scroll bar steppers the CSS asks for. */
    g3::Invalidate();
    ReadStyle(context);
}

void WatchCss(void) {
    static GtkStyleContext *watcher = NULL;
    if (watcher != NULL || gdk_screen_get_default() == NULL) {
        return;
    }
    watcher = gtk_style_context_new();
    GtkWidgetPath *path = gtk_widget_path_new();
    gtk_widget_path_append_type(path, GTK_TYPE_WINDOW);
    gtk_style_context_set_path(watcher, path);
    gtk_widget_path_unref(path);
    gtk_style_context_set_screen(watcher, gdk_screen_get_default());
    g_signal_connect(watcher, "changed", G_CALLBACK(CssChanged), NULL);
    ReadStyle(watcher);
}

/* A server without 32-bit pixmaps would refuse the pictures with an X
 * error, which ends a Tk application. */
bool HasPixmapDepth32(Display *display) {
    int count = 0;
    XPixmapFormatValues *formats = XListPixmapFormats(display, &count);
    bool found = false;
    for (int i = 0; i < count; i++) {
        found = found || formats[i].depth == 32;
    }
    if (formats) {
        XFree(formats);
    }
    return found;
}

const Connection *ConnectionOf(Display *display) {
    for (const Connection &c : Connections()) {
        if (c.display == display) {
            return &c;
        }
    }
    int event, error;
    Connection connection = {display, NULL};
    if (XRenderQueryExtension(display, &event, &error) && HasPixmapDepth32(display)) {
        connection.argb = XRenderFindStandardFormat(display, PictStandardARGB32);
    }
    XExtCodes *codes = XAddExtension(display);
    if (codes == NULL) {
        return NULL;  /* untracked, its pictures could outlive it */
    }
    XESetCloseDisplay(display, codes->extension, ConnectionClosed);
    LumoVex_LookCacheFreesWith(FreePicture);
    WatchCss();
    Connections().push_back(connection);
    return &Connections().back();
}

/* A progress bar's fraction shows only as its trough's and progress's
 * .empty and .full classes; the bar's length is its box. */
double ValueThatShows(const g3::Request &request) {
    if (request.part != g3::Part::ProgressTrough && request.part != g3::Part::ProgressBar) {
        return 0.0;
    }
    return request.value <= 0.0 ? 0.0 : request.value >= 1.0 ? 1.0 : 0.5;
}

/* The look of a request: everything the renderer reads of it but the
 * box's place, which the picture does not depend on, and the target's
 * connection, screen and visual.  Zeroed first: looks compare as memory.
 * The kept picture's depth is RENDER's 32, whatever Tk's. */
void LookOf(const LumoVex_Gtk3Target &target, const g3::Request &request, LumoVex_Look *look) {
    memset(look, 0, sizeof(*look));
    look->paint = &lookTag;
    look->widget = target.visual;
    look->display = target.display;
    look->screen = target.screen;
    look->depth = 32;
    look->preamble = (unsigned)request.part;
    look->state = request.state;
    look->direction = (int)request.orient;
    look->side = (int)request.gap;
    look->toggle[0] = (int)request.shadow;
    look->toggle[1] = request.index;
    look->toggle[2] = request.count;
    look->values[0] = ValueThatShows(request);
    look->width = request.box.width;
    look->height = request.box.height;
    LumoVex_KeyClear(&look->described);
}

void PaintStraight(const LumoVex_Gtk3Target &target, const g3::Request &request) {
    g3::RenderToDrawable(target.display, target.drawable, target.visual, target.width,
                         target.height, request);
}

/* How far round its box the request may paint (NOTE-overhang); read on a
 * miss only, as the CSS lookups cost more than a composite. */
const int MAX_OVERHANG = 256;

int OverhangOf(const g3::Request &request) {
    int deepest = 0;
    for (int node = 0; node < 3; node++) {
        g3::Insets margin = g3::PartCss(request, node).margin;
        deepest = std::max({deepest, -margin.left, -margin.right, -margin.top, -margin.bottom});
    }
    /* A theme's margins may be anything: past this the picture would only
     * grow, never show more on a window. */
    return std::min(deepest, MAX_OVERHANG) + SHADOW_REACH;
}

/* The request painted over transparency into a new ARGB picture of
 * width x height, the box `overhang` pixels in from its corner; None when
 * the server refused. */
Picture PaintPicture(const LumoVex_Gtk3Target &target, const Connection &connection,
                     const g3::Request &request, int overhang, int width, int height) {
    Display *display = target.display;
    Pixmap pixmap = XCreatePixmap(display, target.drawable, width, height, 32);
    cairo_surface_t *surface = cairo_xlib_surface_create_with_xrender_format(
        display, pixmap, ScreenOfDisplay(display, target.screen), connection.argb, width,
        height);
    Picture picture = None;
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_t *cr = cairo_create(surface);
        /* A new pixmap holds whatever the server left in that memory. */
        cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        g3::Request inPicture = request;
        inPicture.box.x = overhang;
        inPicture.box.y = overhang;
        g3::Render(cr, inPicture);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        /* The picture holds the pixmap on the server once its name goes. */
        picture = XRenderCreatePicture(display, pixmap, connection.argb, 0, NULL);
    }
    cairo_surface_destroy(surface);
    XFreePixmap(display, pixmap);
    return picture;
}

/* The picture goes with its box `overhang` pixels in from its corner. */
void Composite(const LumoVex_Gtk3Target &target, XRenderPictFormat *format, Picture picture,
               const g3::Box &box, int overhang, int width, int height) {
    Picture onto = XRenderCreatePicture(target.display, target.drawable, format, 0, NULL);
    XRenderComposite(target.display, PictOpOver, picture, None, onto, 0, 0, 0, 0,
                     box.x - overhang, box.y - overhang, width, height);
    XRenderFreePicture(target.display, onto);
}

}  // namespace

void LumoVex_Gtk3PaintLook(const LumoVex_Gtk3Target &target, const g3::Request &request) {
    const Connection *connection = NULL;
    if (request.box.width > 0 && request.box.height > 0 &&
        LumoVex_LookCacheTakes(request.box.width, request.box.height)) {
        connection = ConnectionOf(target.display);
    }
    XRenderPictFormat *format = NULL;
    if (connection != NULL && connection->argb != NULL) {
        format = XRenderFindVisualFormat(target.display, target.visual);
    }
    if (format == NULL) {
        PaintStraight(target, request);
        return;
    }
    LumoVex_Look look;
    LookOf(target, request, &look);
    LumoVex_LookSlot slot;
    const LumoVex_KeptLook *kept = LumoVex_LookCacheFind(&look, &slot);
    if (kept != NULL) {
        const LumoVex_KeptPicture &picture = kept->pixmap;
        Composite(target, format, (Picture)picture.xid, request.box,
                  (picture.width - request.box.width) / 2, picture.width, picture.height);
        return;
    }
    int overhang = OverhangOf(request);
    int width = request.box.width + 2 * overhang;
    int height = request.box.height + 2 * overhang;
    Picture picture = None;
    if (LumoVex_LookCacheTakes(width, height)) {
        picture = PaintPicture(target, *connection, request, overhang, width, height);
    }
    if (picture == None) {
        PaintStraight(target, request);
        return;
    }
    Composite(target, format, picture, request.box, overhang, width, height);
    LumoVex_Look after;
    memset(&after, 0, sizeof(after));
    LumoVex_KeptPicture keep = {target.display, target.screen, (Pixmap)picture, width, height};
    LumoVex_LookCacheKeep(&slot, &look, &after, &keep);
}
