/*
 * lumoVex_Frame.cpp --
 *   The element drawing frame (see lumoVex_Frame.h): the checks, the paint
 *   record, a picture painted in one pixmap or in tiles, a look copied from
 *   or kept in the look cache, and the describe steps elements share.
 */
#include "lumoVex_Frame.h"
#include "lumoVex_BgImage.h"
#include "lumoVex_FrameLook.h"
#include "lumoVex_KeptPictures.h"
#include "lumoVex_LookCache.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_WithoutGtk.h"
#include "lumoVex_X11.h"
#include "lumoVex_X11Copy.h"

#include <algorithm>
#include <climits>
#include <cstring>

/*
 * X pixmaps are at most 32767 pixels a side, and GDK ends the whole process
 * on the error a refused pixmap brings; a pixmap larger than any screen can
 * also exhaust the server's memory.  An element larger than this is painted
 * in tiles of at most TILE_SIDE a side instead (PaintInTiles).
 */
static const int MAX_PIXMAP_SIDE = 16384;
static const double MAX_PIXMAP_AREA = 36.0e6;
static const int TILE_SIDE = 4096;

static bool FitsOnePixmap(int width, int height) {
    return width <= MAX_PIXMAP_SIDE && height <= MAX_PIXMAP_SIDE &&
           (double)width * height <= MAX_PIXMAP_AREA;
}

/* Copies what the tile at (tileX, tileY), tileWidth x tileHeight, holds of
 * the picture's top `rows` rows onto the drawable, the picture's top left
 * corner going to (dstX, dstY). */
static void CopyTileRows(const LumoVex_Paint &p, GdkDrawable *tile, int tileX, int tileY,
                         int tileWidth, int tileHeight, int rows, int dstX, int dstY) {
    int height = std::min(tileHeight, rows - tileY);
    if (height > 0) {
        LumoVex_TransferCopy(tile, p.tkwin, p.drawable, 0, 0, tileWidth, height, dstX + tileX,
                             dstY + tileY);
    }
}

/*
 * An offscreen GDK window of the tile's size holds the pixels; inside it a
 * child window as large as the whole picture, placed at minus the tile's
 * origin, is what the paint steps paint into.  GDK translates every paint
 * on the child (GC and cairo alike) into the offscreen window's pixmap and
 * clips it there, so an element paints its whole picture at (0, 0) as
 * always and each tile receives its own part of it.
 */
static GdkWindow *NewTileWindow(GdkWindow *like, GdkWindow *parent, int x, int y, int width,
                                int height) {
    GdkWindowAttr attributes;
    memset(&attributes, 0, sizeof(attributes));
    attributes.x = x;
    attributes.y = y;
    attributes.width = width;
    attributes.height = height;
    attributes.wclass = GDK_INPUT_OUTPUT;
    attributes.window_type = parent ? GDK_WINDOW_CHILD : GDK_WINDOW_OFFSCREEN;
    attributes.visual = gdk_drawable_get_visual(like);
    attributes.colormap = gdk_drawable_get_colormap(like);
    GdkWindow *root = gdk_screen_get_root_window(gdk_drawable_get_screen(like));
    GdkWindow *window = gdk_window_new(parent ? parent : root, &attributes,
                                       GDK_WA_X | GDK_WA_Y | GDK_WA_VISUAL | GDK_WA_COLORMAP);
    if (window) {
        /* No background: nothing of GDK's own clears the tile. */
        gdk_window_set_back_pixmap(window, NULL, FALSE);
        gdk_window_show(window);
    }
    return window;
}

/*
 * Every GC paint into an offscreen window queues a GDK_DAMAGE event on
 * GDK's display, each holding a reference on the window, and showing the
 * window and hiding its children put it on GDK's list of windows to
 * repaint, another reference.  A GTK main loop takes both off again; none
 * runs here, and Tcl's event loop drains GDK's queue only when X events
 * arrive, so every draw would leave its tile window, and with it a
 * tile-sized pixmap on the server, alive.  Damage events are for embedders,
 * and no one embeds these windows: the tile window's own are taken off
 * GDK's queue.  (GdkDisplay's queue fields are in GTK 2's public header;
 * GTK 2's layout no longer changes.)
 */
static void DropDamageEvents(GdkWindow *window) {
    GdkDisplay *display = gdk_drawable_get_display(window);
    GList *link = display->queued_events;
    while (link != NULL) {
        GList *next = link->next;
        GdkEvent *event = (GdkEvent *)link->data;
        if (event->type == GDK_DAMAGE && event->expose.window == window) {
            if (link->prev) {
                link->prev->next = link->next;
            } else {
                display->queued_events = link->next;
            }
            if (link->next) {
                link->next->prev = link->prev;
            } else {
                display->queued_tail = link->prev;
            }
            g_list_free_1(link);
            gdk_event_free(event);
        }
        link = next;
    }
}

/* Hidden first, the window has nothing left to repaint: processing its
 * updates only takes it off GDK's list.  Its last reference then goes,
 * and its pixmap with it. */
static void DestroyTileWindow(GdkWindow *tiles) {
    gdk_window_hide(tiles);
    gdk_window_process_updates(tiles, FALSE);
    DropDamageEvents(tiles);
    gdk_window_destroy(tiles);
}

/*
 * NOTE-FRESH-PIXMAP: a pixmap made for a draw holds whatever the server
 * left in that memory, and GTK's paints leave pixels to what lies under
 * them: rounded corners, the gaps round a trough, a tab or a slider, a
 * relief-none button's face, the parts an engine does not paint.  Under a
 * real widget that is its parent window's normal background, so that goes
 * down first (LUMOVEX_FILL_NORMAL).  Paint steps that show another state's
 * background, or another colour, lay down their own.
 */
static void RunPaintSteps(LumoVex_Paint &p, const LumoVex_ElementLook &look) {
    if ((look.preamble & LUMOVEX_MIRROR_FOCUS) && p.widget) {
        LumoVex_MirrorFocus(p.widget, p.state);
    }
    if (look.preamble & LUMOVEX_FILL_NORMAL) {
        LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    }
    look.paint(p);
}

static void PaintInTiles(LumoVex_Paint &p, GdkWindow *gdkWindow,
                         const LumoVex_ElementLook &look, const LumoVex_FrameCopies &copies) {
    int tileWidth = std::min(p.width, TILE_SIDE);
    int tileHeight = std::min(p.height, TILE_SIDE);
    GdkWindow *tiles = NewTileWindow(gdkWindow, NULL, 0, 0, tileWidth, tileHeight);
    GdkPixmap *pixels = tiles ? gdk_offscreen_window_get_pixmap(tiles) : NULL;
    if (pixels == NULL) {
        if (tiles) {
            DestroyTileWindow(tiles);
        }
        return;
    }
    int rows = std::max(p.copyHeight, copies.firstPaint ? copies.firstHeight : 0);
    for (int y = 0; y < rows; y += TILE_SIDE) {
        for (int x = 0; x < p.width; x += TILE_SIDE) {
            GdkWindow *canvas = NewTileWindow(gdkWindow, tiles, -x, -y, p.width, p.height);
            if (canvas == NULL) {
                continue;
            }
            int width = std::min(tileWidth, p.width - x);
            p.pixmap = canvas;
            if (copies.firstPaint) {
                copies.firstPaint(p);
                CopyTileRows(p, pixels, x, y, width, tileHeight, copies.firstHeight,
                             copies.firstX, copies.firstY);
            }
            RunPaintSteps(p, look);
            CopyTileRows(p, pixels, x, y, width, tileHeight, p.copyHeight, p.box.x, p.box.y);
            gdk_window_destroy(canvas);
        }
    }
    p.pixmap = NULL;
    DestroyTileWindow(tiles);
}

static void PaintInOnePixmap(LumoVex_Paint &p, GdkWindow *gdkWindow,
                             const LumoVex_ElementLook &look, const LumoVex_FrameCopies &copies) {
    p.pixmap = LumoVex_TransferBegin(gdkWindow, p.tkwin, p.width, p.height);
    if (p.pixmap == NULL) {
        return;
    }
    if (copies.firstPaint) {
        copies.firstPaint(p);
        if (copies.firstHeight > 0) {
            LumoVex_TransferCopy(p.pixmap, p.tkwin, p.drawable, 0, 0, p.width,
                                 copies.firstHeight, copies.firstX, copies.firstY);
        }
    }
    RunPaintSteps(p, look);
    LumoVex_TransferEnd(p.pixmap, p.tkwin, p.drawable, p.width, p.copyHeight, p.box.x, p.box.y);
}

/* A look not kept yet: painted as always, and kept in `slot` when the copy
 * ordering allows it. */
static void PaintAndKeep(LumoVex_Paint &p, GdkWindow *gdkWindow,
                         const LumoVex_ElementLook &element, const LumoVex_Look &look,
                         const LumoVex_LookSlot &slot) {
    p.pixmap = LumoVex_TransferBegin(gdkWindow, p.tkwin, p.width, p.height);
    if (p.pixmap == NULL) {
        return;
    }
    RunPaintSteps(p, element);
    /* A background image's picture depends on the box's place in its
     * toplevel, which no look's key holds. */
    if (LumoVex_StyleHasBgImage(p.style) ||
        (p.widget && LumoVex_StyleHasBgImage(p.widget->style))) {
        LumoVex_TransferEnd(p.pixmap, p.tkwin, p.drawable, p.width, p.copyHeight, p.box.x,
                            p.box.y);
        return;
    }
    LumoVex_KeptPixmap kept;
    if (LumoVex_TransferEndKeeping(p.pixmap, p.tkwin, p.drawable, p.width, p.copyHeight,
                                   p.box.x, p.box.y, &kept)) {
        LumoVex_Look after;
        LumoVex_LookAfterPaint(p, &after);
        LumoVex_KeptPicture picture = LumoVex_PictureOf(kept);
        LumoVex_LookCacheKeep(&slot, &look, &after, &picture);
    }
}

/* A look the cache may hold: its kept picture copied, with the hidden
 * widget left as that picture's paint left it, or painted and kept. */
static void DrawLook(LumoVex_Paint &p, GdkWindow *gdkWindow, const LumoVex_ElementLook &element,
                     const LumoVex_Look &look) {
    LumoVex_LookSlot slot;
    const LumoVex_KeptLook *kept = LumoVex_LookCacheFind(&look, &slot);
    if (kept == NULL) {
        PaintAndKeep(p, gdkWindow, element, look, slot);
        return;
    }
    LumoVex_KeptPixmap pixmap = LumoVex_PixmapOf(kept->pixmap);
    LumoVex_TransferCopyKept(&pixmap, p.tkwin, p.drawable, p.width, p.copyHeight, p.box.x,
                             p.box.y);
    LumoVex_LeaveAsKept(p, look, kept->after);
}

void LumoVex_DescribeNothing(LumoVex_Paint &) {
}

void LumoVex_DescribeRangeSlider(LumoVex_Paint &p) {
    LumoVex_PositionRange(p.widget, p.cache, p.tkwin, p.box);
    LumoVex_AllocateAroundBox(p);
}

void LumoVex_DescribeAroundBox(LumoVex_Paint &p) {
    LumoVex_AllocateAroundBox(p);
}

void LumoVex_DescribeWindowPlace(LumoVex_Paint &p) {
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BOX_X, p.box.x);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BOX_Y, p.box.y);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_WINDOW_WIDTH, p.tkwin ? Tk_Width(p.tkwin) : p.width);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_WINDOW_HEIGHT,
                   p.tkwin ? Tk_Height(p.tkwin) : p.height);
}

void LumoVex_DrawElement(void *clientData, Tk_Window tkwin, Drawable drawable, Ttk_Box box,
                         Ttk_State state, const LumoVex_ElementLook &element,
                         const LumoVex_FrameCopies *given, const void *record) {
    LumoVex_WidgetCache *cache = (LumoVex_WidgetCache *)clientData;
    if (LumoVex_X11GdkLost()) {
        /* GTK cannot paint again: the parent theme's elements take over
         * when the interpreter is next idle and every widget redraws. */
        LumoVex_DrawWithoutGtk(cache ? cache->interp : NULL);
        return;
    }
    if (!LumoVex_GtkInitialised() || cache == NULL || tkwin == NULL) {
        return;
    }
    if (cache->gtkWindow == NULL || cache->gtkWindow->window == NULL) {
        return;
    }
    if (cache->paintStyle == NULL || box.width <= 0 || box.height <= 0) {
        return;
    }
    LumoVex_FrameCopies copies = {0, 0, NULL, 0, 0, 0};
    if (given) {
        copies = *given;
    }
    if (copies.extraHeight < 0 || box.height > INT_MAX - copies.extraHeight) {
        return;
    }
    GdkWindow *gdkWindow = cache->gtkWindow->window;

    LumoVex_Paint p;
    p.cache = cache;
    p.tkwin = tkwin;
    p.drawable = drawable;
    p.box = box;
    p.state = state;
    p.width = box.width;
    p.height = box.height + copies.extraHeight;
    p.copyHeight = copies.copyHeight > 0 ? std::min(copies.copyHeight, p.height) : box.height;
    copies.firstHeight = std::max(0, std::min(copies.firstHeight, p.height));
    p.widget = NULL;
    p.pixmap = NULL;
    p.style = cache->paintStyle;
    p.gtkState = GTK_STATE_NORMAL;
    p.gtkShadow = GTK_SHADOW_NONE;
    if (element.states != NULL) {
        LumoVex_PartState(element.states, state, p.gtkState, p.gtkShadow);
    }
    p.record = record;
    p.part = element.part;
    LumoVex_KeyClear(&p.lookKey);
    p.keepable = 1;
    p.lookIgnores = 0;
    if (element.getter) {
        p.widget = element.getter(cache);
        if (p.widget == NULL) {
            return;
        }
    }
    bool keeps = element.describe && copies.firstPaint == NULL &&
                 LumoVex_LookCacheTakes(p.width, p.height);
    if (keeps) {
        element.describe(p);
    }
    LumoVex_Look look;
    if (keeps && p.keepable && LumoVex_LookOf(p, element, &look)) {
        DrawLook(p, gdkWindow, element, look);
    } else if (FitsOnePixmap(p.width, p.height)) {
        PaintInOnePixmap(p, gdkWindow, element, copies);
    } else {
        PaintInTiles(p, gdkWindow, element, copies);
    }
}
