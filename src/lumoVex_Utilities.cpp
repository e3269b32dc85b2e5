/*
 * lumoVex_Utilities.cpp --
 *   Hidden-widget getters, the state and shadow mapping, the element
 *   drawing frame and the paint helpers shared by the element modules.
 */
#include "lumoVex_Utilities.h"
#include "lumoVex_LookCache.h"
#include "lumoVex_X11Copy.h"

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
GtkWidget *LumoVex_GetRadioButton(LumoVex_WidgetCache *cache) {
    return LumoVex_GetCheckButton(cache);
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
GtkWidget *LumoVex_GetCombobox(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkCombobox, gtk_combo_box_new) : NULL;
}
GtkWidget *LumoVex_GetComboboxEntry(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkComboboxEntry, gtk_combo_box_entry_new)
                 : NULL;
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
GtkWidget *LumoVex_GetHiddenWindow(LumoVex_WidgetCache *cache) {
    return cache ? cache->gtkWindow : NULL;
}

/* ---------------------------------------------------------------------
 * State and shadow mapping.
 * --------------------------------------------------------------------- */

static const LumoVex_StateTable default_map[] = {
    {GTK_STATE_ACTIVE, GTK_SHADOW_NONE, 0, TTK_STATE_ACTIVE, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, TTK_STATE_DISABLED, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_PRELIGHT, GTK_SHADOW_NONE, 0, TTK_STATE_FOCUS, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_SELECTED, GTK_SHADOW_NONE, 0, TTK_STATE_PRESSED, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_SELECTED, GTK_SHADOW_NONE, 0, TTK_STATE_SELECTED, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, TTK_STATE_BACKGROUND, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, TTK_STATE_ALTERNATE, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, TTK_STATE_INVALID, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_INSENSITIVE, GTK_SHADOW_NONE, 0, TTK_STATE_READONLY, 0, LUMOVEX_SECTION_ALL},
    {GTK_STATE_NORMAL, GTK_SHADOW_NONE, 0, 0, 0, LUMOVEX_SECTION_ALL},
    {0, 0, 0, 0, 0, 0} /* end */
};

static int WalkTable(const LumoVex_StateTable *table, unsigned int ttkState,
                     GtkStateType &gtkState, GtkShadowType &gtkShadow, unsigned int sections) {
    for (const LumoVex_StateTable *row = table; row->sections != 0; row++) {
        if ((ttkState & row->onBits) == row->onBits && (ttkState & row->offBits) == 0 &&
            (sections & row->sections) != 0) {
            gtkState = (GtkStateType)row->gtkState;
            gtkShadow = (GtkShadowType)row->gtkShadow;
            return (int)row->value;
        }
    }
    return 0;
}

static GtkStateType StepperState(unsigned int s, GtkShadowType &shadow) {
    shadow = GTK_SHADOW_OUT;
    if (s & TTK_STATE_DISABLED) {
        return GTK_STATE_INSENSITIVE;
    }
    if (s & TTK_STATE_PRESSED) {
        shadow = GTK_SHADOW_IN;
        return GTK_STATE_ACTIVE;
    }
    return (s & TTK_STATE_ACTIVE) ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL;
}

static GtkStateType ButtonState(unsigned int s, GtkShadowType &shadow) {
    if (s & (TTK_STATE_PRESSED | TTK_STATE_SELECTED)) {
        shadow = GTK_SHADOW_IN;
        return GTK_STATE_NORMAL;
    }
    shadow = GTK_SHADOW_OUT;
    if (s & (TTK_STATE_DISABLED | TTK_STATE_READONLY)) {
        return GTK_STATE_INSENSITIVE;
    }
    if (s & TTK_STATE_ACTIVE) {
        return GTK_STATE_PRELIGHT;
    }
    return (s & TTK_STATE_FOCUS) ? GTK_STATE_ACTIVE : GTK_STATE_NORMAL;
}

static GtkStateType SashState(unsigned int s) {
    if (s & (TTK_STATE_DISABLED | TTK_STATE_READONLY)) {
        return GTK_STATE_INSENSITIVE;
    }
    if (s & TTK_STATE_FOCUS) {
        return GTK_STATE_SELECTED;
    }
    return (s & TTK_STATE_ACTIVE) ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL;
}

static GtkStateType TabState(unsigned int s) {
    if (s & (TTK_STATE_DISABLED | TTK_STATE_READONLY)) {
        return GTK_STATE_INSENSITIVE;
    }
    if (s & TTK_STATE_SELECTED) {
        return GTK_STATE_NORMAL;
    }
    return (s & TTK_STATE_ACTIVE) ? GTK_STATE_PRELIGHT : GTK_STATE_ACTIVE;
}

int LumoVex_StateShadowTableLookup(const LumoVex_StateTable *table, unsigned int ttkState,
                                   GtkStateType &gtkState, GtkShadowType &gtkShadow,
                                   unsigned int sectionFlags) {
    gtkState = GTK_STATE_NORMAL;
    gtkShadow = GTK_SHADOW_NONE;
    if (table != NULL) {
        return WalkTable(table, ttkState, gtkState, gtkShadow, sectionFlags);
    }
    if (sectionFlags & LUMOVEX_SECTION_STEPPERS) {
        gtkState = StepperState(ttkState, gtkShadow);
    } else if (sectionFlags &
               (LUMOVEX_SECTION_BUTTONS | LUMOVEX_SECTION_ENTRY | LUMOVEX_SECTION_SLIDER)) {
        gtkState = ButtonState(ttkState, gtkShadow);
    } else if (sectionFlags & LUMOVEX_SECTION_TROUGH) {
        gtkState = (ttkState & TTK_STATE_PRESSED) ? GTK_STATE_ACTIVE : GTK_STATE_INSENSITIVE;
        gtkShadow = GTK_SHADOW_IN;
    } else if (sectionFlags & LUMOVEX_SECTION_SASH) {
        gtkState = SashState(ttkState);
    } else if (sectionFlags & LUMOVEX_SECTION_TABS) {
        gtkState = TabState(ttkState);
        gtkShadow = GTK_SHADOW_OUT;
    } else {
        return WalkTable(default_map, ttkState, gtkState, gtkShadow, sectionFlags);
    }
    return 0;
}

/* ---------------------------------------------------------------------
 * The element drawing frame and the copy.
 * --------------------------------------------------------------------- */

void LumoVex_CopyGtkPixmapOnToDrawable(GdkDrawable *pixmap, Drawable drawable, Tk_Window tkwin,
                                       int srcX, int srcY, int width, int height,
                                       int dstX, int dstY) {
    LumoVex_TransferCopy(pixmap, tkwin, drawable, srcX, srcY, width, height, dstX, dstY);
}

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
        gdk_window_show(window);
    }
    return window;
}

static void PaintInTiles(LumoVex_Paint &p, GdkWindow *gdkWindow, LumoVex_PaintSteps *paint,
                         const LumoVex_FrameCopies &copies) {
    int tileWidth = std::min(p.width, TILE_SIDE);
    int tileHeight = std::min(p.height, TILE_SIDE);
    GdkWindow *tiles = NewTileWindow(gdkWindow, NULL, 0, 0, tileWidth, tileHeight);
    GdkPixmap *pixels = tiles ? gdk_offscreen_window_get_pixmap(tiles) : NULL;
    if (pixels == NULL) {
        if (tiles) {
            gdk_window_destroy(tiles);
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
            paint(p);
            CopyTileRows(p, pixels, x, y, width, tileHeight, p.copyHeight, p.box.x, p.box.y);
            gdk_window_destroy(canvas);
        }
    }
    p.pixmap = NULL;
    gdk_window_destroy(tiles);
}

static void PaintInOnePixmap(LumoVex_Paint &p, GdkWindow *gdkWindow, LumoVex_PaintSteps *paint,
                             const LumoVex_FrameCopies &copies) {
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
    paint(p);
    LumoVex_TransferEnd(p.pixmap, p.tkwin, p.drawable, p.width, p.copyHeight, p.box.x, p.box.y);
}

/* A look not kept yet: painted as always, and kept when the copy ordering
 * allows it. */
static void PaintAndKeep(LumoVex_Paint &p, GdkWindow *gdkWindow, LumoVex_PaintSteps *paint,
                         const LumoVex_Look &look) {
    p.pixmap = LumoVex_TransferBegin(gdkWindow, p.tkwin, p.width, p.height);
    if (p.pixmap == NULL) {
        return;
    }
    paint(p);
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
}

void LumoVex_DrawElement(void *clientData, Tk_Window tkwin, Drawable drawable, Ttk_Box box,
                         Ttk_State state, LumoVex_WidgetGetter *getter,
                         LumoVex_PaintSteps *paint, const LumoVex_FrameCopies *given,
                         LumoVex_DescribeSteps *describe) {
    LumoVex_WidgetCache *cache = (LumoVex_WidgetCache *)clientData;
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
    if (getter) {
        p.widget = getter(cache);
        if (p.widget == NULL) {
            return;
        }
    }
    if (describe && copies.firstPaint == NULL && LumoVex_LookCacheTakes(p.width, p.height)) {
        describe(p);
        LumoVex_Look look;
        LumoVex_LookOf(p, paint, getter, &look);
        if (!LumoVex_LookCacheCopy(&look, p)) {
            PaintAndKeep(p, gdkWindow, paint, look);
        }
    } else if (FitsOnePixmap(p.width, p.height)) {
        PaintInOnePixmap(p, gdkWindow, paint, copies);
    } else {
        PaintInTiles(p, gdkWindow, paint, copies);
    }
}

/* ---------------------------------------------------------------------
 * Paint helpers.
 * --------------------------------------------------------------------- */

void LumoVex_FillBackground(const LumoVex_Paint &paint, GtkStateType gtkState) {
    gtk_style_apply_default_background(paint.style, paint.pixmap, TRUE, gtkState, NULL, 0, 0,
                                       paint.width, paint.height);
}

void LumoVex_PaintNormalBackground(LumoVex_Paint &paint) {
    LumoVex_FillBackground(paint, GTK_STATE_NORMAL);
}

void LumoVex_IndicatorGeometry(void *clientData, LumoVex_WidgetGetter *getter, int *widthPtr,
                               int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    gint size = 0;
    gtk_widget_style_get(widget, "indicator-size", &size, NULL);
    *widthPtr = *heightPtr = LumoVex_Metric(size);
    *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
}

void LumoVex_IndicatorSpacing(void *clientData, LumoVex_WidgetGetter *getter,
                              Ttk_Padding *paddingPtr) {
    if (clientData == NULL || !LumoVex_GtkInitialised()) {
        return;
    }
    gint spacing = 0;
    GtkWidget *widget = getter((LumoVex_WidgetCache *)clientData);
    if (widget != NULL) {
        gtk_widget_style_get(widget, "indicator-spacing", &spacing, NULL);
    }
    *paddingPtr = LumoVex_UniformMetricPadding(spacing);
}

void LumoVex_RequestSize(GtkWidget *widget, int width, int height) {
    gint requestedWidth, requestedHeight;
    gtk_widget_get_size_request(widget, &requestedWidth, &requestedHeight);
    if (requestedWidth != width || requestedHeight != height) {
        gtk_widget_set_size_request(widget, width, height);
    }
}

void LumoVex_MirrorFocus(GtkWidget *widget, Ttk_State state) {
    if (state & TTK_STATE_FOCUS) {
        GTK_WIDGET_SET_FLAGS(widget, GTK_HAS_FOCUS);
    } else {
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_HAS_FOCUS);
    }
}

/* The entry's own style: themes commonly give entries their own colours
 * and thickness. */
static GtkStyle *EntryStyle(const LumoVex_Paint &paint, GtkWidget *entry) {
    return entry && entry->style ? entry->style : paint.style;
}

void LumoVex_PaintEntryWindow(const LumoVex_Paint &paint, GtkWidget *entry,
                              GtkStateType gtkState) {
    /* GtkEntry sets the background of its own window, under the frame, to
     * the base colour of its state (not bg). */
    gdk_draw_rectangle(paint.pixmap, EntryStyle(paint, entry)->base_gc[gtkState], TRUE, 0, 0,
                       paint.width, paint.height);
}

void LumoVex_PaintEntryTextArea(const LumoVex_Paint &paint, GtkWidget *entry,
                                GtkStateType gtkState) {
    GtkStyle *entryStyle = EntryStyle(paint, entry);
    int x = entryStyle->xthickness;
    int y = entryStyle->ythickness;
    int w = paint.width - 2 * x;
    int h = paint.height - 2 * y;
    if (w > 0 && h > 0) {
        gtk_paint_flat_box(entryStyle, paint.pixmap, gtkState, GTK_SHADOW_NONE, NULL, entry,
                           "entry_bg", x, y, w, h);
    }
}

void LumoVex_PaintEntryBase(const LumoVex_Paint &paint, GtkWidget *entry, GtkStateType gtkState) {
    LumoVex_PaintEntryWindow(paint, entry, gtkState);
    LumoVex_PaintEntryTextArea(paint, entry, gtkState);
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
    gtk_adjustment_set_value(gtk_range_get_adjustment(GTK_RANGE(range)),
                             LumoVex_ValueFromSlider(cache, tkwin, box));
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

void LumoVex_PaintRangeTrough(LumoVex_Paint &p) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_TROUGH);
    LumoVex_MirrorFocus(p.widget, p.state);
    /* A real range's trough lies over its parent's background; themes with
     * rounded troughs leave the corners to it, and a fresh pixmap's content
     * is undefined. */
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    gboolean sideDetails = TroughSideDetails(p.widget);
    int w = p.width, h = p.height;
    if (!sideDetails) {
        gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, "trough",
                      0, 0, w, h);
    } else if (p.cache->gtkOrientation == GTK_ORIENTATION_HORIZONTAL) {
        gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget,
                      "trough-upper", 0, 0, w / 2, h);
        gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget,
                      "trough-lower", w / 2, 0, w - w / 2, h);
    } else {
        gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget,
                      "trough-upper", 0, 0, w, h / 2);
        gtk_paint_box(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget,
                      "trough-lower", 0, h / 2, w, h - h / 2);
    }
}

void LumoVex_PaintRangeSlider(const LumoVex_Paint &p, const char *detail) {
    LumoVex_MirrorFocus(p.widget, p.state);
    LumoVex_PositionRange(p.widget, p.cache, p.tkwin, p.box);
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_SLIDER);
    gtk_paint_slider(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget, detail, 0, 0,
                     p.width, p.height, p.cache->gtkOrientation);
}
