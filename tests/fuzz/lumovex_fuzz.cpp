/*
 * lumovex_fuzz.cpp -- libFuzzer harness for the ttk::theme::lumovex commands.
 *
 * One process holds a live Tk interpreter (on the X display in DISPLAY) with
 * the package initialised from its own objects, the lumovex theme in use
 * and one widget of every element family mapped.  Each input is decoded
 * into a short sequence of calls: one of the eleven commands with an
 * argument list built from a dictionary of words the commands know,
 * numbers, lists, Tcl syntax and raw bytes; or a redraw of the widgets in a
 * state and size taken from the input.  After every call the harness
 * checks what a host application relies on:
 *
 *   - the command returned TCL_OK or TCL_ERROR, nothing else;
 *   - an error came with a message (not empty, not just blanks);
 *   - an error came with an error code whose first word is LUMOVEX;
 *   - GLib, GTK, GDK and friends logged no critical and no error.
 *
 * A failed check aborts, which libFuzzer reports as a crash with the input
 * that caused it.  Leaks are LeakSanitizer's (run with -detect_leaks=1).
 *
 * Warnings are counted and the first of each text is printed: GTK warns
 * about rc files that the fuzzer made it read, which is the theme's
 * business, not a fault of the package.
 *
 * Environment:
 *   LUMOVEX_LIBRARY       directory holding lumovex.tcl (defaults to the
 *                         source tree's library/)
 *   LUMOVEX_FIXTURES      directory of gtkrc fixtures offered as rc files
 *   LUMOVEX_NO_COOKIE     when set (tests/commands-noauth-xvfb sets it),
 *                         Tk connects first and GTK is then refused the
 *                         display: the commands are fuzzed without a cache
 *   LUMOVEX_FUZZ_STATS    file to which the call counters are written at exit
 */
#include <tcl.h>
#include <tk.h>
#ifndef TCL_SIZE_MAX
typedef int Tcl_Size; /* Tcl 8.6 counts in int */
#endif
#include <glib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

extern "C" int Lumovex_Init(Tcl_Interp *interp);

#ifndef LUMOVEX_SOURCE_DIR
#define LUMOVEX_SOURCE_DIR "."
#endif

static Tcl_Interp *interp = NULL;
static std::string workDir;
static std::string originalDefaultFiles;  /* Tcl list, as gtkDirectory gave it */
static bool defaultFilesChanged = false;
static bool stylesChanged = false;
static bool checking = false;

/* Counters, written out at exit for the figures of a run. */
static unsigned long long calls = 0, okCalls = 0, errorCalls = 0, redraws = 0, warnings = 0;
static std::set<std::string> warningTexts;
/* Seconds spent per command, in redraws and in putting the rc state back. */
static double commandSeconds[16], redrawSeconds = 0, restoreSeconds = 0;

static double Now(void) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

static const char *const commandNames[] = {
    "::ttk::theme::lumovex::currentThemeName",
    "::ttk::theme::lumovex::settingsProperty",
    "::ttk::theme::lumovex::widgetProperty",
    "::ttk::theme::lumovex::widgetStyleProperty",
    "::ttk::theme::lumovex::gtkEnum",
    "::ttk::theme::lumovex::currentThemeColour",
    "::ttk::theme::lumovex::currentThemeColourKeys",
    "::ttk::theme::lumovex::gtkDirectory",
    "::ttk::theme::lumovex::gtk_method",
    "::ttk::theme::lumovex::initialiseLibrary",
    "::ttk::theme::lumovex::setStyle",
};
enum { COMMAND_COUNT = sizeof commandNames / sizeof commandNames[0] };
enum { GTK_DIRECTORY = 7, GTK_METHOD = 8 };
enum { WIDGET_COUNT = 21 };  /* the widgets .fuzz.w1 to .fuzz.w21 made at start-up */

/* Words the commands know, their abbreviations and near misses, property
 * names of every value type, numbers at the edges, and Tcl syntax. */
static const char *const dictionary[] = {
    "", " ", "integer", "boolean", "string", "i", "b", "s", "str", "int", "bool", "in",
    "float", "method", "GtkHScrollbar", "GtkVScrollbar", "GtkNotebook", "GtkH", "GtkV",
    "Gtk", "GtkN", "GtkFoo", "gtkhscrollbar", "GtkPositionType", "GtkPos", "GtkStateType",
    "theme", "default_files", "th", "d", "def", "t", "gtk_rc_reparse_all_for_settings",
    "gtk_rc_reset_styles", "gtk_rc_re", "gtk_rc_res", "gtk_rc_rep", "gtk_rc_", "required",
    "req", "gdk", "gdk_pixbuf", "gdk_pixbuf_xlib", "gdk_p", "glib", "gobject", "gtk", "g",
    "bg(NORMAL)", "bg(SEL", "bg(SELECTED)", "fg(PRELIGHT)", "fg(ACTIVE)", "text", "base(",
    "text_aa(INSENSITIVE)", "dark(NORMAL)", "light(", "mid(SELECTED)", "fg(NORMAL", "bg",
    "fg_color", "bg_color", "selected_bg_color", "text_color", "base_color",
    "gtk-theme-name", "gtk-font-name", "gtk-double-click-time", "gtk-color-hash",
    "color-hash", "gtk-key-theme-name", "gtk-icon-sizes", "gtk-menu-images",
    "gtk-cursor-blink", "gtk-xft-dpi", "gtk-color-scheme", "gtk-toolbar-style",
    "gtk-im-module", "gtk-modules", "gtk-fallback-icon-theme", "gtk-file-chooser-backend",
    "gtk-timeout-initial", "gtk-split-cursor", "gtk-alternative-button-order",
    "gtk-icon-theme-name", "gtk-xft-antialias", "gtk-button-images", "gtk-entry-select-on-focus",
    "gtk-tooltip-timeout", "gtk-recent-files-limit", "gtk-im-preedit-style",
    "slider-width", "stepper-size", "trough-border", "stepper-spacing", "min-slider-length",
    "has-backward-stepper", "has-secondary-forward-stepper", "trough-side-details",
    "trough-under-steppers", "arrow-scaling", "activate-slider", "fixed-slider-length",
    "tab-overlap", "tab-curvature", "arrow-spacing", "has-tab-gap", "initial-gap",
    "focus-line-pattern", "focus-line-width", "focus-padding", "interior-focus",
    "cursor-color", "cursor-aspect-ratio", "link-color", "scroll-arrow-hlength",
    "draw-border", "wide-separators", "separator-width", "tooltip-alpha",
    "name", "parent", "style", "adjustment", "user-data", "window", "events",
    "extension-events", "tab-pos", "page", "scrollable", "group", "group-id", "group-name",
    "show-tabs", "show-border", "homogeneous", "inverted", "update-policy", "upper",
    "lower-stepper-sensitivity", "restrict-to-fill-level", "fill-level", "can-focus",
    "has-tooltip", "tooltip-markup", "width-request", "no-show-all", "visible", "sensitive",
    "enable-popup", "tab-border", "tab-hborder", "app-paintable", "composite-child",
    "0", "1", "2", "3", "4", "5", "-1", "-0", "+3", "03", "0x3", "0o3", "0b11", " 3 ",
    "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967296",
    "9223372036854775807", "99999999999999999999999", "1e400", "1.5", "nan", "inf",
    "true", "false", "yes", "no", "on", "off",
    "{", "}", "\"", "[", "]", "\\", "$", "$x", "[exit]", "{a b}", "{}", "a b c", "\\{",
    "{a", "a}", "\"a b\"", "{{}}", ";", "#", "\n", "\t", "%s%s%n", "%d", "%x%x%x%x",
    "\xc0\x80", "\xff\xfe", "\xe2\x82\xac", "\xf0\x9f\x98\x80", "\xed\xa0\x80", "a\xc0\x80" "b",
    "lumovex", "ttk::theme::lumovex", "Lumovex", "TButton", "Horizontal.TScrollbar",
};
enum { DICTIONARY_SIZE = sizeof dictionary / sizeof dictionary[0] };

/* rc file names offered to gtkDirectory default_files.  Only these and
 * plain names relative to the private working directory reach GTK: a
 * default file is parsed at the next reparse, and a name the fuzzer spelt
 * out could be /dev/zero. */
static std::vector<std::string> rcFiles;

/* ---------------------------------------------------------------------
 * GLib logging: criticals and errors are faults.
 * --------------------------------------------------------------------- */

static void LogHandler(const gchar *domain, GLogLevelFlags level, const gchar *message,
                       gpointer) {
    if (checking && (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR))) {
        fprintf(stderr, "lumovex_fuzz: %s-CRITICAL: %s\n", domain ? domain : "?", message);
        abort();
    }
    if (level & G_LOG_LEVEL_WARNING) {
        warnings++;
        std::string text = std::string(domain ? domain : "?") + ": " + message;
        if (warningTexts.size() < 64 && warningTexts.insert(text).second) {
            fprintf(stderr, "lumovex_fuzz: warning (first of its kind): %s\n", text.c_str());
        }
        return;
    }
    if (level & (G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_ERROR)) {
        fprintf(stderr, "lumovex_fuzz: during start-up %s: %s\n", domain ? domain : "?", message);
    }
}

/* ---------------------------------------------------------------------
 * Input decoding.
 * --------------------------------------------------------------------- */

struct Reader {
    const uint8_t *data;
    size_t size;
    size_t pos;
    bool more() const { return pos < size; }
    uint8_t byte() { return pos < size ? data[pos++] : 0; }
    uint32_t word32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; i++) {
            v = (v << 8) | byte();
        }
        return v;
    }
};

static Tcl_Obj *DecodeWord(Reader &in, int depth);

/* A Tcl list of `n` decoded words. */
static Tcl_Obj *DecodeList(Reader &in, int depth) {
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    int n = in.byte() % 5;
    for (int i = 0; i < n; i++) {
        Tcl_ListObjAppendElement(NULL, list, DecodeWord(in, depth + 1));
    }
    return list;
}

static Tcl_Obj *DecodeWord(Reader &in, int depth) {
    uint8_t tag = in.byte();
    if (tag < 160 || depth > 2) {
        unsigned index = ((unsigned)tag << 8 | in.byte()) % DICTIONARY_SIZE;
        return Tcl_NewStringObj(dictionary[index], -1);
    }
    if (tag < 200) {
        /* raw bytes, NULs and invalid UTF-8 included */
        size_t len = in.byte() % 48;
        std::string raw;
        for (size_t i = 0; i < len && in.more(); i++) {
            raw.push_back((char)in.byte());
        }
        return Tcl_NewStringObj(raw.data(), (int)raw.size());
    }
    if (tag < 215) {
        return Tcl_NewWideIntObj((Tcl_WideInt)(int64_t)(((uint64_t)in.word32() << 32) | in.word32()));
    }
    if (tag < 225) {
        return Tcl_NewIntObj((int)in.word32());
    }
    if (tag < 235) {
        uint32_t bits = in.word32();
        float f;
        memcpy(&f, &bits, sizeof f);
        return Tcl_NewDoubleObj(f);
    }
    if (tag < 245) {
        return DecodeList(in, depth);
    }
    /* a dictionary word glued to raw bytes: prefixes and near misses */
    std::string text = dictionary[in.byte() % DICTIONARY_SIZE];
    size_t len = in.byte() % 6;
    for (size_t i = 0; i < len && in.more(); i++) {
        text.push_back((char)in.byte());
    }
    return Tcl_NewStringObj(text.data(), (int)text.size());
}

/* A value for `gtkDirectory default_files VALUE` whose file names are safe
 * to parse; values that are not lists are passed unchanged (the command
 * must refuse them). */
static Tcl_Obj *SafeDefaultFiles(Reader &in, Tcl_Obj *value) {
    Tcl_Size count;
    Tcl_Obj **elements;
    if (Tcl_ListObjGetElements(NULL, value, &count, &elements) != TCL_OK) {
        return value;
    }
    Tcl_Obj *safe = Tcl_NewListObj(0, NULL);
    for (int i = 0; i < count; i++) {
        const char *name = Tcl_GetString(elements[i]);
        if (in.byte() & 1 || name[0] == '/' || name[0] == '~' || strstr(name, "..") ||
            strchr(name, '/')) {
            const std::string &file = rcFiles[in.byte() % rcFiles.size()];
            Tcl_ListObjAppendElement(NULL, safe, Tcl_NewStringObj(file.c_str(), -1));
        } else {
            Tcl_ListObjAppendElement(NULL, safe, elements[i]);
        }
    }
    Tcl_DecrRefCount(value);
    return safe;
}

/* ---------------------------------------------------------------------
 * Calls and checks.
 * --------------------------------------------------------------------- */

static void Fail(const char *what, Tcl_Obj *const objv[], int objc) {
    fprintf(stderr, "lumovex_fuzz: %s\n  call:", what);
    for (int i = 0; i < objc; i++) {
        fprintf(stderr, " {%s}", Tcl_GetString(objv[i]));
    }
    fprintf(stderr, "\n  result: %s\n", Tcl_GetStringResult(interp));
    abort();
}

/* Whether the error in the interpreter has a code {LUMOVEX ...}. */
static bool HasPackageErrorCode(void) {
    Tcl_Obj *options = Tcl_GetReturnOptions(interp, TCL_ERROR);
    Tcl_Obj *key = Tcl_NewStringObj("-errorcode", -1);
    Tcl_IncrRefCount(options);
    Tcl_IncrRefCount(key);
    Tcl_Obj *code = NULL, *first = NULL;
    bool ours = Tcl_DictObjGet(NULL, options, key, &code) == TCL_OK && code != NULL &&
                Tcl_ListObjIndex(NULL, code, 0, &first) == TCL_OK && first != NULL &&
                strcmp(Tcl_GetString(first), "LUMOVEX") == 0;
    Tcl_DecrRefCount(key);
    Tcl_DecrRefCount(options);
    return ours;
}

static void CallCommand(Reader &in) {
    int command = in.byte() % COMMAND_COUNT;
    int argc = in.byte() % 6;
    Tcl_Obj *objv[8];
    objv[0] = Tcl_NewStringObj(commandNames[command], -1);
    for (int i = 1; i <= argc; i++) {
        objv[i] = DecodeWord(in, 0);
    }
    int objc = argc + 1;
    if (command == GTK_DIRECTORY && objc == 3) {
        objv[2] = SafeDefaultFiles(in, objv[2]);
    }
    for (int i = 0; i < objc; i++) {
        Tcl_IncrRefCount(objv[i]);
    }
    if (command == GTK_DIRECTORY && objc == 3) {
        defaultFilesChanged = true;
    }
    if (command == GTK_METHOD) {
        stylesChanged = true;
    }

    Tcl_ResetResult(interp);
    double t0 = Now();
    int code = Tcl_EvalObjv(interp, objc, objv, TCL_EVAL_GLOBAL);
    commandSeconds[command] += Now() - t0;
    calls++;
    const char *result = Tcl_GetStringResult(interp);
    if (code == TCL_OK) {
        okCalls++;
    } else if (code == TCL_ERROR) {
        errorCalls++;
        if (result[strspn(result, " \t\n")] == '\0') {
            Fail("TCL_ERROR without a message", objv, objc);
        }
        if (!HasPackageErrorCode()) {
            Fail("TCL_ERROR without a LUMOVEX error code", objv, objc);
        }
    } else {
        Fail("a return code other than TCL_OK or TCL_ERROR", objv, objc);
    }
    for (int i = 0; i < objc; i++) {
        Tcl_DecrRefCount(objv[i]);
    }
}

/* Redraws one widget in a state and at a size taken from the input, so
 * that its elements paint with whatever styles the commands left behind. */
static void Redraw(Reader &in) {
    static const char *const states[] = {
        "active", "disabled", "focus", "pressed", "selected", "background",
        "readonly", "alternate", "invalid", "hover"};
    int widget = 1 + in.byte() % WIDGET_COUNT;
    std::string spec;
    uint16_t bits = (uint16_t)((in.byte() << 8) | in.byte());
    for (unsigned i = 0; i < sizeof states / sizeof states[0]; i++) {
        spec += (bits & (1u << i)) ? "" : "!";
        spec += states[i];
        spec += " ";
    }
    int width = (int)(in.byte() % 64) * 4;  /* 1 to 253 */
    int height = (int)(in.byte() % 32) * 2;
    char script[1024];
    snprintf(script, sizeof script,
             "catch {.fuzz.w%d state {%s}}\n"
             "place configure .fuzz.w%d -width %d -height %d\n"
             "update idletasks",
             widget, spec.c_str(), widget, width + 1, height + 1);
    double t0 = Now();
    int code = Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL);
    redrawSeconds += Now() - t0;
    if (code != TCL_OK) {
        fprintf(stderr, "lumovex_fuzz: redraw failed: %s\n", Tcl_GetStringResult(interp));
        abort();
    }
    redraws++;
}

/* Puts GTK's rc state back as start-up left it, so that each input starts
 * from the same place and a crash reproduces from its input alone. */
static void RestoreRcState(void) {
    if (!defaultFilesChanged && !stylesChanged) {
        return;
    }
    double t0 = Now();
    Tcl_Obj *objv[3] = {Tcl_NewStringObj(commandNames[GTK_DIRECTORY], -1),
                        Tcl_NewStringObj("default_files", -1),
                        Tcl_NewStringObj(originalDefaultFiles.c_str(), -1)};
    for (Tcl_Obj *o : objv) {
        Tcl_IncrRefCount(o);
    }
    Tcl_EvalObjv(interp, 3, objv, TCL_EVAL_GLOBAL);
    for (Tcl_Obj *o : objv) {
        Tcl_DecrRefCount(o);
    }
    if (stylesChanged) {
        Tcl_EvalEx(interp, "ttk::theme::lumovex::gtk_method gtk_rc_reparse_all_for_settings",
                   -1, TCL_EVAL_GLOBAL);
    }
    defaultFilesChanged = stylesChanged = false;
    restoreSeconds += Now() - t0;
}

/* ---------------------------------------------------------------------
 * Start-up and the libFuzzer entry points.
 * --------------------------------------------------------------------- */

static void WriteStats(void) {
    const char *file = getenv("LUMOVEX_FUZZ_STATS");
    FILE *f = file ? fopen(file, "w") : NULL;
    if (f == NULL) {
        return;
    }
    fprintf(f, "calls %llu\nok %llu\nerror %llu\nredraws %llu\nwarnings %llu\n", calls, okCalls,
            errorCalls, redraws, warnings);
    fprintf(f, "seconds-redraw %.1f\nseconds-restore %.1f\n", redrawSeconds, restoreSeconds);
    for (int i = 0; i < COMMAND_COUNT; i++) {
        fprintf(f, "seconds-%s %.1f\n", strrchr(commandNames[i], ':') + 1, commandSeconds[i]);
    }
    fclose(f);
}

static void WriteFile(const std::string &name, const char *text) {
    FILE *f = fopen(name.c_str(), "w");
    if (f) {
        fputs(text, f);
        fclose(f);
    }
}

static void Die(const char *what) {
    fprintf(stderr, "lumovex_fuzz: %s: %s\n", what, interp ? Tcl_GetStringResult(interp) : "");
    exit(2);
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv) {
    Tcl_FindExecutable((*argv)[0]);
    g_log_set_default_handler(LogHandler, NULL);

    /* rc files the fuzzer may name: a private directory with a good one, a
     * broken one and one that includes itself, and the test fixtures. */
    char dirTemplate[] = "/tmp/lumovex-fuzz.XXXXXX";
    if (mkdtemp(dirTemplate) == NULL) {
        Die("cannot make a working directory");
    }
    workDir = dirTemplate;
    if (chdir(workDir.c_str()) != 0) {
        Die("cannot enter the working directory");
    }
    WriteFile(workDir + "/good.gtkrc",
              "gtk-theme-name = \"FuzzGood\"\n"
              "gtk-color-scheme = \"fg_color:#101010\\nbg_color:#d0d0d0\"\n"
              "style \"fuzz\" { bg[NORMAL] = @bg_color fg[NORMAL] = \"#202020\" "
              "GtkRange::slider-width = 17 GtkNotebook::tab-overlap = 3 }\n"
              "class \"GtkWidget\" style \"fuzz\"\n");
    WriteFile(workDir + "/broken.gtkrc",
              "style \"x\" { bg[NORMAL] = { 1.0, 0.5 \n engine \"nowhere\" { }\n"
              "gtk-theme-name = 12 \"\n class \"*\" style \"x\"\n}}}\n");
    /* No rc file that includes itself: GTK+ 2's reparse then unrefs a freed
     * rc style (a GObject critical and a leak) after default files go from
     * such a file to another and back, and a plain GTK program with no Tcl,
     * Tk or lumovex does the same. */
    rcFiles = {workDir + "/good.gtkrc", workDir + "/broken.gtkrc", workDir + "/missing.gtkrc",
               workDir};
    const char *fixtures = getenv("LUMOVEX_FIXTURES");
    std::string fixtureDir = fixtures ? fixtures : LUMOVEX_SOURCE_DIR "/tests/fixtures";
    for (const char *name : {"lumovex-test.gtkrc", "clearlooks.gtkrc", "raleigh.gtkrc",
                             "commands-extra.gtkrc", "library-adwaita-dark.gtkrc"}) {
        rcFiles.push_back(fixtureDir + "/" + name);
    }
    if (getenv("GTK2_RC_FILES") == NULL) {
        setenv("GTK2_RC_FILES", (fixtureDir + "/lumovex-test.gtkrc").c_str(), 1);
    }
    if (getenv("LUMOVEX_LIBRARY") == NULL) {
        setenv("LUMOVEX_LIBRARY", LUMOVEX_SOURCE_DIR "/library", 1);
    }
    setenv("HOME", workDir.c_str(), 1);  /* no ~/.gtkrc-2.0 of the user's */

    interp = Tcl_CreateInterp();
    Tcl_SetVar(interp, "argv", "", TCL_GLOBAL_ONLY);
    Tcl_SetVar(interp, "argc", "0", TCL_GLOBAL_ONLY);
    Tcl_SetVar(interp, "argv0", "lumovex_fuzz", TCL_GLOBAL_ONLY);
    if (Tcl_Init(interp) != TCL_OK || Tk_Init(interp) != TCL_OK) {
        Die("Tcl or Tk did not start");
    }
    const char *noCookie = getenv("LUMOVEX_NO_COOKIE");
    if (noCookie && *noCookie) {
        /* Tk is connected; GTK's own connection is refused from now on */
        Tcl_EvalEx(interp, "update", -1, TCL_EVAL_GLOBAL);
        setenv("XAUTHORITY", noCookie, 1);
    }
    if (Lumovex_Init(interp) != TCL_OK) {
        Die("the package did not initialise");
    }
    static const char setup[] =
        "ttk::style theme use lumovex\n"
        "wm geometry . 400x300+0+0\n"
        "frame .fuzz\n"
        "place .fuzz -x 0 -y 0 -width 300 -height 200\n"
        "set i 0\n"
        "foreach {cmd opts} {\n"
        "  ttk::button {-text B} ttk::checkbutton {-text C} ttk::radiobutton {-text R}\n"
        "  ttk::button {-text T -style Toolbutton} ttk::labelframe {-text L}\n"
        "  ttk::entry {} ttk::menubutton {-text M} ttk::scrollbar {-orient horizontal}\n"
        "  ttk::scrollbar {-orient vertical} ttk::scale {-orient horizontal}\n"
        "  ttk::scale {-orient vertical} ttk::progressbar {-orient horizontal -value 40}\n"
        "  ttk::progressbar {-orient vertical -value 60} ttk::sizegrip {}\n"
        "  ttk::panedwindow {-orient horizontal} ttk::panedwindow {-orient vertical}\n"
        "  ttk::notebook {} ttk::combobox {} ttk::spinbox {} ttk::separator {}\n"
        "  ttk::treeview {-height 2}\n"
        "} {\n"
        "  set w .fuzz.w[incr i]\n"
        "  $cmd $w {*}$opts\n"
        "  place $w -relx [expr {($i %% 5) / 5.0}] -rely [expr {($i / 5) / 5.0}] "
        "-relwidth 0.2 -relheight 0.2\n"
        "}\n"
        "foreach w [winfo children .fuzz] {\n"
        "  switch [winfo class $w] {\n"
        "    TPanedwindow { $w add [ttk::frame $w.a]; $w add [ttk::frame $w.b] }\n"
        "    TNotebook { $w add [ttk::frame $w.a] -text one; $w add [ttk::frame $w.b] -text two }\n"
        "    Treeview { $w insert {} end -text row }\n"
        "  }\n"
        "}\n"
        "if {$i != %d} { error \"made $i widgets\" }\n"
        "update\n"
        "ttk::theme::lumovex::gtkDirectory default_files\n";
    char script[sizeof setup + 16];
    snprintf(script, sizeof script, setup, (int)WIDGET_COUNT);
    if (Tcl_EvalEx(interp, script, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        Die("the widgets could not be made");
    }
    originalDefaultFiles = Tcl_GetStringResult(interp);
    int noCache = Tcl_EvalEx(interp, "ttk::theme::lumovex::currentThemeColourKeys", -1,
                             TCL_EVAL_GLOBAL) == TCL_ERROR;
    fprintf(stderr, "lumovex_fuzz: mode: %s\n",
            noCache ? "GTK refused the display, no cache pair" : "GTK on Tk's display");
    atexit(WriteStats);
    checking = true;
    (void)argc;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Reader in = {data, size, 0};
    RestoreRcState();
    /* up to four operations; 1 in 16 is a redraw */
    for (int op = 0; op < 4 && in.more(); op++) {
        if ((in.byte() & 15) == 15) {
            Redraw(in);
        } else {
            CallCommand(in);
        }
    }
    /* events GDK or Tk queued meanwhile (GDK's queue is drained from Tcl's loop) */
    Tcl_DoOneEvent(TCL_DONT_WAIT | TCL_ALL_EVENTS);
    return 0;
}
