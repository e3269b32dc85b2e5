/*
 * lumoVex_LookCache.cpp --
 *   The look cache (see lumoVex_LookCache.h).
 */
#include "lumoVex_LookCache.h"
#include "lumoVex_X11.h"

#include <cstdlib>
#include <cstring>
#include <list>
#include <unordered_map>
#include <vector>

/*
 * What the kept pictures may cost per display: 8 MiB, each picture charged
 * its pixels at the server's bytes per pixel plus PICTURE_OVERHEAD.  A
 * pixmap costs the server its record and its pixel block's header besides
 * the pixels (about 150 bytes measured for a 1x1 pixmap), and the entry
 * here costs the client two looks and the list and index nodes (about 600
 * bytes); without the overhead, tiny looks would cost nothing and pile up
 * by the hundred thousand.  MAX_PICTURES caps the count over all displays,
 * which bounds the client's side on its own.  One picture may take a
 * sixteenth of the budget in pixels of 32 bits; larger ones (a window's
 * background) are painted afresh each time, as they are rarely drawn twice
 * alike.
 */
static const long BUDGET_BYTES = 8L * 1024 * 1024;
static const long PICTURE_OVERHEAD = 1024;
static const long MAX_PICTURES = 4096;
static const long MAX_PICTURE_PIXELS = BUDGET_BYTES / 4 / 16;

/*
 * What the cache has done, and its switch: -1 until the environment has
 * been read, then 0 (on) or 1 (off).  The bench reads the counts and sets
 * the switch, and bumps `lookGeneration` to make every draw a miss.
 */
__attribute__((used)) static LumoVex_LookCounts lookCounts = {0, 0, 0, 0, 0, 0, 0};
__attribute__((used)) static int lookCacheSwitch = -1;

/* Bumped whenever a style, a hidden widget or GTK's settings change; the
 * cache empties itself at its next use after a bump. */
__attribute__((used)) static unsigned long lookGeneration = 0;
static unsigned long keptGeneration = 0;

struct Kept {
    LumoVex_Look look;
    LumoVex_Look after;  /* the widget as the paint left it */
    LumoVex_KeptPixmap pixmap;
    long pixels;
    long bytes;     /* what it is charged (BUDGET_BYTES) */
    uint64_t hash;  /* HashOf(&look) */
};
/* The kept pictures and their index are never destroyed: [exit] runs C++
 * static destructors while a worker thread that owns GTK may still draw. */
static std::list<Kept> &kept = *new std::list<Kept>;  /* most recently used first */
static std::unordered_map<uint64_t, std::list<Kept>::iterator> &keptByHash =
    *new std::unordered_map<uint64_t, std::list<Kept>::iterator>;

/* What is kept per display, and the server's bytes per pixel of a pixmap
 * at each depth pictures were kept at (0: not asked yet). */
struct DisplayArea {
    Display *display;
    long bytes;
    int bytesPerPixel[33];
};
static std::list<DisplayArea> &areas = *new std::list<DisplayArea>;  /* references stay valid */

static bool CacheOn(void) {
    if (lookCacheSwitch < 0) {
        const char *off = getenv("LUMOVEX_NO_CACHE");
        lookCacheSwitch = (off != NULL && *off != '\0') ? 1 : 0;
    }
    return lookCacheSwitch == 0;
}

int LumoVex_LookCacheTakes(int width, int height) {
    return CacheOn() && (long)width * height <= MAX_PICTURE_PIXELS;
}

/* FNV-1a over the look's 64-bit words, each step folding the product's
 * high bits down (a multiply carries only upwards); looks are zeroed before
 * they are filled, so padding compares equal.  Equal hashes are compared
 * in full, so the mix only has to spread. */
static uint64_t HashOf(const LumoVex_Look *look) {
    const unsigned char *bytes = (const unsigned char *)look;
    uint64_t hash = 1469598103934665603ull;
    size_t i = 0;
    for (; i + sizeof(uint64_t) <= sizeof(*look); i += sizeof(uint64_t)) {
        uint64_t word;
        memcpy(&word, bytes + i, sizeof(word));
        hash = (hash ^ word) * 1099511628211ull;
        hash ^= hash >> 29;
    }
    for (; i < sizeof(*look); i++) {
        hash = (hash ^ bytes[i]) * 1099511628211ull;
    }
    return hash;
}

static DisplayArea &AreaOf(Display *display) {
    for (DisplayArea &a : areas) {
        if (a.display == display) {
            return a;
        }
    }
    areas.push_back(DisplayArea());
    areas.back().display = display;
    areas.back().bytes = 0;
    memset(areas.back().bytesPerPixel, 0, sizeof(areas.back().bytesPerPixel));
    return areas.back();
}

/* The server stores a pixmap of `depth` at the bits per pixel of its
 * pixmap format for that depth (32 for depth 24), padded per scanline. */
static int BytesPerPixel(DisplayArea &area, int depth) {
    if (depth <= 0 || depth > 32) {
        return 4;
    }
    if (area.bytesPerPixel[depth] == 0) {
        int bits = depth > 16 ? 32 : (depth > 8 ? 16 : 8);
        int count = 0;
        XPixmapFormatValues *formats = XListPixmapFormats(area.display, &count);
        for (int i = 0; i < count; i++) {
            if (formats[i].depth == depth) {
                bits = formats[i].bits_per_pixel;
            }
        }
        if (formats) {
            XFree(formats);
        }
        area.bytesPerPixel[depth] = bits < 8 ? 1 : bits / 8;
    }
    return area.bytesPerPixel[depth];
}

static void Forget(std::list<Kept>::iterator it) {
    if (!LumoVex_X11GdkLost()) {
        LumoVex_TransferFreeKept(&it->pixmap);  /* else gone with GDK's client */
    }
    AreaOf(it->pixmap.tkDisplay).bytes -= it->bytes;
    lookCounts.keptPixels -= it->pixels;
    lookCounts.keptBytes -= it->bytes;
    lookCounts.keptPictures--;
    keptByHash.erase(it->hash);
    kept.erase(it);
}

static void ForgetAll(void) {
    while (!kept.empty()) {
        Forget(kept.begin());
    }
    lookCounts.flushes++;
}

/* A Tk connection closing takes its pictures along (freed in its own
 * stream before it goes). */
static void DisplayClosed(Display *display) {
    for (auto it = kept.begin(); it != kept.end();) {
        auto next = std::next(it);
        if (it->pixmap.tkDisplay == display) {
            Forget(it);
        }
        it = next;
    }
    for (auto a = areas.begin(); a != areas.end(); ++a) {
        if (a->display == display) {
            areas.erase(a);
            break;
        }
    }
}

/* Pictures of looks from before a bump can never be asked for again. */
static void ForgetStale(void) {
    if (keptGeneration != lookGeneration) {
        ForgetAll();
        keptGeneration = lookGeneration;
    }
}

/*
 * After a theme switch the old looks' pictures must leave the server even
 * when nothing is drawn again (an application in the background, a window
 * withdrawn), or each switch would leave up to the whole budget behind.
 * They go once Tcl is idle, not in the signal itself: GTK emits it in the
 * middle of its restyling, and a draw that makes a hidden widget can emit
 * one too.
 */
static bool staleFlushQueued = false;

static void ForgetStaleWhenIdle(ClientData) {
    staleFlushQueued = false;
    ForgetStale();
}

static void LooksChanged(void) {
    lookGeneration++;
    if (!staleFlushQueued) {
        staleFlushQueued = true;
        Tcl_DoWhenIdle(ForgetStaleWhenIdle, NULL);
    }
}

static void StyleSet(GtkWidget *, GtkStyle *, gpointer) {
    LooksChanged();
}

static void WidgetGone(GtkWidget *, gpointer) {
    LooksChanged();
}

static void SettingsChanged(GObject *, GParamSpec *, gpointer) {
    LooksChanged();
}

/* Watches a widget's style and life once: any change to either may change
 * what the kept pictures show (another widget's pictures included, as a
 * reparse restyles them all). */
static void Watch(GtkWidget *widget) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-look-watched");
    }
    if (widget == NULL || g_object_get_qdata(G_OBJECT(widget), key) != NULL) {
        return;
    }
    g_object_set_qdata(G_OBJECT(widget), key, GINT_TO_POINTER(1));
    g_signal_connect(widget, "style-set", G_CALLBACK(StyleSet), NULL);
    g_signal_connect(widget, "destroy", G_CALLBACK(WidgetGone), NULL);
}

static void WatchSettings(void) {
    static GtkSettings *watched = NULL;
    GtkSettings *settings = gtk_settings_get_default();
    if (settings != NULL && settings != watched) {
        watched = settings;
        g_signal_connect(settings, "notify", G_CALLBACK(SettingsChanged), NULL);
        LumoVex_X11OnDisplayClosed(DisplayClosed);
    }
}

/* What a paint step may have left on the shared widget that the next paint
 * reads. */
static void WidgetAsFound(GtkWidget *widget, LumoVex_Look *look) {
    look->flags = GTK_WIDGET_FLAGS(widget);
    look->widgetState = GTK_WIDGET_STATE(widget);
    look->direction = gtk_widget_get_direction(widget);
    look->allocation[0] = widget->allocation.x;
    look->allocation[1] = widget->allocation.y;
    look->allocation[2] = widget->allocation.width;
    look->allocation[3] = widget->allocation.height;
    gtk_widget_get_size_request(widget, &look->request[0], &look->request[1]);
    if (GTK_IS_RANGE(widget)) {
        GtkAdjustment *adjustment = gtk_range_get_adjustment(GTK_RANGE(widget));
        look->values[0] = adjustment->value;
        look->values[1] = adjustment->lower;
        look->values[2] = adjustment->upper;
        look->values[3] = adjustment->page_size;
        look->toggle[0] = gtk_range_get_inverted(GTK_RANGE(widget));
    } else if (GTK_IS_PROGRESS_BAR(widget)) {
        look->values[0] = gtk_progress_bar_get_fraction(GTK_PROGRESS_BAR(widget));
        look->side = gtk_progress_bar_get_orientation(GTK_PROGRESS_BAR(widget));
    } else if (GTK_IS_NOTEBOOK(widget)) {
        look->side = gtk_notebook_get_tab_pos(GTK_NOTEBOOK(widget));
    } else if (GTK_IS_TOGGLE_BUTTON(widget)) {
        GtkToggleButton *toggle = GTK_TOGGLE_BUTTON(widget);
        look->toggle[0] = gtk_toggle_button_get_active(toggle);
        look->toggle[1] = gtk_toggle_button_get_inconsistent(toggle);
        look->toggle[2] = gtk_toggle_button_get_mode(toggle);
    }
}

/* Blanks what of the widget as found the look's key leaves out. */
static void LeaveOut(LumoVex_Look *look, unsigned int ignores) {
    if (ignores & LUMOVEX_LOOK_NO_ADJUSTMENT) {
        look->values[0] = look->values[3] = 0.0;
    }
    if (ignores & LUMOVEX_LOOK_NO_PLACE) {
        look->allocation[0] = look->allocation[1] = 0;
    }
}

/* What was left out of the key is taken as it is now: the describe step
 * wrote it for this draw, or the paint overrode it and put it back. */
static void TakeLeftOut(LumoVex_Look *after, const LumoVex_Look &now, unsigned int ignores) {
    if (ignores & LUMOVEX_LOOK_NO_ADJUSTMENT) {
        after->values[0] = now.values[0];
        after->values[3] = now.values[3];
    }
    if (ignores & LUMOVEX_LOOK_NO_PLACE) {
        after->allocation[0] = now.allocation[0];
        after->allocation[1] = now.allocation[1];
    }
}

/*
 * A hit leaves the hidden widget as the paint would have: a later paint of
 * another element may read what this one wrote.  The widget was found as
 * `before` says (read again, as the kept look leaves some of it out), so
 * only what the paint changed is written again, with the calls a paint
 * makes.
 */
static void LeaveAsPainted(GtkWidget *widget, const LumoVex_Look &before,
                           const LumoVex_Look &after) {
    if (widget == NULL) {
        return;
    }
    GTK_WIDGET_FLAGS(widget) = after.flags;
    if (after.widgetState != before.widgetState) {
        gtk_widget_set_state(widget, (GtkStateType)after.widgetState);
    }
    if (after.direction != before.direction) {
        gtk_widget_set_direction(widget, (GtkTextDirection)after.direction);
    }
    if (memcmp(after.request, before.request, sizeof(after.request)) != 0) {
        gtk_widget_set_size_request(widget, after.request[0], after.request[1]);
    }
    if (memcmp(after.allocation, before.allocation, sizeof(after.allocation)) != 0) {
        /* Assigned, as the paints assign it: allocating a container would
         * lay out its children afresh, which the paint never did. */
        widget->allocation.x = after.allocation[0];
        widget->allocation.y = after.allocation[1];
        widget->allocation.width = after.allocation[2];
        widget->allocation.height = after.allocation[3];
    }
    if (GTK_IS_RANGE(widget)) {
        if (after.values[0] != before.values[0]) {
            gtk_adjustment_set_value(gtk_range_get_adjustment(GTK_RANGE(widget)),
                                     after.values[0]);
        }
    } else if (GTK_IS_PROGRESS_BAR(widget)) {
        if (after.values[0] != before.values[0]) {
            gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget), after.values[0]);
        }
        if (after.side != before.side) {
            gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(widget),
                                             (GtkProgressBarOrientation)after.side);
        }
    } else if (GTK_IS_NOTEBOOK(widget)) {
        if (after.side != before.side) {
            gtk_notebook_set_tab_pos(GTK_NOTEBOOK(widget), (GtkPositionType)after.side);
        }
    } else if (GTK_IS_TOGGLE_BUTTON(widget)) {
        GtkToggleButton *toggle = GTK_TOGGLE_BUTTON(widget);
        toggle->active = after.toggle[0];
        if (after.toggle[1] != before.toggle[1]) {
            gtk_toggle_button_set_inconsistent(toggle, after.toggle[1]);
        }
        if (after.toggle[2] != before.toggle[2]) {
            gtk_toggle_button_set_mode(toggle, after.toggle[2]);
        }
    }
}

int LumoVex_LookOf(const LumoVex_Paint &p, const LumoVex_ElementLook &element,
                   LumoVex_Look *look) {
    if (!LumoVex_KeyHolds(&p.lookKey)) {
        lookCounts.uncacheable++;
        return 0;
    }
    memset(look, 0, sizeof(*look));
    look->paint = (const void *)element.paint;
    look->getter = (const void *)element.getter;
    /* The same paint steps may be drawn with another preamble, state table
     * or part, which changes what they paint. */
    look->preamble = element.preamble;
    look->states = (const void *)element.states;
    look->part = element.part;
    look->cache = p.cache;
    look->widget = p.widget;
    look->style = p.style;
    look->widgetStyle = LumoVex_WidgetStyle(p);
    look->display = Tk_Display(p.tkwin);
    look->screen = Tk_ScreenNumber(p.tkwin);
    look->depth = Tk_Depth(p.tkwin);
    look->state = p.state;
    look->width = p.width;
    look->height = p.height;
    look->copyHeight = p.copyHeight;
    look->described = p.lookKey;
    if (p.widget) {
        WidgetAsFound(p.widget, look);
        LeaveOut(look, p.lookIgnores);
    }
    look->ignores = p.lookIgnores;
    WatchSettings();
    Watch(p.widget);
    Watch(p.cache->gtkWindow);
    return 1;
}

int LumoVex_LookCacheCopy(const LumoVex_Look *look, const LumoVex_Paint &p) {
    ForgetStale();
    auto found = keptByHash.find(HashOf(look));
    if (found == keptByHash.end() || memcmp(&found->second->look, look, sizeof(*look)) != 0) {
        lookCounts.misses++;
        return 0;
    }
    lookCounts.hits++;
    kept.splice(kept.begin(), kept, found->second);
    LumoVex_TransferCopyKept(&found->second->pixmap, p.tkwin, p.drawable, p.width,
                             p.copyHeight, p.box.x, p.box.y);
    if (p.widget) {
        LumoVex_Look now, after = found->second->after;
        memset(&now, 0, sizeof(now));
        WidgetAsFound(p.widget, &now);
        TakeLeftOut(&after, now, look->ignores);
        LeaveAsPainted(p.widget, now, after);
    }
    return 1;
}

/* The least recently used picture on `display`, or the end of the list. */
static std::list<Kept>::iterator OldestOn(Display *display) {
    for (auto it = kept.rbegin(); it != kept.rend(); ++it) {
        if (it->pixmap.tkDisplay == display) {
            return std::prev(it.base());
        }
    }
    return kept.end();
}

void LumoVex_LookCacheKeep(const LumoVex_Look *look, const LumoVex_Paint &p,
                           const LumoVex_KeptPixmap *pixmap) {
    LumoVex_Look after;
    memset(&after, 0, sizeof(after));
    if (p.widget) {
        WidgetAsFound(p.widget, &after);
    }
    DisplayArea &area = AreaOf(pixmap->tkDisplay);
    long pixels = (long)pixmap->width * pixmap->height;
    long bytes = pixels * BytesPerPixel(area, look->depth) + PICTURE_OVERHEAD;
    uint64_t hash = HashOf(look);
    auto same = keptByHash.find(hash);
    if (same != keptByHash.end()) {
        Forget(same->second);  /* another look of the same hash */
    }
    while (!kept.empty() && area.bytes + bytes > BUDGET_BYTES) {
        auto oldest = OldestOn(pixmap->tkDisplay);
        if (oldest == kept.end()) {
            break;
        }
        Forget(oldest);
    }
    if (lookCounts.keptPictures >= MAX_PICTURES) {
        Forget(std::prev(kept.end()));
    }
    kept.push_front({*look, after, *pixmap, pixels, bytes, hash});
    keptByHash[hash] = kept.begin();
    area.bytes += bytes;
    lookCounts.keptPixels += pixels;
    lookCounts.keptBytes += bytes;
    lookCounts.keptPictures++;
}
