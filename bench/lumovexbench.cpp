/*
 * lumovexbench.cpp --
 *   The benchmark's loadable extension "lumovexbench".  It times, in C and
 *   without Tcl in the loop:
 *
 *   - full redraws of a list of Tk widgets (a synthetic Expose to each,
 *     then Tk's idle queue run dry), one XSync per batch;
 *   - one lumovex element draw procedure called directly, many times into
 *     a Tk pixmap, one XSync per connection per batch;
 *   - the floor of that draw: the same GTK paint calls, with the same
 *     style, widget kind, state and size, into a new GDK pixmap each time,
 *     released after, one XSync per batch, and no copy to Tk;
 *   - a bare GTK start (gtk_init_check and one realized popup window), the
 *     floor of the package's load time, when loaded into a fresh process.
 *
 *   The element draw procedures are the package's own: their specs are
 *   found by name in the library's symbol table (local symbols; the build
 *   keeps them) and their client data is the interpreter's cache pair,
 *   looked up under the package's association key.  No record field is
 *   read by any lumovex draw procedure, so a zeroed record serves.
 *
 *   Counters: when bench/libxcount.so is preloaded, `counters` reads the
 *   number of X replies waited for on each connection and of malloc-family
 *   calls, so the driver can report round trips and allocations per draw.
 */
#include <tcl.h>
#include <tk.h>
#include <ttkTheme.h>

#include <gtk/gtk.h>
#include <gdk/gdkx.h>

#include <dlfcn.h>
#include <elf.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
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

static Display *GdkXDisplay(void) {
    GdkDisplay *display = gdk_display_get_default();
    return display ? GDK_DISPLAY_XDISPLAY(display) : NULL;
}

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
    int count, n, sync = 1;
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
    for (int r = 0; r < count; r++) {
        for (Tk_Window w : windows) {
            ExposeWindow(w);
        }
        RunIdle();
    }
    if (sync) {
        SyncAll(display);
    }
    Tcl_SetObjResult(interp, Tcl_NewDoubleObj(NowUs() - t0));
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * The package's element specs, by name, from the library's symbol table.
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
        /* The package's library is liblumovexVERSION.so, not this one. */
        const char *base = strrchr(path, '/');
        base = base ? base + 1 : path;
        if (strncmp(base, "liblumovex", 10) == 0 && base[10] >= '0' && base[10] <= '9') {
            lib.path = path;
            lib.base = start;
            found = true;
            break;
        }
    }
    fclose(maps);
    return found;
}

/* A C++ file-scope static is "_ZL" LENGTH NAME; anything else is as given. */
static std::string PlainName(const char *symbol) {
    if (strncmp(symbol, "_ZL", 3) == 0) {
        char *end;
        long len = strtol(symbol + 3, &end, 10);
        if (end != symbol + 3 && len > 0 && (long)strlen(end) == len) {
            return std::string(end);
        }
    }
    return std::string(symbol);
}

static std::map<std::string, uintptr_t> ReadLocalSymbols(const std::string &path) {
    std::map<std::string, uintptr_t> symbols;
    FILE *f = fopen(path.c_str(), "rb");
    if (f == NULL) {
        return symbols;
    }
    std::vector<char> data;
    char buf[65536];
    size_t got;
    while ((got = fread(buf, 1, sizeof buf, f)) > 0) {
        data.insert(data.end(), buf, buf + got);
    }
    fclose(f);
    if (data.size() < sizeof(Elf64_Ehdr)) {
        return symbols;
    }
    const Elf64_Ehdr *eh = (const Elf64_Ehdr *)data.data();
    if (memcmp(eh->e_ident, ELFMAG, SELFMAG) != 0 || eh->e_ident[EI_CLASS] != ELFCLASS64 ||
        eh->e_shoff + (size_t)eh->e_shnum * sizeof(Elf64_Shdr) > data.size()) {
        return symbols;
    }
    const Elf64_Shdr *sh = (const Elf64_Shdr *)(data.data() + eh->e_shoff);
    for (int i = 0; i < eh->e_shnum; i++) {
        if (sh[i].sh_type != SHT_SYMTAB || sh[i].sh_link >= eh->e_shnum) {
            continue;
        }
        const Elf64_Shdr &strtab = sh[sh[i].sh_link];
        if (sh[i].sh_offset + sh[i].sh_size > data.size() ||
            strtab.sh_offset + strtab.sh_size > data.size()) {
            continue;
        }
        const Elf64_Sym *sym = (const Elf64_Sym *)(data.data() + sh[i].sh_offset);
        size_t nsym = sh[i].sh_size / sizeof(Elf64_Sym);
        const char *names = data.data() + strtab.sh_offset;
        for (size_t k = 0; k < nsym; k++) {
            if (ELF64_ST_TYPE(sym[k].st_info) == STT_OBJECT && sym[k].st_name < strtab.sh_size) {
                symbols[PlainName(names + sym[k].st_name)] = sym[k].st_value;
            }
        }
    }
    return symbols;
}

static Ttk_ElementSpec *FindSpec(Tcl_Interp *interp, const char *name) {
    static LoadedLibrary lib;
    static std::map<std::string, uintptr_t> symbols;
    if (lib.base == 0) {
        if (!FindLumovexLibrary(lib)) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj("liblumovex is not loaded", -1));
            return NULL;
        }
        symbols = ReadLocalSymbols(lib.path);
    }
    auto it = symbols.find(name);
    if (it == symbols.end()) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("no element spec \"%s\" in %s", name,
                                               lib.path.c_str()));
        return NULL;
    }
    return (Ttk_ElementSpec *)(lib.base + it->second);
}

/* ---------------------------------------------------------------------
 * draw SPEC ENTRY WINDOW W H STATE COUNT ?SYNC?: COUNT calls of the spec's
 * draw procedure with cache entry ENTRY (0 horizontal, 1 vertical, -1
 * none) into a Tk pixmap of W x (H + 1) for WINDOW; returns microseconds.
 * With SYNC 0 the closing XSyncs are left out (for counting round trips).
 * --------------------------------------------------------------------- */

static int DrawCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int entry, width, height, state, count, sync = 1;
    if (objc != 8 && objc != 9) {
        return Usage(interp, objv, "spec entry window width height state count ?sync?");
    }
    Ttk_ElementSpec *spec = FindSpec(interp, Tcl_GetString(objv[1]));
    if (spec == NULL) {
        return TCL_ERROR;
    }
    Tk_Window tkwin = WindowArg(interp, objv[3]);
    if (tkwin == NULL || Tcl_GetIntFromObj(interp, objv[2], &entry) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[5], &height) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[6], &state) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[7], &count) != TCL_OK ||
        (objc == 9 && Tcl_GetBooleanFromObj(interp, objv[8], &sync) != TCL_OK)) {
        return TCL_ERROR;
    }
    void *clientData = NULL;
    if (entry >= 0) {
        void **pair = (void **)Tcl_GetAssocData(interp, "lumovex::cachePair", NULL);
        if (pair == NULL) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj("no lumovex cache pair", -1));
            return TCL_ERROR;
        }
        clientData = pair[entry ? 1 : 0];
    }
    Tk_MakeWindowExist(tkwin);
    Display *display = Tk_Display(tkwin);
    /* Room for a selected tab, which covers one row below its box. */
    Pixmap target = Tk_GetPixmap(display, Tk_WindowId(tkwin), width, height + 1,
                                 Tk_Depth(tkwin));
    std::vector<char> record(spec->elementSize + sizeof(void *), 0);
    Ttk_Box box = {0, 0, width, height};

    if (sync) {
        SyncAll(display);
    }
    double t0 = NowUs();
    for (int i = 0; i < count; i++) {
        spec->draw(clientData, record.data(), tkwin, target, box, (Ttk_State)state);
    }
    if (sync) {
        SyncAll(display);
    }
    double elapsed = NowUs() - t0;
    Tk_FreePixmap(display, target);
    Tcl_SetObjResult(interp, Tcl_NewDoubleObj(elapsed));
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * The floor: the same GTK paint calls as each element's draw, made
 * directly.  The hidden widgets are the benchmark's own, of the same kinds
 * as the package's, in a popup window of its own; the paint style is that
 * window's style attached to its GdkWindow, or the widget's own style where
 * the element paints with it.  States are what the package maps the Ttk
 * state 0 (normal) to: buttons, entries, sliders and steppers NORMAL/OUT,
 * troughs INSENSITIVE/IN, sashes NORMAL, tabs ACTIVE/OUT.
 * --------------------------------------------------------------------- */

struct FloorKit {
    GtkWidget *window = NULL;
    GtkWidget *fixed = NULL;
    GtkStyle *style = NULL;
    std::map<std::string, GtkWidget *> widgets;
};
static FloorKit kit;

static bool KitReady(Tcl_Interp *interp) {
    if (kit.window) {
        return true;
    }
    if (gdk_display_get_default() == NULL) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("GTK is not initialised", -1));
        return false;
    }
    kit.window = gtk_window_new(GTK_WINDOW_POPUP);
    gtk_widget_realize(kit.window);
    kit.fixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(kit.window), kit.fixed);
    kit.style = gtk_style_attach(kit.window->style, kit.window->window);
    return true;
}

static GtkWidget *KitWidget(const std::string &kind) {
    auto it = kit.widgets.find(kind);
    if (it != kit.widgets.end()) {
        return it->second;
    }
    GtkWidget *w = NULL;
    if (kind == "button") {
        w = gtk_button_new();
    } else if (kind == "check") {
        w = gtk_check_button_new();
    } else if (kind == "toolbar") {
        w = gtk_toolbar_new();
    } else if (kind == "frame") {
        w = gtk_frame_new(NULL);
    } else if (kind == "entry") {
        w = gtk_entry_new();
    } else if (kind == "combobox") {
        w = gtk_combo_box_new();
    } else if (kind == "comboboxentry") {
        w = gtk_combo_box_entry_new();
    } else if (kind == "hscrollbar") {
        w = gtk_hscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 0, 0, 0)));
    } else if (kind == "vscrollbar") {
        w = gtk_vscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 0, 0, 0)));
    } else if (kind == "hscale") {
        w = gtk_hscale_new_with_range(0.0, 1.0, 0.001);
    } else if (kind == "vscale") {
        w = gtk_vscale_new_with_range(0.0, 1.0, 0.001);
    } else if (kind == "progressbar") {
        w = gtk_progress_bar_new();
    } else if (kind == "hpaned") {
        w = gtk_hpaned_new();
    } else if (kind == "vpaned") {
        w = gtk_vpaned_new();
    } else if (kind == "notebook") {
        w = gtk_notebook_new();
    } else if (kind == "window") {
        return kit.window;
    }
    if (w) {
        gtk_container_add(GTK_CONTAINER(kit.fixed), w);
        gtk_widget_realize(w);
        /* A combo box entry's entry paints with its own, attached style. */
        GtkWidget *child = GTK_IS_BIN(w) ? gtk_bin_get_child(GTK_BIN(w)) : NULL;
        if (child && !GTK_WIDGET_REALIZED(child)) {
            gtk_widget_realize(child);
        }
    }
    kit.widgets[kind] = w;
    return w;
}

struct Floor {
    GdkPixmap *pixmap;
    GtkStyle *style;  /* the window's, attached */
    GtkWidget *widget;
    int w, h;
    bool vertical;
};

static GtkStyle *Own(const Floor &f) {
    return f.widget && f.widget->style ? f.widget->style : f.style;
}
static void Bg(const Floor &f, GtkStateType state, int h = -1) {
    gtk_style_apply_default_background(f.style, f.pixmap, TRUE, state, NULL, 0, 0, f.w,
                                       h < 0 ? f.h : h);
}
static void EntryBase(const Floor &f, GtkWidget *entry, GtkStateType state) {
    GtkStyle *s = entry && entry->style ? entry->style : f.style;
    gtk_style_apply_default_background(s, f.pixmap, TRUE, state, NULL, 0, 0, f.w, f.h);
    int x = s->xthickness, y = s->ythickness;
    if (f.w - 2 * x > 0 && f.h - 2 * y > 0) {
        gtk_paint_flat_box(s, f.pixmap, state, GTK_SHADOW_NONE, NULL, entry, "entry_bg", x, y,
                           f.w - 2 * x, f.h - 2 * y);
    }
}
static void RangeTrough(const Floor &f) {
    Bg(f, GTK_STATE_NORMAL);
    gboolean side = FALSE;
    gtk_widget_style_get(f.widget, "trough-side-details", &side, NULL);
    const GtkStateType st = GTK_STATE_INSENSITIVE;
    if (!side) {
        gtk_paint_box(f.style, f.pixmap, st, GTK_SHADOW_IN, NULL, f.widget, "trough", 0, 0, f.w,
                      f.h);
    } else if (!f.vertical) {
        gtk_paint_box(f.style, f.pixmap, st, GTK_SHADOW_IN, NULL, f.widget, "trough-upper", 0, 0,
                      f.w / 2, f.h);
        gtk_paint_box(f.style, f.pixmap, st, GTK_SHADOW_IN, NULL, f.widget, "trough-lower",
                      f.w / 2, 0, f.w - f.w / 2, f.h);
    } else {
        gtk_paint_box(f.style, f.pixmap, st, GTK_SHADOW_IN, NULL, f.widget, "trough-upper", 0, 0,
                      f.w, f.h / 2);
        gtk_paint_box(f.style, f.pixmap, st, GTK_SHADOW_IN, NULL, f.widget, "trough-lower", 0,
                      f.h / 2, f.w, f.h - f.h / 2);
    }
}
static void RangeSlider(const Floor &f, const char *detail) {
    Bg(f, GTK_STATE_NORMAL);
    gtk_paint_slider(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget, detail,
                     0, 0, f.w, f.h,
                     f.vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL);
}
static void Stepper(const Floor &f, GtkArrowType arrow) {
    const char *detail = f.vertical ? "vscrollbar" : "hscrollbar";
    Bg(f, GTK_STATE_NORMAL);
    gtk_paint_box(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_IN, NULL, f.widget, detail, 0,
                  0, f.w, f.h);
    gtk_paint_arrow(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget, detail,
                    arrow, FALSE, 0, 0, f.w, f.h);
}

typedef void (FloorPaint)(const Floor &f);

struct FloorSpec {
    const char *name;    /* the element's spec symbol, vertical variants marked "/v" */
    const char *widget;  /* the benchmark widget kind */
    int extraHeight;     /* pixmap rows beyond the box */
    FloorPaint *paint;
};

static const FloorSpec floorSpecs[] = {
    {"LumoVex_BackgroundElementSpec", NULL, 0,
     [](const Floor &f) { Bg(f, GTK_STATE_NORMAL); }},
    {"ButtonElementSpec", "button", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_box(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                       "button", 0, 0, f.w, f.h);
     }},
    {"CheckButtonIndicatorElementSpec", "check", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_check(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                         "checkbutton", 0, 0, f.w, f.h);
     }},
    {"RadioButtonIndicatorElementSpec", "check", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_option(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                          "radiobutton", 0, 0, f.w, f.h);
     }},
    {"CheckButtonBorderElementSpec", "check", 0,
     [](const Floor &f) { Bg(f, GTK_STATE_NORMAL); }},
    {"ToolButtonElementSpec", "toolbar", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_box(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                       "button", 0, 0, f.w, f.h);
     }},
    {"LabelframeBorderElementSpec", "frame", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_shadow(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                          "frame", 0, 0, f.w, f.h);
     }},
    {"EntryFieldElementSpec", "entry", 0,
     [](const Floor &f) {
         EntryBase(f, f.widget, GTK_STATE_NORMAL);
         gtk_paint_shadow(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                          "entry", 0, 0, f.w, f.h);
     }},
    {"MenubuttonElementSpec", "combobox", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_box(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                       "button", 0, 0, f.w, f.h);
     }},
    {"MenubuttonIndicatorElementSpec", "combobox", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_flat_box(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                            "button", 0, 0, f.w, f.h);
         gtk_paint_arrow(Own(f), f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                         "combo", GTK_ARROW_DOWN, FALSE, 0, 0, f.w, f.h);
     }},
    {"ScrollbarTroughElementSpec", "hscrollbar", 0, RangeTrough},
    {"ScrollbarTroughElementSpec/v", "vscrollbar", 0, RangeTrough},
    {"ScrollbarThumbElementSpec", "hscrollbar", 0,
     [](const Floor &f) { RangeSlider(f, "slider"); }},
    {"ScrollbarThumbElementSpec/v", "vscrollbar", 0,
     [](const Floor &f) { RangeSlider(f, "slider"); }},
    {"ScrollbarUpArrowElementSpec", "hscrollbar", 0,
     [](const Floor &f) { Stepper(f, GTK_ARROW_LEFT); }},
    {"ScrollbarUpArrowElementSpec/v", "vscrollbar", 0,
     [](const Floor &f) { Stepper(f, GTK_ARROW_UP); }},
    {"ScrollbarDownArrowElementSpec/v", "vscrollbar", 0,
     [](const Floor &f) { Stepper(f, GTK_ARROW_DOWN); }},
    {"ScaleTroughElementSpec", "hscale", 0, RangeTrough},
    {"ScaleSliderElementSpec", "hscale", 0,
     [](const Floor &f) { RangeSlider(f, "hscale"); }},
    {"ScaleSliderElementSpec/v", "vscale", 0,
     [](const Floor &f) { RangeSlider(f, "vscale"); }},
    {"ProgressTroughElementSpec", "progressbar", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_box(f.style, f.pixmap, GTK_STATE_INSENSITIVE, GTK_SHADOW_IN, NULL, f.widget,
                       "trough", 0, 0, f.w, f.h);
     }},
    {"ProgressBarElementSpec", "progressbar", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_box(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                       "bar", 0, 0, f.w, f.h);
     }},
    {"SizeGripElementSpec", "window", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_resize_grip(f.style, f.pixmap, GTK_STATE_NORMAL, NULL, f.widget, "window",
                               GDK_WINDOW_EDGE_SOUTH_EAST, 0, 0, f.w, f.h);
     }},
    {"PanedSashGripElementSpec", "hpaned", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_handle(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_NONE, NULL, f.widget,
                          "paned", 0, 0, f.w, f.h, GTK_ORIENTATION_HORIZONTAL);
     }},
    {"NotebookTabElementSpec", "notebook", 10,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL, f.h + 10);
         gtk_paint_extension(f.style, f.pixmap, GTK_STATE_ACTIVE, GTK_SHADOW_OUT, NULL, f.widget,
                             "tab", 0, 0, f.w, f.h, GTK_POS_BOTTOM);
     }},
    {"NotebookClientElementSpec", "notebook", 0,
     [](const Floor &f) {
         Bg(f, GTK_STATE_NORMAL);
         gtk_paint_box(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                       "notebook", 0, 0, f.w, f.h);
     }},
    {"ComboboxFieldElementSpec", "comboboxentry", 0,
     [](const Floor &f) {
         EntryBase(f, gtk_bin_get_child(GTK_BIN(f.widget)), GTK_STATE_NORMAL);
         gtk_paint_shadow(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                          "combobox", 0, 0, f.w, f.h);
     }},
    {"ComboboxArrowElementSpec", "comboboxentry", 0,
     [](const Floor &f) {
         gtk_paint_flat_box(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_OUT, NULL, f.widget,
                            "combobox", 0, 0, f.w, f.h);
         gtk_paint_arrow(f.style, f.pixmap, GTK_STATE_NORMAL, GTK_SHADOW_NONE, NULL, f.widget,
                         "combo", GTK_ARROW_DOWN, FALSE, 0, 0, f.w, f.h);
     }},
};

/* floor NAME W H COUNT ?SYNC?: COUNT floor draws of the element NAME (a
 * spec name as the draw command takes it, "/v" appended for the vertical
 * entry); returns microseconds, one XSync at the end (none with SYNC 0). */
static int FloorCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int width, height, count, sync = 1;
    if (objc != 5 && objc != 6) {
        return Usage(interp, objv, "name width height count ?sync?");
    }
    if (Tcl_GetIntFromObj(interp, objv[2], &width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &height) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &count) != TCL_OK ||
        (objc == 6 && Tcl_GetBooleanFromObj(interp, objv[5], &sync) != TCL_OK)) {
        return TCL_ERROR;
    }
    const char *name = Tcl_GetString(objv[1]);
    const FloorSpec *spec = NULL;
    for (const FloorSpec &s : floorSpecs) {
        if (strcmp(s.name, name) == 0) {
            spec = &s;
        }
    }
    if (spec == NULL) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("no floor for \"%s\"", name));
        return TCL_ERROR;
    }
    if (!KitReady(interp)) {
        return TCL_ERROR;
    }
    Floor f;
    f.style = kit.style;
    f.widget = spec->widget ? KitWidget(spec->widget) : NULL;
    f.w = width;
    f.h = height;
    f.vertical = strstr(name, "/v") != NULL;
    if (spec->widget && f.widget == NULL) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj("floor widget could not be made", -1));
        return TCL_ERROR;
    }
    Display *gdk = GdkXDisplay();
    if (sync) {
        XSync(gdk, False);
    }
    double t0 = NowUs();
    for (int i = 0; i < count; i++) {
        f.pixmap = gdk_pixmap_new(kit.window->window, width, height + spec->extraHeight, -1);
        spec->paint(f);
        g_object_unref(f.pixmap);
    }
    if (sync) {
        XSync(gdk, False);
    }
    Tcl_SetObjResult(interp, Tcl_NewDoubleObj(NowUs() - t0));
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

/* ---------------------------------------------------------------------
 * counters: {tk REPLIES gdk REPLIES mallocs N} from the preloaded counter
 * library; an error when it is not preloaded.
 * --------------------------------------------------------------------- */

static int CountersCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    typedef long (RepliesFn)(Display *);
    typedef long (MallocsFn)(void);
    RepliesFn *replies = (RepliesFn *)dlsym(RTLD_DEFAULT, "lumovexbench_replies");
    MallocsFn *mallocs = (MallocsFn *)dlsym(RTLD_DEFAULT, "lumovexbench_mallocs");
    if (replies == NULL || mallocs == NULL) {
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
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* sync: one round trip on each connection. */
static int SyncCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    SyncAll(Tk_Display(Tk_MainWindow(interp)));
    return TCL_OK;
}

BENCH_EXPORT int Lumovexbench_Init(Tcl_Interp *interp) {
    if (Tcl_InitStubs(interp, "8.5", 0) == NULL || Tk_InitStubs(interp, "8.5", 0) == NULL) {
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(interp, "lumovexbench::redraw", RedrawCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::draw", DrawCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::floor", FloorCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::gtkinit", GtkInitCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::counters", CountersCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovexbench::sync", SyncCmd, NULL, NULL);
    return Tcl_PkgProvide(interp, "lumovexbench", "0.2");
}
