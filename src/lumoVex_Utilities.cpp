/*
 * lumoVex_Utilities.cpp --
 *   Hidden-widget getters, the state and shadow mapping, the element
 *   drawing frame and the paint helpers shared by the element modules.
 */
#include "lumoVex_Utilities.h"
#include "lumoVex_BgImage.h"
#include "lumoVex_LookCache.h"
#include "lumoVex_X11Copy.h"
#include "lumoVex_WithoutGtk.h"
#include "lumoVex_X11.h"

#include <algorithm>
#include <climits>
#include <cstring>

/* ---------------------------------------------------------------------
 * Widget getters.
 * --------------------------------------------------------------------- */

/* Fills an empty slot with a new widget made part of the cache. */
static GtkWidget *CachedWidget(LumoVex_WidgetCache *cache, GtkWidget *&slot,
                               GtkWidget *(*make)(void)) {
    if (slot == NULL) {
        slot = make();
        LumoVex_InitialiseGtkWidget(cache, slot);
    }
    return slot;
}

static GtkWidget *NewHScrollbar(void) {
    return gtk_hscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 0, 0, 0)));
}
static GtkWidget *NewVScrollbar(void) {
    return gtk_vscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 0, 0, 0)));
}
static GtkWidget *NewHScale(void) {
    return gtk_hscale_new_with_range(0.0, 1.0, 0.001);
}
static GtkWidget *NewVScale(void) {
    return gtk_vscale_new_with_range(0.0, 1.0, 0.001);
}
static GtkWidget *NewFrame(void) {
    return gtk_frame_new(NULL);
}

GtkWidget *LumoVex_GetButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkButton, gtk_button_new) : NULL;
}
GtkWidget *LumoVex_GetCheckButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkCheckButton, gtk_check_button_new) : NULL;
}
static GtkWidget *NewRadioButton(void) {
    return gtk_radio_button_new(NULL);
}
/* A radio button of its own: themes size and style radio indicators apart
 * from check boxes. */
GtkWidget *LumoVex_GetRadioButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkRadioButton, NewRadioButton) : NULL;
}
GtkWidget *LumoVex_GetToolButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkToolBar, gtk_toolbar_new) : NULL;
}
GtkWidget *LumoVex_GetFrame(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkFrame, NewFrame) : NULL;
}
GtkWidget *LumoVex_GetEntry(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkEntry, gtk_entry_new) : NULL;
}
/* Its value inside its range: GtkSpinButton paints an arrow at a limit
 * insensitive. */
static GtkWidget *NewSpinButton(void) {
    GtkWidget *spin = gtk_spin_button_new_with_range(0, 10, 1);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin), 5);
    return spin;
}
GtkWidget *LumoVex_GetSpinButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkSpinButton, NewSpinButton) : NULL;
}
/* A combo box makes its button insensitive while it has no items, and the
 * hidden ones have none; an application's combo box has its items, and
 * engines read the button's own state (HighContrast colours its frame by
 * it), so the buttons stay sensitive unless the combo box is not. */
static GtkWidget *WithSensitiveButton(GtkWidget *combo) {
    g_object_set(combo, "button-sensitivity", GTK_SENSITIVITY_ON, NULL);
    return combo;
}
static GtkWidget *NewCombobox(void) {
    return WithSensitiveButton(gtk_combo_box_new());
}
static GtkWidget *NewComboboxEntry(void) {
    return WithSensitiveButton(gtk_combo_box_entry_new());
}

GtkWidget *LumoVex_GetCombobox(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkCombobox, NewCombobox) : NULL;
}
GtkWidget *LumoVex_GetReadonlyCombobox(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkReadonlyCombobox, NewCombobox) : NULL;
}
GtkWidget *LumoVex_GetComboboxEntry(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkComboboxEntry, NewComboboxEntry) : NULL;
}
GtkWidget *LumoVex_GetHScrollBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHScrollBar, NewHScrollbar) : NULL;
}
GtkWidget *LumoVex_GetVScrollBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVScrollBar, NewVScrollbar) : NULL;
}
GtkWidget *LumoVex_GetScrollBar(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHScrollBar(cache) : LumoVex_GetVScrollBar(cache);
}
GtkWidget *LumoVex_GetHScale(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHScale, NewHScale) : NULL;
}
GtkWidget *LumoVex_GetVScale(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVScale, NewVScale) : NULL;
}
GtkWidget *LumoVex_GetScale(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHScale(cache) : LumoVex_GetVScale(cache);
}
GtkWidget *LumoVex_GetHProgressBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHProgressBar, gtk_progress_bar_new) : NULL;
}
GtkWidget *LumoVex_GetVProgressBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVProgressBar, gtk_progress_bar_new) : NULL;
}
GtkWidget *LumoVex_GetProgressBar(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHProgressBar(cache)
                                   : LumoVex_GetVProgressBar(cache);
}
GtkWidget *LumoVex_GetStatusBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkStatusBar, gtk_statusbar_new) : NULL;
}
GtkWidget *LumoVex_GetHPaned(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHPaned, gtk_hpaned_new) : NULL;
}
GtkWidget *LumoVex_GetVPaned(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVPaned, gtk_vpaned_new) : NULL;
}
GtkWidget *LumoVex_GetPaned(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHPaned(cache) : LumoVex_GetVPaned(cache);
}
GtkWidget *LumoVex_GetNotebook(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkNotebook, gtk_notebook_new) : NULL;
}
/* The column is given a label of its own as its header widget: GTK packs it
 * inside the column's button, which is reached from it (the button field
 * is sealed).  The label is shown as GTK shows a column's widget. */
static GtkWidget *NewTreeView(void) {
    GtkWidget *tree = gtk_tree_view_new();
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), TRUE);
    GtkTreeViewColumn *column = gtk_tree_view_column_new();
    GtkWidget *label = gtk_label_new("");
    gtk_widget_show(label);
    gtk_tree_view_column_set_widget(column, label);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree), column);
    return tree;
}
GtkWidget *LumoVex_GetTreeHeader(LumoVex_WidgetCache *cache) {
    GtkWidget *tree = cache ? CachedWidget(cache, cache->gtkTreeView, NewTreeView) : NULL;
    GtkTreeViewColumn *column = tree ? gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0) : NULL;
    GtkWidget *label = column ? gtk_tree_view_column_get_widget(column) : NULL;
    GtkWidget *button = label ? gtk_widget_get_ancestor(label, GTK_TYPE_BUTTON) : NULL;
    if (button != NULL && !GTK_WIDGET_REALIZED(button)) {
        gtk_widget_realize(button);
    }
    return button;
}
/* ---------------------------------------------------------------------
 * The element drawing frame and the copy.
 * --------------------------------------------------------------------- */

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

/* A look not kept yet: painted as always, and kept when the copy ordering
 * allows it. */
static void PaintAndKeep(LumoVex_Paint &p, GdkWindow *gdkWindow,
                         const LumoVex_ElementLook &element, const LumoVex_Look &look) {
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
        LumoVex_LookCacheKeep(&look, p, &kept);
    }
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

void LumoVex_KeyClear(LumoVex_LookKey *key) {
    memset(key, 0, sizeof(*key));
}

int LumoVex_KeyAdd(LumoVex_LookKey *key, LumoVex_KeyField field, double value) {
    if (key->count < 0 || key->count >= LUMOVEX_KEY_CAPACITY) {
        key->overflowed = 1;
        return 0;
    }
    key->fields[key->count] = field;
    key->values[key->count] = value;
    key->count++;
    return 1;
}

int LumoVex_KeyHolds(const LumoVex_LookKey *key) {
    return !key->overflowed;
}

void LumoVex_DescribeWindowPlace(LumoVex_Paint &p) {
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BOX_X, p.box.x);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BOX_Y, p.box.y);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_WINDOW_WIDTH, p.tkwin ? Tk_Width(p.tkwin) : p.width);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_WINDOW_HEIGHT,
                   p.tkwin ? Tk_Height(p.tkwin) : p.height);
}

void LumoVex_DescribePlaceInWindow(LumoVex_Paint &p) {
    LumoVex_DescribeWindowPlace(p);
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
        if (!LumoVex_LookCacheCopy(&look, p)) {
            PaintAndKeep(p, gdkWindow, element, look);
        }
    } else if (FitsOnePixmap(p.width, p.height)) {
        PaintInOnePixmap(p, gdkWindow, element, copies);
    } else {
        PaintInTiles(p, gdkWindow, element, copies);
    }
}

/* ---------------------------------------------------------------------
 * Paint helpers.
 * --------------------------------------------------------------------- */

/* GTK's own fill tiles a background image from the pixmap's corner; a
 * window of the toplevel's shows it lined up with the toplevel's origin. */
void LumoVex_FillBackground(const LumoVex_Paint &paint, GtkStateType gtkState) {
    if (LumoVex_TileBgImage(paint, gtkState)) {
        return;
    }
    gtk_style_apply_default_background(paint.style, paint.pixmap, TRUE, gtkState, NULL, 0, 0,
                                       paint.width, paint.height);
}

void LumoVex_PaintNormalBackground(LumoVex_Paint &paint) {
    LumoVex_FillBackground(paint, GTK_STATE_NORMAL);
}

/*
 * Check and radio buttons as gtkcheckbutton.c lays them out with a child
 * (interior focus): the indicator "indicator-spacing" in from the left,
 * centred vertically; the child "indicator-size" plus three spacings plus
 * the focus line and its padding in; the focus line and padding round the
 * child; and the height the larger of the child's and the indicator's with
 * two spacings, plus the focus room above and below.  The indicator
 * element holds the indicator with its spacings and the focus room above
 * and below, so that images a theme draws larger than "indicator-size"
 * (centred on it) still fall inside it.
 */
static void ReadToggleMetricsNow(GtkWidget *widget, ToggleMetrics &m) {
    gint size = 0, spacing = 0, focusWidth = 0, focusPad = 0;
    gboolean interior = TRUE;
    gtk_widget_style_get(widget, "indicator-size", &size, "indicator-spacing", &spacing,
                         "focus-line-width", &focusWidth, "focus-padding", &focusPad,
                         "interior-focus", &interior, NULL);
    m.size = LumoVex_Metric(size);
    m.spacing = LumoVex_Metric(spacing);
    m.focus = LumoVex_Metric(focusWidth) + LumoVex_Metric(focusPad);
    m.interiorFocus = interior;
}

/* Read again only when the widget's style changes, like the button's. */
typedef struct ToggleMetricsRecord {
    GtkStyle *style;
    ToggleMetrics metrics;
} ToggleMetricsRecord;

static void FreeToggleMetrics(gpointer data) {
    ToggleMetricsRecord *record = (ToggleMetricsRecord *)data;
    if (record->style) {
        g_object_unref(record->style);
    }
    g_free(record);
}

static void ReadToggleMetrics(GtkWidget *widget, ToggleMetrics &m) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-toggle-metrics");
    }
    ToggleMetricsRecord *record = (ToggleMetricsRecord *)g_object_get_qdata(G_OBJECT(widget), key);
    if (record == NULL) {
        record = g_new0(ToggleMetricsRecord, 1);
        g_object_set_qdata_full(G_OBJECT(widget), key, record, FreeToggleMetrics);
    }
    if (record->style == NULL || record->style != widget->style) {
        ReadToggleMetricsNow(widget, record->metrics);
        if (record->style) {
            g_object_unref(record->style);
        }
        record->style = widget->style;
        if (record->style) {
            g_object_ref(record->style);
        }
    }
    m = record->metrics;
}

void LumoVex_IndicatorGeometry(void *clientData, LumoVex_WidgetGetter *getter, int *widthPtr,
                               int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    ToggleMetrics m;
    ReadToggleMetrics(widget, m);
    *widthPtr = LumoVex_Metric(m.size + 3 * m.spacing);
    *heightPtr = LumoVex_Metric(m.size + 2 * m.spacing + 2 * m.focus);
    *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
}

void LumoVex_ToggleBorderGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                  Ttk_Padding *paddingPtr) {
    if (LumoVex_SizingWidget(clientData, getter) != NULL) {
        *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
    }
}

void LumoVex_ToggleFocusGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                 Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    ToggleMetrics m;
    ReadToggleMetrics(widget, m);
    *paddingPtr = LumoVex_UniformMetricPadding(m.focus);
}

static GtkStateType ToggleWidgetState(Ttk_State state) {
    return LumoVex_PartGtkState(LumoVex_ToggleStates, state);
}

/*
 * What lies under every part of a check or radio button: the window's
 * normal background (the frame's fill), and under the pointer the prelit
 * flat box GTK paints over the whole widget.  Each element paints its own
 * piece of that box, placed by where the element lies in the Tk window.
 */
static void PaintToggleBackdrop(LumoVex_Paint &p, const char *detail) {
    if (ToggleWidgetState(p.state) == GTK_STATE_PRELIGHT) {
        gtk_paint_flat_box(LumoVex_WidgetStyle(p), p.pixmap, GTK_STATE_PRELIGHT,
                           GTK_SHADOW_ETCHED_OUT, NULL, p.widget, detail, -p.box.x, -p.box.y,
                           Tk_Width(p.tkwin), Tk_Height(p.tkwin));
    }
}

void LumoVex_PaintToggleBorder(LumoVex_Paint &p, const char *detail) {
    PaintToggleBackdrop(p, detail);
    ToggleMetrics m;
    ReadToggleMetrics(p.widget, m);
    /* Without interior focus GTK draws the focus round the whole widget. */
    if ((p.state & TTK_STATE_FOCUS) && !m.interiorFocus) {
        gtk_paint_focus(LumoVex_WidgetStyle(p), p.pixmap, ToggleWidgetState(p.state), NULL,
                        p.widget, detail, 0, 0, p.width, p.height);
    }
}

void LumoVex_PaintToggleFocus(LumoVex_Paint &p, const char *detail) {
    PaintToggleBackdrop(p, detail);
    ToggleMetrics m;
    ReadToggleMetrics(p.widget, m);
    if ((p.state & TTK_STATE_FOCUS) && m.interiorFocus) {
        gtk_paint_focus(LumoVex_WidgetStyle(p), p.pixmap, ToggleWidgetState(p.state), NULL,
                        p.widget, detail, 0, 0, p.width, p.height);
    }
}

void LumoVex_PaintIndicator(LumoVex_Paint &p, const char *detail, bool radio) {
    ToggleMetrics m;
    ReadToggleMetrics(p.widget, m);
    LumoVex_RequestSize(p.widget, m.size, m.size);
    PaintToggleBackdrop(p, detail);
    int x = m.spacing + (m.interiorFocus ? 0 : m.focus);
    int y = (p.height - m.size) / 2;
    GtkStyle *style = LumoVex_WidgetStyle(p);
    if (radio) {
        gtk_paint_option(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail, x,
                         y, m.size, m.size);
    } else {
        gtk_paint_check(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail, x,
                        y, m.size, m.size);
    }
}

void LumoVex_RequestSize(GtkWidget *widget, int width, int height) {
    gint requestedWidth, requestedHeight;
    gtk_widget_get_size_request(widget, &requestedWidth, &requestedHeight);
    if (requestedWidth != width || requestedHeight != height) {
        gtk_widget_set_size_request(widget, width, height);
    }
}

/* A GtkBorder style property, or GTK's own default when the theme sets none. */
static GtkBorder BorderProperty(GtkWidget *widget, const char *name, int fallback) {
    GtkBorder *border = NULL;
    GtkBorder result = {(gint16)fallback, (gint16)fallback, (gint16)fallback, (gint16)fallback};
    gtk_widget_style_get(widget, name, &border, NULL);
    if (border != NULL) {
        result = *border;
        gtk_border_free(border);
    }
    return result;
}

GtkBorder LumoVex_EntryInnerBorder(GtkWidget *entry) {
    if (!GTK_IS_ENTRY(entry)) {
        GtkBorder builtIn = {2, 2, 2, 2};
        return builtIn;
    }
    const GtkBorder *own = gtk_entry_get_inner_border(GTK_ENTRY(entry));
    return own ? *own : BorderProperty(entry, "inner-border", 2);
}

typedef struct ButtonMetricsRecord {
    GtkStyle *style;             /* the style the metrics were read from, held */
    LumoVex_ButtonMetrics metrics;
} ButtonMetricsRecord;

static void FreeButtonMetrics(gpointer data) {
    ButtonMetricsRecord *record = (ButtonMetricsRecord *)data;
    if (record->style) {
        g_object_unref(record->style);
    }
    g_free(record);
}

static void ReadButtonMetrics(GtkWidget *button, LumoVex_ButtonMetrics &m) {
    /* gtkbutton.c's defaults: a one-pixel default and inner border, none
     * outside the default. */
    m.defaultBorder = BorderProperty(button, "default-border", 1);
    m.defaultOutsideBorder = BorderProperty(button, "default-outside-border", 0);
    m.innerBorder = BorderProperty(button, "inner-border", 1);
    m.xthickness = button->style ? button->style->xthickness : 0;
    m.ythickness = button->style ? button->style->ythickness : 0;
    gint focusWidth = 0, focusPad = 0, dx = 0, dy = 0;
    gboolean interior = TRUE, displaceFocus = FALSE;
    gtk_widget_style_get(button, "focus-line-width", &focusWidth, "focus-padding", &focusPad,
                         "interior-focus", &interior, "child-displacement-x", &dx,
                         "child-displacement-y", &dy, "displace-focus", &displaceFocus, NULL);
    m.focusWidth = LumoVex_Metric(focusWidth);
    m.focusPad = LumoVex_Metric(focusPad);
    m.interiorFocus = interior;
    m.displacementX = dx < -LUMOVEX_MAX_METRIC ? -LUMOVEX_MAX_METRIC
                                              : (dx > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : dx);
    m.displacementY = dy < -LUMOVEX_MAX_METRIC ? -LUMOVEX_MAX_METRIC
                                              : (dy > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : dy);
    m.displaceFocus = displaceFocus;
}

const LumoVex_ButtonMetrics *LumoVex_GetButtonMetrics(GtkWidget *button) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-button-metrics");
    }
    ButtonMetricsRecord *record = (ButtonMetricsRecord *)g_object_get_qdata(G_OBJECT(button), key);
    if (record == NULL) {
        record = g_new0(ButtonMetricsRecord, 1);
        g_object_set_qdata_full(G_OBJECT(button), key, record, FreeButtonMetrics);
    }
    if (record->style == NULL || record->style != button->style) {
        ReadButtonMetrics(button, record->metrics);
        if (record->style) {
            g_object_unref(record->style);
        }
        record->style = button->style;
        if (record->style) {
            g_object_ref(record->style);
        }
    }
    return &record->metrics;
}

static short PaddingSide(int value) {
    return (short)(value < -LUMOVEX_MAX_METRIC
                       ? -LUMOVEX_MAX_METRIC
                       : (value > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : value));
}

Ttk_Padding LumoVex_ButtonChildPadding(const LumoVex_ButtonMetrics *m, bool canDefault,
                                       bool focusRoom, bool depressed) {
    int left = m->xthickness + m->innerBorder.left;
    int top = m->ythickness + m->innerBorder.top;
    int right = m->xthickness + m->innerBorder.right;
    int bottom = m->ythickness + m->innerBorder.bottom;
    if (canDefault) {
        left += m->defaultBorder.left;
        top += m->defaultBorder.top;
        right += m->defaultBorder.right;
        bottom += m->defaultBorder.bottom;
    }
    if (focusRoom) {
        int focus = m->focusWidth + m->focusPad;
        left += focus;
        top += focus;
        right += focus;
        bottom += focus;
    }
    if (depressed) {
        /* The child moves; the size asked for stays the same. */
        left += m->displacementX;
        right -= m->displacementX;
        top += m->displacementY;
        bottom -= m->displacementY;
    }
    return Ttk_MakePadding(PaddingSide(left), PaddingSide(top), PaddingSide(right),
                           PaddingSide(bottom));
}

static void Inset(GdkRectangle &r, int left, int top, int right, int bottom) {
    r.x += left;
    r.y += top;
    r.width -= left + right;
    r.height -= top + bottom;
}

void LumoVex_PaintButtonFace(const LumoVex_Paint &p, GtkStyle *style,
                             const LumoVex_ButtonMetrics *m, GdkRectangle r,
                             unsigned int face) {
    bool focused = (face & LUMOVEX_FACE_FOCUS_LINE) && (p.state & TTK_STATE_FOCUS);
    int focus = m->focusWidth + m->focusPad;
    if (focused && !m->interiorFocus) {
        Inset(r, focus, focus, focus, focus);
    }
    if (!(face & LUMOVEX_FACE_SKIP_EMPTY) || (r.width > 0 && r.height > 0)) {
        gtk_paint_box(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, "button", r.x,
                      r.y, r.width, r.height);
    }
    if (!focused) {
        return;
    }
    if (m->interiorFocus) {
        Inset(r, m->xthickness + m->focusPad, m->ythickness + m->focusPad,
              m->xthickness + m->focusPad, m->ythickness + m->focusPad);
    } else {
        Inset(r, -focus, -focus, -focus, -focus);
    }
    if ((face & LUMOVEX_FACE_DISPLACE_FOCUS) && p.gtkShadow == GTK_SHADOW_IN &&
        m->displaceFocus) {
        r.x += m->displacementX;
        r.y += m->displacementY;
    }
    if (r.width > 0 && r.height > 0) {
        gtk_paint_focus(style, p.pixmap, p.gtkState, NULL, p.widget, "button", r.x, r.y,
                        r.width, r.height);
    }
}

void LumoVex_MirrorFocus(GtkWidget *widget, Ttk_State state) {
    if (state & TTK_STATE_FOCUS) {
        GTK_WIDGET_SET_FLAGS(widget, GTK_HAS_FOCUS);
    } else {
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_HAS_FOCUS);
    }
}

double LumoVex_ValueFromSlider(LumoVex_WidgetCache *cache, Tk_Window tkwin, Ttk_Box box) {
    double v;
    if (cache == NULL || tkwin == NULL) {
        return 0.0;
    }
    if (cache->orientation == 0) {
        int extent = Tk_Width(tkwin);
        v = extent > 0 ? (box.x + box.width / 2.0) / extent : 0.0;
    } else {
        int extent = Tk_Height(tkwin);
        v = extent > 0 ? (box.y + box.height / 2.0) / extent : 0.0;
    }
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

void LumoVex_PositionRange(GtkWidget *range, LumoVex_WidgetCache *cache, Tk_Window tkwin,
                           Ttk_Box box) {
    if (range == NULL || cache == NULL || tkwin == NULL) {
        return;
    }
    int extent = cache->orientation == 0 ? Tk_Width(tkwin) : Tk_Height(tkwin);
    if (extent <= 0) {
        return;
    }
    /* An inverted range has its maximum at the start. */
    double value = LumoVex_ValueFromSlider(cache, tkwin, box);
    if (gtk_range_get_inverted(GTK_RANGE(range))) {
        value = 1.0 - value;
    }
    gtk_adjustment_set_value(gtk_range_get_adjustment(GTK_RANGE(range)), value);
}

int LumoVex_Metric(int value) {
    return value < 0 ? 0 : (value > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : value);
}

Ttk_Padding LumoVex_MetricPadding(int left, int top, int right, int bottom) {
    return Ttk_MakePadding((short)LumoVex_Metric(left), (short)LumoVex_Metric(top),
                           (short)LumoVex_Metric(right), (short)LumoVex_Metric(bottom));
}

Ttk_Padding LumoVex_UniformMetricPadding(int pad) {
    return LumoVex_MetricPadding(pad, pad, pad, pad);
}

Ttk_Padding LumoVex_ThicknessPadding(const GtkStyle *style) {
    return LumoVex_MetricPadding(style->xthickness, style->ythickness, style->xthickness,
                                 style->ythickness);
}

Tcl_Obj *LumoVex_AskWindow(Tk_Window tkwin, const char *first, const char *second) {
    Tcl_Interp *interp = tkwin ? Tk_Interp(tkwin) : NULL;
    if (interp == NULL) {
        return NULL;
    }
    Tcl_Obj *command[2] = {Tcl_NewStringObj(first, -1), Tcl_NewStringObj(second, -1)};
    Tcl_IncrRefCount(command[0]);
    Tcl_IncrRefCount(command[1]);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    Tcl_Obj *result = NULL;
    if (Tcl_EvalObjv(interp, 2, command, TCL_EVAL_GLOBAL) == TCL_OK) {
        result = Tcl_GetObjResult(interp);
        Tcl_IncrRefCount(result);
    }
    Tcl_RestoreInterpState(interp, saved);
    Tcl_DecrRefCount(command[0]);
    Tcl_DecrRefCount(command[1]);
    return result;
}

GtkWidget *LumoVex_SizingWidget(void *clientData, LumoVex_WidgetGetter *getter) {
    LumoVex_WidgetCache *cache = (LumoVex_WidgetCache *)clientData;
    if (cache == NULL || !LumoVex_GtkInitialised()) {
        return NULL;
    }
    return getter(cache);
}

void LumoVex_TroughGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                            Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    gint troughBorder = 0;
    gtk_widget_style_get(widget, "trough-border", &troughBorder, NULL);
    *paddingPtr = LumoVex_UniformMetricPadding(troughBorder);
}

/*
 * A range's "trough-side-details", read again only when the widget's style
 * changes: gtk_widget_style_get finds the property by name and copies it
 * through a GValue, which costs more than the rest of the frame around a
 * draw.  The style the value was read from is held, so that its address
 * cannot come back as another style's.
 */
typedef struct TroughSides {
    GtkStyle *style;
    gboolean sideDetails;
} TroughSides;

static void FreeTroughSides(gpointer data) {
    TroughSides *sides = (TroughSides *)data;
    if (sides->style) {
        g_object_unref(sides->style);
    }
    g_free(sides);
}

static gboolean TroughSideDetails(GtkWidget *range) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-trough-side-details");
    }
    TroughSides *sides = (TroughSides *)g_object_get_qdata(G_OBJECT(range), key);
    if (sides == NULL) {
        sides = g_new0(TroughSides, 1);
        g_object_set_qdata_full(G_OBJECT(range), key, sides, FreeTroughSides);
    }
    if (sides->style == NULL || sides->style != range->style) {
        gboolean sideDetails = FALSE;
        gtk_widget_style_get(range, "trough-side-details", &sideDetails, NULL);
        if (sides->style) {
            g_object_unref(sides->style);
        }
        sides->style = range->style;
        if (sides->style) {
            g_object_ref(sides->style);
        }
        sides->sideDetails = sideDetails;
    }
    return sides->sideDetails;
}

GtkStateType LumoVex_RangeTroughState(Ttk_State state) {
    return LumoVex_PartGtkState(LumoVex_RangeTroughStates, state);
}

void LumoVex_PaintRangeTroughParts(const LumoVex_Paint &p, Ttk_Box trough, int split,
                                   bool lowerFirst) {
    GtkStateType gtkState = LumoVex_RangeTroughState(p.state);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    if (trough.width <= 0 || trough.height <= 0) {
        return;
    }
    if (!TroughSideDetails(p.widget)) {
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, "trough",
                      trough.x, trough.y, trough.width, trough.height);
        return;
    }
    const char *first = lowerFirst ? "trough-lower" : "trough-upper";
    const char *second = lowerFirst ? "trough-upper" : "trough-lower";
    if (p.cache->gtkOrientation == GTK_ORIENTATION_HORIZONTAL) {
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, first,
                      trough.x, trough.y, split, trough.height);
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, second,
                      trough.x + split, trough.y, trough.width - split, trough.height);
    } else {
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, first,
                      trough.x, trough.y, trough.width, split);
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, second,
                      trough.x, trough.y + split, trough.width, trough.height - split);
    }
}

void LumoVex_PaintRangeSlider(const LumoVex_Paint &p, const char *detail) {
    LumoVex_PositionRange(p.widget, p.cache, p.tkwin, p.box);
    LumoVex_AllocateAroundBox(p);
    gtk_paint_slider(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget,
                     detail, 0, 0, p.width, p.height, p.cache->gtkOrientation);
}

void LumoVex_AllocateWidget(GtkWidget *widget, int x, int y, int width, int height) {
    if (widget == NULL) {
        return;
    }
    /* Assigned, not allocated: gtk_widget_size_allocate would queue a
     * redraw and a resize of the hidden window for every element drawn. */
    widget->allocation.x = x;
    widget->allocation.y = y;
    widget->allocation.width = width;
    widget->allocation.height = height;
}

void LumoVex_AllocateAroundBox(const LumoVex_Paint &paint) {
    int width = paint.tkwin ? Tk_Width(paint.tkwin) : paint.width;
    int height = paint.tkwin ? Tk_Height(paint.tkwin) : paint.height;
    LumoVex_AllocateWidget(paint.widget, -paint.box.x, -paint.box.y, width, height);
}

void LumoVex_MirrorSensitivity(GtkWidget *widget, Ttk_State state) {
    if (widget == NULL) {
        return;
    }
    /* Set directly, as the focus flag is: gtk_widget_set_sensitive would
     * emit state changes and queue redraws of the hidden window. */
    if (state & TTK_STATE_DISABLED) {
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_SENSITIVE);
        widget->state = GTK_STATE_INSENSITIVE;
    } else {
        GTK_WIDGET_SET_FLAGS(widget, GTK_SENSITIVE);
        if (widget->state == GTK_STATE_INSENSITIVE) {
            widget->state = GTK_STATE_NORMAL;
        }
    }
}
