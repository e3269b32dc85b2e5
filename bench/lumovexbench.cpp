/*
 * lumovexbench.cpp --
 *   The benchmark's loadable extension "lumovexbench".  It times, in C and
 *   without Tcl in the loop:
 *
 *   - full redraws of a list of Tk widgets (a synthetic Expose to each,
 *     then Tk's idle queue run dry), one XSync per batch;
 *   - one lumovex element draw procedure called directly, many times into
 *     a Tk pixmap, one XSync per connection per batch;
 *   - the floor of that draw: the very GTK paint calls the draw makes
 *     (recorded from one draw, see below) into a new GDK pixmap of the
 *     same size each time, released after (flushed every 16 draws), one
 *     XSync per batch, no copy;
 *   - a bare GTK start (gtk_init_check and one realized popup window), the
 *     floor of the package's load time, when loaded into a fresh process.
 *
 *   The element draw procedures are the package's own: each element is
 *   found by name in the theme "lumovex", with the element procedures and
 *   client data it was registered with.  Each draw gets an
 *   element record holding the options' defaults, as Ttk gives an element
 *   of a widget that sets none of them.
 *
 *   Counters: when bench/libxcount.so is preloaded, `counters` reads the
 *   number of X replies waited for on each connection and of malloc-family
 *   calls, so the driver can report round trips and allocations per draw.
 */
#ifdef BENCH_GTK3
/* The GTK 3 build, lumovexbench3: the redraws, round trips and counts
 * alone, for a process that has GTK 3, which GTK 2 cannot join. */
#include "lumoVex_Tk.h"
#else
#include "gtk2/lumoVex_Gtk2.h"  /* Tcl, Tk, Ttk and GTK in the order the package uses */
#endif

#include <dlfcn.h>
#include <elf.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define BENCH_HAVE_CALLGRIND 1
#endif

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#define BENCH_EXPORT extern "C" __attribute__((visibility("default")))

/* ---------------------------------------------------------------------
 * Helpers.
 * --------------------------------------------------------------------- */

static double NowUs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e6 + ts.tv_nsec / 1e3;
}

#ifdef BENCH_GTK3
/* GTK 3 draws on Tk's connection; its own only reads settings. */
static Display *GdkXDisplay(void) {
    return NULL;
}
#else
static Display *GdkXDisplay(void) {
    GdkDisplay *display = gdk_display_get_default();
    return display ? GDK_DISPLAY_XDISPLAY(display) : NULL;
}
#endif

/* One round trip on each connection: everything asked so far is done. */
static void SyncAll(Display *tkDisplay) {
    XSync(tkDisplay, False);
    Display *gdk = GdkXDisplay();
    if (gdk && gdk != tkDisplay) {
        XSync(gdk, False);
    }
}

static int Usage(Tcl_Interp *interp, Tcl_Obj *const objv[], const char *args) {
    Tcl_WrongNumArgs(interp, 1, objv, args);
    return TCL_ERROR;
}

static Tk_Window WindowArg(Tcl_Interp *interp, Tcl_Obj *obj) {
    return Tk_NameToWindow(interp, Tcl_GetString(obj), Tk_MainWindow(interp));
}

/* ---------------------------------------------------------------------
 * Instruction counts.  Under callgrind (started with --collect-atstart=no)
 * a loop run after `counted LABEL` is the only code collected, and its
 * count is dumped under LABEL; elsewhere these are no-ops.
 * --------------------------------------------------------------------- */

static std::string countLabel;

static void CountStart(void) {
#ifdef BENCH_HAVE_CALLGRIND
    if (!countLabel.empty() && RUNNING_ON_VALGRIND) {
        CALLGRIND_ZERO_STATS;
        CALLGRIND_TOGGLE_COLLECT;
    }
#endif
}

static void CountStop(void) {
#ifdef BENCH_HAVE_CALLGRIND
    if (!countLabel.empty() && RUNNING_ON_VALGRIND) {
        CALLGRIND_TOGGLE_COLLECT;
        CALLGRIND_DUMP_STATS_AT(countLabel.c_str());
    }
#endif
    countLabel.clear();
}

/* counted LABEL: the next redraw, draw or floor loop is counted as LABEL.
 * Returns 1 when running under valgrind with callgrind's requests. */
static int CountedCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        return Usage(interp, objv, "label");
    }
    countLabel = Tcl_GetString(objv[1]);
    int on = 0;
#ifdef BENCH_HAVE_CALLGRIND
    on = RUNNING_ON_VALGRIND ? 1 : 0;
#endif
    Tcl_SetObjResult(interp, Tcl_NewIntObj(on));
    return TCL_OK;
}

/* countscript LABEL SCRIPT: evaluates SCRIPT in the caller's frame with
 * its instructions counted as LABEL; returns the script's result.  Not
 * nested: an inner count ends the outer one. */
static int CountScriptCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 3) {
        return Usage(interp, objv, "label script");
    }
    countLabel = Tcl_GetString(objv[1]);
    CountStart();
    int code = Tcl_EvalObjEx(interp, objv[2], 0);
    CountStop();
    return code;
}

/* ---------------------------------------------------------------------
 * redraw COUNT WINDOWS ?SYNC?: COUNT full redraws of every window in the
 * list.  Returns the elapsed microseconds (one XSync per connection at the
 * end; none at all with SYNC 0, for counting round trips).
 * --------------------------------------------------------------------- */

static void ExposeWindow(Tk_Window tkwin) {
    XEvent event;
    memset(&event, 0, sizeof(event));
    event.xexpose.type = Expose;
    event.xexpose.serial = NextRequest(Tk_Display(tkwin));
    event.xexpose.send_event = False;
    event.xexpose.display = Tk_Display(tkwin);
    event.xexpose.window = Tk_WindowId(tkwin);
    event.xexpose.x = 0;
    event.xexpose.y = 0;
    event.xexpose.width = Tk_Width(tkwin);
    event.xexpose.height = Tk_Height(tkwin);
    event.xexpose.count = 0;
    Tk_HandleEvent(&event);
}

static void RunIdle(void) {
    while (Tcl_DoOneEvent(TCL_IDLE_EVENTS | TCL_DONT_WAIT)) {
    }
}

static int RedrawCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int count, sync = 1;
    Tcl_Size n;
    Tcl_Obj **elems;
    if (objc != 3 && objc != 4) {
        return Usage(interp, objv, "count windows ?sync?");
    }
    if (Tcl_GetIntFromObj(interp, objv[1], &count) != TCL_OK ||
        Tcl_ListObjGetElements(interp, objv[2], &n, &elems) != TCL_OK ||
        (objc == 4 && Tcl_GetBooleanFromObj(interp, objv[3], &sync) != TCL_OK)) {
        return TCL_ERROR;
    }
    std::vector<Tk_Window> windows;
    for (int i = 0; i < n; i++) {
        Tk_Window w = WindowArg(interp, elems[i]);
        if (w == NULL) {
            return TCL_ERROR;
        }
        Tk_MakeWindowExist(w);
        windows.push_back(w);
    }
    if (windows.empty()) {
        Tcl_SetObjResult(interp, Tcl_NewDoubleObj(0.0));
        return TCL_OK;
    }
    Display *display = Tk_Display(windows[0]);
    RunIdle();
    if (sync) {
        SyncAll(display);
    }
    double t0 = NowUs();
    CountStart();
    for (int r = 0; r < count; r++) {
        for (Tk_Window w : windows) {
            ExposeWindow(w);
        }
        RunIdle();
    }
    CountStop();
    if (sync) {
        SyncAll(display);
    }
    Tcl_SetObjResult(interp, Tcl_NewDoubleObj(NowUs() - t0));
    return TCL_OK;
}

#ifndef BENCH_GTK3
/* ---------------------------------------------------------------------
 * The loaded package's library file and where it is mapped, for the GOT
 * slots of its GTK paint calls.
 * --------------------------------------------------------------------- */

struct LoadedLibrary {
    std::string path;
    uintptr_t base = 0;
};

static bool FindLumovexLibrary(LoadedLibrary &lib) {
    FILE *maps = fopen("/proc/self/maps", "r");
    if (maps == NULL) {
        return false;
    }
    char line[4096];
    bool found = false;
    while (fgets(line, sizeof line, maps)) {
        unsigned long start, offset;
        char path[3000] = "";
        if (sscanf(line, "%lx-%*x %*s %lx %*s %*s %2999s", &start, &offset, path) != 3 ||
            offset != 0) {
            continue;
        }
        /* The package's library is liblumovexVERSION.so (libtcl9lumovex
         * for Tcl 9), not this one. */
        const char *base = strrchr(path, '/');
        base = base ? base + 1 : path;
        if (strncmp(base, "libtcl9", 7) == 0) {
            base += 7;
        } else if (strncmp(base, "lib", 3) == 0) {
            base += 3;
        }
        if (strncmp(base, "lumovex", 7) == 0 && base[7] >= '0' && base[7] <= '9') {
            lib.path = path;
            lib.base = start;
            found = true;
            break;
        }
    }
    fclose(maps);
    return found;
}

static std::vector<char> ReadFile(const std::string &path) {
    std::vector<char> data;
    FILE *f = fopen(path.c_str(), "rb");
    if (f == NULL) {
        return data;
    }
    char buf[65536];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, f)) > 0) {
        data.insert(data.end(), buf, buf + got);
    }
    fclose(f);
    return data;
}

/*
 * An element of the theme "lumovex", found by the name it was registered
 * under, as Ttk finds it for a layout: its element procedures and the
 * client data it was registered with.  Ttk's stubs have no lookup, so the
 * theme's element table is read as the package reads it (the member after
 * the parent pointer of ttkTheme.c's Theme), and its entries as
 * Ttk_ElementClass, whose first members are the name, the element
 * procedures and the client data in Tk 8.6 and 9.0 alike.
 */
struct ElementClassHead {
    const char *name;
    const Ttk_ElementSpec *spec;
    void *clientData;
};

static const ElementClassHead *FindElement(Tcl_Interp *interp, const char *name) {
    Ttk_Theme theme = Ttk_GetTheme(interp, "lumovex");
    if (theme == NULL) {
        return NULL;
    }
    Tcl_HashTable *table =
        reinterpret_cast<Tcl_HashTable *>(reinterpret_cast<char *>(theme) + sizeof(Ttk_Theme));
    Tcl_HashEntry *entry =
        table->keyType == TCL_STRING_KEYS ? Tcl_FindHashEntry(table, name) : NULL;
    if (entry == NULL) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("no element \"%s\" in the lumovex theme", name));
        return NULL;
    }
    return (const ElementClassHead *)Tcl_GetHashValue(entry);
}

/* ---------------------------------------------------------------------
 * The package's look cache, through its private mode command
 * (src/lumoVex_LookCache.h): the draw being recorded must paint, so no
 * kept look may stand in for it.  Nothing is done in a build without the
 * command.
 * --------------------------------------------------------------------- */

static const char lookCacheModeCommand[] = "::ttk::theme::lumovex::priv::lookCacheMode";

struct CacheOffDuring {
    Tcl_Interp *interp;
    Tcl_Obj *saved;
    explicit CacheOffDuring(Tcl_Interp *interp) : interp(interp), saved(NULL) {
        Tcl_Obj *off[2] = {Tcl_NewStringObj(lookCacheModeCommand, -1), Tcl_NewStringObj("off", -1)};
        Tcl_IncrRefCount(off[0]);
        Tcl_IncrRefCount(off[1]);
        if (Tcl_EvalObjv(interp, 1, off, TCL_EVAL_GLOBAL) == TCL_OK) {
            saved = Tcl_GetObjResult(interp);
            Tcl_IncrRefCount(saved);
            Tcl_EvalObjv(interp, 2, off, TCL_EVAL_GLOBAL);
        }
        Tcl_DecrRefCount(off[0]);
        Tcl_DecrRefCount(off[1]);
        Tcl_ResetResult(interp);
    }
    ~CacheOffDuring() {
        if (saved == NULL) {
            return;
        }
        Tcl_Obj *restore[2] = {Tcl_NewStringObj(lookCacheModeCommand, -1), saved};
        Tcl_IncrRefCount(restore[0]);
        Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);
        Tcl_EvalObjv(interp, 2, restore, TCL_EVAL_GLOBAL);
        Tcl_RestoreInterpState(interp, state);
        Tcl_DecrRefCount(restore[0]);
        Tcl_DecrRefCount(saved);
    }
};

/* ---------------------------------------------------------------------
 * draw ELEMENT WINDOW W H STATE COUNT ?SYNC?: COUNT calls of the lumovex
 * element's draw procedure, with the client data it was registered with,
 * into a Tk pixmap of W x (H + 1) for WINDOW; returns microseconds.
 * With SYNC 0 the XSyncs around the batch are left out (for counting).
 * --------------------------------------------------------------------- */

struct DrawArgs {
    const Ttk_ElementSpec *spec;
    void *clientData;
    Tk_Window tkwin;
    Display *display;
    Ttk_Box box;
    int state, count, sync;
};

static int ParseDrawArgs(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[], DrawArgs &d) {
    int width, height;
    d.sync = 1;
    if (objc != 7 && objc != 8) {
        return Usage(interp, objv, "element window width height state count ?sync?");
    }
    const ElementClassHead *element = FindElement(interp, Tcl_GetString(objv[1]));
    if (element == NULL) {
        return TCL_ERROR;
    }
    d.spec = element->spec;
    d.clientData = element->clientData;
    d.tkwin = WindowArg(interp, objv[2]);
    if (d.tkwin == NULL || Tcl_GetIntFromObj(interp, objv[3], &width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &height) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[5], &d.state) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[6], &d.count) != TCL_OK ||
        (objc == 8 && Tcl_GetBooleanFromObj(interp, objv[7], &d.sync) != TCL_OK)) {
        return TCL_ERROR;
    }
    Tk_MakeWindowExist(d.tkwin);
    d.display = Tk_Display(d.tkwin);
    d.box.x = 0;
    d.box.y = 0;
    d.box.width = width;
    d.box.height = height;
    return TCL_OK;
}

/* An element record as Ttk makes one for a widget that sets none of the
 * element's options: each option holds its default.  Returns the values,
 * for the caller to release. */
static std::vector<Tcl_Obj *> FillDefaults(const Ttk_ElementSpec *spec, char *record) {
    std::vector<Tcl_Obj *> values;
    for (const Ttk_ElementOptionSpec *option = spec->options; option && option->optionName;
         option++) {
        Tcl_Obj *value = Tcl_NewStringObj(option->defaultValue ? option->defaultValue : "", -1);
        Tcl_IncrRefCount(value);
        *(Tcl_Obj **)(record + option->offset) = value;
        values.push_back(value);
    }
    return values;
}

static int DrawCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    DrawArgs d;
    if (ParseDrawArgs(interp, objc, objv, d) != TCL_OK) {
        return TCL_ERROR;
    }
    /* Room for a selected tab, which covers one row below its box. */
    Pixmap target = Tk_GetPixmap(d.display, Tk_WindowId(d.tkwin), d.box.width,
                                 d.box.height + 1, Tk_Depth(d.tkwin));
    std::vector<char> record(d.spec->elementSize + sizeof(void *), 0);
    std::vector<Tcl_Obj *> defaults = FillDefaults(d.spec, record.data());
    if (d.sync) {
        SyncAll(d.display);
    }
    double t0 = NowUs();
    CountStart();
    for (int i = 0; i < d.count; i++) {
        d.spec->draw(d.clientData, record.data(), d.tkwin, target, d.box, (Ttk_State)d.state);
    }
    CountStop();
    if (d.sync) {
        SyncAll(d.display);
    }
    double elapsed = NowUs() - t0;
    Tk_FreePixmap(d.display, target);
    for (Tcl_Obj *value : defaults) {
        Tcl_DecrRefCount(value);
    }
    Tcl_SetObjResult(interp, Tcl_NewDoubleObj(elapsed));
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * The floor: the same GTK paint calls as the element's draw, made directly.
 *
 * Rather than restate each element's paint steps here (and drift from them
 * as the modules change), the floor records them: for one draw, the
 * package's calls of gdk_pixmap_new (or XCreatePixmap),
 * gtk_style_apply_default_background,
 * gdk_draw_rectangle and the gtk_paint_* functions are routed through
 * recording wrappers by patching the package library's GOT entries for
 * them, and restored right after.  The floor then replays exactly those
 * calls (same style, state, shadow, widget, detail, rectangle, arguments)
 * into a new pixmap of the recorded size per draw, and releases it.  What
 * the floor leaves out is what the package adds around the paint calls:
 * the frame's checks, style attach, state mapping, widget flags and size
 * requests, the copy onto Tk's drawable and its ordering.
 * --------------------------------------------------------------------- */

enum OpKind {
    OP_BACKGROUND, OP_RECTANGLE, OP_BOX, OP_FLAT_BOX, OP_SHADOW, OP_CHECK, OP_OPTION,
    OP_EXTENSION, OP_SLIDER, OP_HANDLE, OP_ARROW, OP_RESIZE_GRIP, OP_BOX_GAP, OP_FOCUS,
    OP_HLINE, OP_VLINE
};

struct PaintOp {
    OpKind kind;
    GtkStyle *style;
    GdkGC *gc;
    GtkStateType state;
    GtkShadowType shadow;
    bool hasArea;
    GdkRectangle area;
    GtkWidget *widget;
    const gchar *detail;
    gint x, y, w, h;
    gint a, b, c;  /* kind-specific: set_bg / filled / gap side / orientation / arrow type + fill / edge; gap x, width */
};

struct Recording {
    bool active = false;
    int pixmaps = 0;
    GdkDrawable *parent = NULL;
    gint width = 0, height = 0, depth = -1;
    std::vector<PaintOp> ops;
};
static Recording rec;

static void *RealFunction(const char *name) {
    static void *gtk = NULL, *gdk = NULL;
    if (gtk == NULL) {
        gtk = dlopen("libgtk-x11-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
        gdk = dlopen("libgdk-x11-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD);
    }
    void *f = gtk ? dlsym(gtk, name) : NULL;
    return f ? f : (gdk ? dlsym(gdk, name) : NULL);
}

static PaintOp NewOp(OpKind kind, GtkStyle *style, GtkStateType state, GtkShadowType shadow,
                     const GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint x,
                     gint y, gint w, gint h) {
    PaintOp op;
    memset(&op, 0, sizeof op);
    op.kind = kind;
    op.style = style;
    op.state = state;
    op.shadow = shadow;
    op.hasArea = area != NULL;
    if (area) {
        op.area = *area;
    }
    op.widget = widget;
    op.detail = detail;
    op.x = x;
    op.y = y;
    op.w = w;
    op.h = h;
    return op;
}

#define REAL(name) ((decltype(&name))RealFunction(#name))

static GdkPixmap *RecPixmapNew(GdkDrawable *drawable, gint width, gint height, gint depth) {
    if (rec.active && rec.pixmaps++ == 0) {
        rec.parent = drawable;
        rec.width = width;
        rec.height = height;
        rec.depth = depth;
    }
    return REAL(gdk_pixmap_new)(drawable, width, height, depth);
}
/* Where the server has SYNC the package makes its pixmaps with XCreatePixmap
 * on GDK's connection (and wraps them for GDK); the floor makes the same
 * pixmap with gdk_pixmap_new for the window it was made for. */
static Pixmap RecXCreatePixmap(Display *display, Drawable drawable, unsigned width,
                               unsigned height, unsigned depth) {
    if (rec.active && rec.pixmaps++ == 0) {
        rec.parent = gdk_window_lookup_for_display(gdk_x11_lookup_xdisplay(display), drawable);
        rec.width = (gint)width;
        rec.height = (gint)height;
        rec.depth = (gint)depth;
    }
    return XCreatePixmap(display, drawable, width, height, depth);
}
static void RecBackground(GtkStyle *style, GdkWindow *window, gboolean setBg, GtkStateType state,
                          const GdkRectangle *area, gint x, gint y, gint w, gint h) {
    PaintOp op = NewOp(OP_BACKGROUND, style, state, GTK_SHADOW_NONE, area, NULL, NULL, x, y, w, h);
    op.a = setBg;
    rec.ops.push_back(op);
    REAL(gtk_style_apply_default_background)(style, window, setBg, state, area, x, y, w, h);
}
static void RecRectangle(GdkDrawable *drawable, GdkGC *gc, gboolean filled, gint x, gint y,
                         gint w, gint h) {
    PaintOp op = NewOp(OP_RECTANGLE, NULL, GTK_STATE_NORMAL, GTK_SHADOW_NONE, NULL, NULL, NULL, x,
                       y, w, h);
    op.gc = gc;
    op.a = filled;
    rec.ops.push_back(op);
    REAL(gdk_draw_rectangle)(drawable, gc, filled, x, y, w, h);
}

/* The eight paint functions of one shape: style, window, state, shadow,
 * area, widget, detail, x, y, width, height. */
#define REC_PLAIN(fn, KIND)                                                                    \
    static void Rec_##fn(GtkStyle *style, GdkWindow *window, GtkStateType state,                \
                         GtkShadowType shadow, const GdkRectangle *area, GtkWidget *widget,     \
                         const gchar *detail, gint x, gint y, gint w, gint h) {                 \
        rec.ops.push_back(NewOp(KIND, style, state, shadow, area, widget, detail, x, y, w, h));  \
        REAL(fn)(style, window, state, shadow, area, widget, detail, x, y, w, h);              \
    }
REC_PLAIN(gtk_paint_box, OP_BOX)
REC_PLAIN(gtk_paint_flat_box, OP_FLAT_BOX)
REC_PLAIN(gtk_paint_shadow, OP_SHADOW)
REC_PLAIN(gtk_paint_check, OP_CHECK)
REC_PLAIN(gtk_paint_option, OP_OPTION)

static void RecExtension(GtkStyle *style, GdkWindow *window, GtkStateType state,
                         GtkShadowType shadow, const GdkRectangle *area, GtkWidget *widget,
                         const gchar *detail, gint x, gint y, gint w, gint h, GtkPositionType gap) {
    PaintOp op = NewOp(OP_EXTENSION, style, state, shadow, area, widget, detail, x, y, w, h);
    op.a = gap;
    rec.ops.push_back(op);
    REAL(gtk_paint_extension)(style, window, state, shadow, area, widget, detail, x, y, w, h, gap);
}
static void RecBoxGap(GtkStyle *style, GdkWindow *window, GtkStateType state,
                      GtkShadowType shadow, const GdkRectangle *area, GtkWidget *widget,
                      const gchar *detail, gint x, gint y, gint w, gint h, GtkPositionType gap,
                      gint gapX, gint gapWidth) {
    PaintOp op = NewOp(OP_BOX_GAP, style, state, shadow, area, widget, detail, x, y, w, h);
    op.a = gap;
    op.b = gapX;
    op.c = gapWidth;
    rec.ops.push_back(op);
    REAL(gtk_paint_box_gap)(style, window, state, shadow, area, widget, detail, x, y, w, h, gap,
                            gapX, gapWidth);
}
static void RecSlider(GtkStyle *style, GdkWindow *window, GtkStateType state,
                      GtkShadowType shadow, const GdkRectangle *area, GtkWidget *widget,
                      const gchar *detail, gint x, gint y, gint w, gint h,
                      GtkOrientation orientation) {
    PaintOp op = NewOp(OP_SLIDER, style, state, shadow, area, widget, detail, x, y, w, h);
    op.a = orientation;
    rec.ops.push_back(op);
    REAL(gtk_paint_slider)(style, window, state, shadow, area, widget, detail, x, y, w, h,
                           orientation);
}
static void RecHandle(GtkStyle *style, GdkWindow *window, GtkStateType state,
                      GtkShadowType shadow, const GdkRectangle *area, GtkWidget *widget,
                      const gchar *detail, gint x, gint y, gint w, gint h,
                      GtkOrientation orientation) {
    PaintOp op = NewOp(OP_HANDLE, style, state, shadow, area, widget, detail, x, y, w, h);
    op.a = orientation;
    rec.ops.push_back(op);
    REAL(gtk_paint_handle)(style, window, state, shadow, area, widget, detail, x, y, w, h,
                           orientation);
}
static void RecArrow(GtkStyle *style, GdkWindow *window, GtkStateType state, GtkShadowType shadow,
                     const GdkRectangle *area, GtkWidget *widget, const gchar *detail,
                     GtkArrowType arrow, gboolean fill, gint x, gint y, gint w, gint h) {
    PaintOp op = NewOp(OP_ARROW, style, state, shadow, area, widget, detail, x, y, w, h);
    op.a = arrow;
    op.b = fill;
    rec.ops.push_back(op);
    REAL(gtk_paint_arrow)(style, window, state, shadow, area, widget, detail, arrow, fill, x, y,
                          w, h);
}
static void RecResizeGrip(GtkStyle *style, GdkWindow *window, GtkStateType state,
                          const GdkRectangle *area, GtkWidget *widget, const gchar *detail,
                          GdkWindowEdge edge, gint x, gint y, gint w, gint h) {
    PaintOp op = NewOp(OP_RESIZE_GRIP, style, state, GTK_SHADOW_NONE, area, widget, detail, x, y,
                       w, h);
    op.a = edge;
    rec.ops.push_back(op);
    REAL(gtk_paint_resize_grip)(style, window, state, area, widget, detail, edge, x, y, w, h);
}
static void RecFocus(GtkStyle *style, GdkWindow *window, GtkStateType state,
                     const GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint x,
                     gint y, gint w, gint h) {
    rec.ops.push_back(NewOp(OP_FOCUS, style, state, GTK_SHADOW_NONE, area, widget, detail, x, y,
                            w, h));
    REAL(gtk_paint_focus)(style, window, state, area, widget, detail, x, y, w, h);
}
static void RecHLine(GtkStyle *style, GdkWindow *window, GtkStateType state,
                     const GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint x1,
                     gint x2, gint y) {
    PaintOp op = NewOp(OP_HLINE, style, state, GTK_SHADOW_NONE, area, widget, detail, x1, y, 0, 0);
    op.a = x2;
    rec.ops.push_back(op);
    REAL(gtk_paint_hline)(style, window, state, area, widget, detail, x1, x2, y);
}
static void RecVLine(GtkStyle *style, GdkWindow *window, GtkStateType state,
                     const GdkRectangle *area, GtkWidget *widget, const gchar *detail, gint y1,
                     gint y2, gint x) {
    PaintOp op = NewOp(OP_VLINE, style, state, GTK_SHADOW_NONE, area, widget, detail, x, y1, 0, 0);
    op.a = y2;
    rec.ops.push_back(op);
    REAL(gtk_paint_vline)(style, window, state, area, widget, detail, y1, y2, x);
}

static void Replay(const PaintOp &op, GdkDrawable *pixmap) {
    const GdkRectangle *area = op.hasArea ? &op.area : NULL;
    switch (op.kind) {
    case OP_BACKGROUND:
        gtk_style_apply_default_background(op.style, pixmap, op.a, op.state, area, op.x, op.y,
                                           op.w, op.h);
        break;
    case OP_RECTANGLE:
        gdk_draw_rectangle(pixmap, op.gc, op.a, op.x, op.y, op.w, op.h);
        break;
    case OP_BOX:
        gtk_paint_box(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail, op.x,
                      op.y, op.w, op.h);
        break;
    case OP_FLAT_BOX:
        gtk_paint_flat_box(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail,
                           op.x, op.y, op.w, op.h);
        break;
    case OP_SHADOW:
        gtk_paint_shadow(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail, op.x,
                         op.y, op.w, op.h);
        break;
    case OP_CHECK:
        gtk_paint_check(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail, op.x,
                        op.y, op.w, op.h);
        break;
    case OP_OPTION:
        gtk_paint_option(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail, op.x,
                         op.y, op.w, op.h);
        break;
    case OP_EXTENSION:
        gtk_paint_extension(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail,
                            op.x, op.y, op.w, op.h, (GtkPositionType)op.a);
        break;
    case OP_BOX_GAP:
        gtk_paint_box_gap(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail,
                          op.x, op.y, op.w, op.h, (GtkPositionType)op.a, op.b, op.c);
        break;
    case OP_SLIDER:
        gtk_paint_slider(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail, op.x,
                         op.y, op.w, op.h, (GtkOrientation)op.a);
        break;
    case OP_HANDLE:
        gtk_paint_handle(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail, op.x,
                         op.y, op.w, op.h, (GtkOrientation)op.a);
        break;
    case OP_ARROW:
        gtk_paint_arrow(op.style, pixmap, op.state, op.shadow, area, op.widget, op.detail,
                        (GtkArrowType)op.a, op.b, op.x, op.y, op.w, op.h);
        break;
    case OP_RESIZE_GRIP:
        gtk_paint_resize_grip(op.style, pixmap, op.state, area, op.widget, op.detail,
                              (GdkWindowEdge)op.a, op.x, op.y, op.w, op.h);
        break;
    case OP_FOCUS:
        gtk_paint_focus(op.style, pixmap, op.state, area, op.widget, op.detail, op.x, op.y, op.w,
                        op.h);
        break;
    case OP_HLINE:
        gtk_paint_hline(op.style, pixmap, op.state, area, op.widget, op.detail, op.x, op.a, op.y);
        break;
    case OP_VLINE:
        gtk_paint_vline(op.style, pixmap, op.state, area, op.widget, op.detail, op.y, op.a, op.x);
        break;
    }
}

/* The package library's GOT slots of the recorded functions. */
struct GotSlot {
    void **slot;
    void *original;
    void *wrapper;
};

static std::vector<GotSlot> FindGotSlots(Tcl_Interp *interp) {
    static const struct {
        const char *name;
        void *wrapper;
    } wrapped[] = {
        {"gdk_pixmap_new", (void *)RecPixmapNew},
        {"XCreatePixmap", (void *)RecXCreatePixmap},
        {"gtk_style_apply_default_background", (void *)RecBackground},
        {"gdk_draw_rectangle", (void *)RecRectangle},
        {"gtk_paint_box", (void *)Rec_gtk_paint_box},
        {"gtk_paint_flat_box", (void *)Rec_gtk_paint_flat_box},
        {"gtk_paint_shadow", (void *)Rec_gtk_paint_shadow},
        {"gtk_paint_check", (void *)Rec_gtk_paint_check},
        {"gtk_paint_option", (void *)Rec_gtk_paint_option},
        {"gtk_paint_extension", (void *)RecExtension},
        {"gtk_paint_box_gap", (void *)RecBoxGap},
        {"gtk_paint_slider", (void *)RecSlider},
        {"gtk_paint_handle", (void *)RecHandle},
        {"gtk_paint_arrow", (void *)RecArrow},
        {"gtk_paint_resize_grip", (void *)RecResizeGrip},
        {"gtk_paint_focus", (void *)RecFocus},
        {"gtk_paint_hline", (void *)RecHLine},
        {"gtk_paint_vline", (void *)RecVLine},
    };
    std::vector<GotSlot> slots;
    LoadedLibrary lib;
    if (!FindLumovexLibrary(lib)) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("liblumovex is not loaded", -1));
        return slots;
    }
    std::vector<char> data = ReadFile(lib.path);
    const Elf64_Ehdr *eh = (const Elf64_Ehdr *)data.data();
    if (data.size() < sizeof(Elf64_Ehdr) || memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0) {
        return slots;
    }
    const Elf64_Shdr *sh = (const Elf64_Shdr *)(data.data() + eh->e_shoff);
    for (int i = 0; i < eh->e_shnum; i++) {
        if (sh[i].sh_type != SHT_RELA || sh[i].sh_link >= eh->e_shnum) {
            continue;
        }
        const Elf64_Shdr &symtab = sh[sh[i].sh_link];
        const Elf64_Shdr &strtab = sh[symtab.sh_link];
        const Elf64_Rela *rela = (const Elf64_Rela *)(data.data() + sh[i].sh_offset);
        const Elf64_Sym *syms = (const Elf64_Sym *)(data.data() + symtab.sh_offset);
        const char *names = data.data() + strtab.sh_offset;
        for (size_t k = 0; k < sh[i].sh_size / sizeof(Elf64_Rela); k++) {
            unsigned type = ELF64_R_TYPE(rela[k].r_info);
            if (type != R_X86_64_JUMP_SLOT && type != R_X86_64_GLOB_DAT) {
                continue;
            }
            const char *name = names + syms[ELF64_R_SYM(rela[k].r_info)].st_name;
            for (const auto &w : wrapped) {
                if (strcmp(w.name, name) == 0) {
                    void **slot = (void **)(lib.base + rela[k].r_offset);
                    slots.push_back({slot, NULL, w.wrapper});
                }
            }
        }
    }
    return slots;
}

static void PatchSlots(std::vector<GotSlot> &slots, bool install) {
    long page = sysconf(_SC_PAGESIZE);
    for (GotSlot &s : slots) {
        uintptr_t start = (uintptr_t)s.slot & ~(uintptr_t)(page - 1);
        mprotect((void *)start, (size_t)page * 2, PROT_READ | PROT_WRITE);
        if (install) {
            s.original = *s.slot;
            *s.slot = s.wrapper;
        } else {
            *s.slot = s.original;
        }
    }
}

/* One draw of the element with its paint calls recorded into `rec`. */
static int RecordDraw(Tcl_Interp *interp, const DrawArgs &d) {
    std::vector<GotSlot> slots = FindGotSlots(interp);
    if (slots.empty()) {
        if (Tcl_GetCharLength(Tcl_GetObjResult(interp)) == 0) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj("no GOT slots of GTK paint calls found", -1));
        }
        return TCL_ERROR;
    }
    Tcl_ResetResult(interp);
    CacheOffDuring cacheOff(interp);
    rec = Recording();
    rec.active = true;
    PatchSlots(slots, true);
    std::vector<char> record(d.spec->elementSize + sizeof(void *), 0);
    std::vector<Tcl_Obj *> defaults = FillDefaults(d.spec, record.data());
    Pixmap target = Tk_GetPixmap(d.display, Tk_WindowId(d.tkwin), d.box.width,
                                 d.box.height + 1, Tk_Depth(d.tkwin));
    d.spec->draw(d.clientData, record.data(), d.tkwin, target, d.box, (Ttk_State)d.state);
    for (Tcl_Obj *value : defaults) {
        Tcl_DecrRefCount(value);
    }
    PatchSlots(slots, false);
    rec.active = false;
    SyncAll(d.display);
    Tk_FreePixmap(d.display, target);
    if (rec.pixmaps != 1 || rec.parent == NULL) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("the draw made %d pixmaps, not one", rec.pixmaps));
        return TCL_ERROR;
    }
    return TCL_OK;
}

/* floor ELEMENT WINDOW W H STATE COUNT ?SYNC?: records one draw of the
 * element, then COUNT times makes a pixmap as the draw did, replays its
 * paint calls and releases it; returns microseconds of the COUNT floor
 * draws, one XSync on GDK's connection at the end (none with SYNC 0). */
static int FloorCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    DrawArgs d;
    if (ParseDrawArgs(interp, objc, objv, d) != TCL_OK || RecordDraw(interp, d) != TCL_OK) {
        return TCL_ERROR;
    }
    Display *gdk = GdkXDisplay();
    if (d.sync) {
        XSync(gdk, False);
    }
    double t0 = NowUs();
    CountStart();
    for (int i = 0; i < d.count; i++) {
        GdkPixmap *pixmap = gdk_pixmap_new(rec.parent, rec.width, rec.height, rec.depth);
        for (const PaintOp &op : rec.ops) {
            Replay(op, pixmap);
        }
        g_object_unref(pixmap);
        /* Now and then, as a GTK program's main loop does between frames:
         * send, and read what the server sent.  Never read, cairo's X
         * surfaces cannot reuse their shared-memory upload buffers and each
         * upload takes a new one, which no GTK program pays; done at every
         * draw, the floor would pay a write per element, which a program
         * painting whole windows does not. */
        if (i % 16 == 15) {
            XFlush(gdk);
        }
    }
    CountStop();
    if (d.sync) {
        XSync(gdk, False);
    }
    double elapsed = NowUs() - t0;
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(interp, result, Tcl_NewDoubleObj(elapsed));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewIntObj((int)rec.ops.size()));
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * gtkinit: the load floor, a bare GTK start on Tk's display with one
 * realized popup window.  Returns 1 when GTK started.
 * --------------------------------------------------------------------- */

static int GtkInitCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tk_Window main = Tk_MainWindow(interp);
    if (main == NULL) {
        return TCL_ERROR;
    }
    int argc = 3;
    char *args[4] = {(char *)"lumovexbench", (char *)"--display",
                     (char *)DisplayString(Tk_Display(main)), NULL};
    char **argv = args;
    gtk_set_locale();
    int ok = gtk_init_check(&argc, &argv);
    if (ok) {
        GtkWidget *window = gtk_window_new(GTK_WINDOW_POPUP);
        gtk_widget_realize(window);
    }
    Tcl_SetObjResult(interp, Tcl_NewIntObj(ok));
    return TCL_OK;
}

#endif  /* BENCH_GTK3 */

/* ---------------------------------------------------------------------
 * counters: {tk REPLIES gdk REPLIES mallocs N tkwait US gdkwait US} from
 * the preloaded counter library (US: microseconds spent waiting for those
 * replies); an error when it is not preloaded.
 * --------------------------------------------------------------------- */

static int CountersCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    typedef long (RepliesFn)(Display *);
    typedef long (MallocsFn)(void);
    typedef double (WaitedFn)(Display *);
    RepliesFn *replies = (RepliesFn *)dlsym(RTLD_DEFAULT, "lumovexbench_replies");
    MallocsFn *mallocs = (MallocsFn *)dlsym(RTLD_DEFAULT, "lumovexbench_mallocs");
    WaitedFn *waited = (WaitedFn *)dlsym(RTLD_DEFAULT, "lumovexbench_reply_us");
    if (replies == NULL || mallocs == NULL || waited == NULL) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("libxcount.so is not preloaded", -1));
        return TCL_ERROR;
    }
    Display *tk = Tk_Display(Tk_MainWindow(interp));
    Display *gdk = GdkXDisplay();
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(interp, result, Tcl_NewStringObj("tk", -1));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewLongObj(replies(tk)));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewStringObj("gdk", -1));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewLongObj(gdk ? replies(gdk) : 0));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewStringObj("mallocs", -1));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewLongObj(mallocs()));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewStringObj("tkwait", -1));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewDoubleObj(waited(tk)));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewStringObj("gdkwait", -1));
    Tcl_ListObjAppendElement(interp, result, Tcl_NewDoubleObj(gdk ? waited(gdk) : 0.0));
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* sync: one round trip on each connection. */
static int SyncCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    SyncAll(Tk_Display(Tk_MainWindow(interp)));
    return TCL_OK;
}

#ifdef BENCH_GTK3
BENCH_EXPORT int Lumovexbench3_Init(Tcl_Interp *interp) {
#else
BENCH_EXPORT int Lumovexbench_Init(Tcl_Interp *interp) {
#endif
    if (Tcl_InitStubs(interp, "8.6-", 0) == NULL || Tk_InitStubs(interp, "8.6-", 0) == NULL ||
        Ttk_InitStubs(interp) == NULL) {
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(interp, "lumovexbench::redraw", RedrawCmd, NULL, NULL);
#ifndef BENCH_GTK3
    Tcl_CreateObjCommand(interp, "lumovexbench::draw", DrawCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::floor", FloorCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::gtkinit", GtkInitCmd, NULL, NULL);
#endif
    Tcl_CreateObjCommand(interp, "lumovexbench::counters", CountersCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::sync", SyncCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::counted", CountedCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::countscript", CountScriptCmd, NULL, NULL);
    return Tcl_PkgProvide(interp, "lumovexbench", "0.2");
}
