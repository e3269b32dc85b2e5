/*
 * lumoVex_Gtk3Start.cpp --
 *   The GTK 3 back end's part of a load: GTK 3's claim for this thread,
 *   its start on Tk's display, the pump of its events, the desktop's
 *   changes told to the script library, the commands answered from GTK 3,
 *   and the package entry the GTK 3 library is loaded by.
 */
#include "lumoVex_Gtk3Backend.h"
#include "lumoVex_Gtk3Commands.h"
#include "../../lumoVex_Init.h"
#include "../../lumoVex_LookCache.h"

#include <gdk/gdkx.h>
#include <gtk/gtk.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstring>
#include <vector>

/* ---------------------------------------------------------------------
 * The claim: GTK is not thread-safe, so one thread at a time owns it,
 * counted by the interpreters that loaded the package in that thread.
 * Once the owner's last such interpreter is gone, or the owner ends with
 * interpreters alive ([thread::exit] deletes none), another thread may
 * take GTK over: the owner first stops serving GDK's connection from its
 * event loop and drops what GTK keeps per thread, so that no two threads
 * are ever inside GTK at once.  The new owner serves the connection from
 * its own loop (PumpGdk in StartGtk).
 * --------------------------------------------------------------------- */

static const char CLAIM_KEY[] = "lumovex::gtk3Claim";
static Tcl_Mutex ownerMutex;
static Tcl_ThreadId owner;
static int ownerInterps = 0;

struct Claim {
    Tcl_Interp *interp;
    bool started;
    bool threadEnded;  /* GTK went with the owner's thread */
    Claim *next;       /* the owner's other live claims */
};

/* The owner's live claims; only the owner reads or changes the list. */
static Claim *ownerClaims = NULL;
/* Set once the process exits: its exit handlers have run, GTK stays. */
static bool processEnds = false;

static void FollowNoMore(Tcl_Interp *interp);
static void StopPumpingGdk(void);
static void OwnerThreadEnds(ClientData);

/*
 * Pango keeps a default font map per thread, which GTK's style machinery
 * measures text with, and GLib unrefs it only when the thread itself
 * ends, maybe beside the next owner's Pango: the owner lets go of its map
 * while GTK is still its own.
 */
static void LetGtkGo(void) {
    StopPumpingGdk();
    pango_cairo_font_map_set_default(NULL);
    Tcl_MutexLock(&ownerMutex);
    ownerInterps = 0;
    Tcl_MutexUnlock(&ownerMutex);
}

static void UnlinkClaim(Claim *claim) {
    for (Claim **link = &ownerClaims; *link != NULL; link = &(*link)->next) {
        if (*link == claim) {
            *link = claim->next;
            return;
        }
    }
}

static void ReleaseClaim(ClientData clientData, Tcl_Interp *interp) {
    Claim *claim = (Claim *)clientData;
    if (claim->threadEnded) {
        ckfree((char *)claim);
        return;
    }
    FollowNoMore(interp);
    UnlinkClaim(claim);
    ckfree((char *)claim);
    if (ownerClaims == NULL) {
        Tcl_DeleteThreadExitHandler(OwnerThreadEnds, NULL);
        LetGtkGo();
    } else {
        Tcl_MutexLock(&ownerMutex);
        ownerInterps--;
        Tcl_MutexUnlock(&ownerMutex);
    }
}

/* Tcl runs thread exit handlers last registered first, so this one comes
 * before Tk's, which closes the thread's displays. */
static void OwnerThreadEnds(ClientData) {
    for (Claim *claim = ownerClaims; claim != NULL; claim = claim->next) {
        FollowNoMore(claim->interp);
        claim->threadEnded = true;
    }
    ownerClaims = NULL;
    if (!processEnds) {
        LetGtkGo();
    }
}

static void ProcessEnds(ClientData) {
    processEnds = true;
}

int LumoVex_BackendClaim(Tcl_Interp *interp) {
    if (Tcl_GetAssocData(interp, CLAIM_KEY, NULL) != NULL) {
        return TCL_OK;
    }
    Tcl_ThreadId self = Tcl_GetCurrentThread();
    Tcl_MutexLock(&ownerMutex);
    bool refused = ownerInterps > 0 && owner != self;
    bool first = ownerInterps == 0;
    if (!refused) {
        owner = self;
        ownerInterps++;
    }
    Tcl_MutexUnlock(&ownerMutex);
    if (refused) {
        Tcl_SetResult(interp, const_cast<char *>("lumovex: GTK is in use by another thread"),
                      TCL_STATIC);
        Tcl_SetErrorCode(interp, "LUMOVEX", "THREAD", NULL);
        return TCL_ERROR;
    }
    if (first) {
        static bool exitWatched = false;
        if (!exitWatched) {
            Tcl_CreateExitHandler(ProcessEnds, NULL);
            exitWatched = true;
        }
        Tcl_CreateThreadExitHandler(OwnerThreadEnds, NULL);
    }
    Claim *claim = (Claim *)ckalloc(sizeof(Claim));
    *claim = Claim{interp, false, false, ownerClaims};
    ownerClaims = claim;
    Tcl_SetAssocData(interp, CLAIM_KEY, ReleaseClaim, claim);
    return TCL_OK;
}

void LumoVex_BackendDropUnusedClaim(Tcl_Interp *interp) {
    Claim *claim = (Claim *)Tcl_GetAssocData(interp, CLAIM_KEY, NULL);
    if (claim != NULL && !claim->started) {
        Tcl_DeleteAssocData(interp, CLAIM_KEY);
    }
}

/* Cairo paints for any visual Tk's screen has. */
int LumoVex_BackendCheckScreen(Tcl_Interp *) {
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * GTK 3 on Tk's display.
 *
 * GTK 3 reads its settings (XSETTINGS, the theme, fonts) on a connection of
 * its own to the display Tk uses; it never draws there (the renderer draws
 * on Tk's).  GDK 3 takes Xlib's process-wide error handler and drops every
 * error of a connection it did not open, Tk's included, whose own handler
 * sorts them out (its error traps for send, selections, the window
 * manager): errors of Tk's connections go back to the handler Tk had.
 * --------------------------------------------------------------------- */

static bool gtkStarted = false;
static Display *gdkXDisplay = NULL;
static XErrorHandler tkErrorHandler = NULL, gdkErrorHandler = NULL;

static int DispatchXError(Display *display, XErrorEvent *event) {
    XErrorHandler handler = display == gdkXDisplay ? gdkErrorHandler : tkErrorHandler;
    return handler ? handler(display, event) : 0;
}

bool LumoVex_Gtk3Started(void) {
    return gtkStarted;
}

/* GLib's default context carries GDK's connection: it is run whenever
 * its connection is readable or Xlib has queued events for it. */
static void RunGlib(void) {
    while (g_main_context_pending(NULL)) {
        g_main_context_iteration(NULL, FALSE);
    }
}

static void GdkReadable(ClientData, int) {
    RunGlib();
}

static bool GdkWaiting(void) {
    return gdkXDisplay != NULL && XQLength(gdkXDisplay) > 0;
}

static void GdkSetup(ClientData, int flags) {
    if ((flags & TCL_WINDOW_EVENTS) && GdkWaiting()) {
        Tcl_Time now = {0, 0};
        Tcl_SetMaxBlockTime(&now);
    }
}

static void GdkCheck(ClientData, int flags) {
    if ((flags & TCL_WINDOW_EVENTS) && GdkWaiting()) {
        RunGlib();
    }
}

/* GDK's connection is served by the event loop of the thread that owns
 * GTK, and only there: file handlers and event sources are per thread. */
static bool pumping = false;

static void PumpGdk(void) {
    if (pumping) {
        return;
    }
    Tcl_CreateFileHandler(ConnectionNumber(gdkXDisplay), TCL_READABLE, GdkReadable, NULL);
    Tcl_CreateEventSource(GdkSetup, GdkCheck, NULL);
    pumping = true;
}

static void StopPumpingGdk(void) {
    if (pumping) {
        Tcl_DeleteFileHandler(ConnectionNumber(gdkXDisplay));
        Tcl_DeleteEventSource(GdkSetup, GdkCheck, NULL);
        pumping = false;
    }
}

/* GTK's own argument, "--display NAME", takes it to Tk's display; GTK 3
 * must not set the locale (Tcl reads numbers in the C locale), and only
 * its X11 backend serves Xlib drawables. */
static bool StartGtk(Display *tkDisplay) {
    if (gtkStarted) {
        PumpGdk();  /* a new owner serves GDK from its own loop */
        return true;
    }
    if (gdk_display_get_default() == NULL) {
        gtk_disable_setlocale();
        gdk_set_allowed_backends("x11");
        tkErrorHandler = XSetErrorHandler(NULL);
        XSetErrorHandler(tkErrorHandler);
        char program[] = "lumovex", option[] = "--display";
        char *argv[] = {program, option, DisplayString(tkDisplay), NULL};
        char **args = argv;
        int argc = 3;
        if (!gtk_init_check(&argc, &args)) {
            XSetErrorHandler(tkErrorHandler);
            return false;
        }
        gdkErrorHandler = XSetErrorHandler(DispatchXError);
    }
    GdkDisplay *display = gdk_display_get_default();
    if (display == NULL || !GDK_IS_X11_DISPLAY(display)) {
        return false;
    }
    gdkXDisplay = GDK_DISPLAY_XDISPLAY(display);
    PumpGdk();
    gtkStarted = true;
    return true;
}

/* ---------------------------------------------------------------------
 * Following the desktop: a change of GTK's settings (a new theme, font,
 * resolution, dark preference, from the XSETTINGS manager or a script)
 * drops the kept looks and has each interpreter's library read the theme
 * again when idle; a burst of changes costs one refresh.
 * --------------------------------------------------------------------- */

struct Follower {
    Tcl_Interp *interp;
    bool pending;
};

static std::vector<Follower *> followers;
static gulong settingsHandler = 0;
static gulong monitorsHandler = 0;
/* The window scale the library last followed. */
static int followedScale = 1;

static void RefreshWhenIdle(ClientData clientData) {
    Follower *follower = (Follower *)clientData;
    follower->pending = false;
    Tcl_Interp *interp = follower->interp;
    Tcl_CmdInfo info;
    if (Tcl_InterpDeleted(interp) ||
        !Tcl_GetCommandInfo(interp, "::ttk::theme::lumovex::refresh", &info)) {
        return;
    }
    Tcl_Preserve(interp);
    Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);
    if (Tcl_EvalEx(interp, "::ttk::theme::lumovex::refresh", -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        Tcl_BackgroundError(interp);
    }
    Tcl_RestoreInterpState(interp, state);
    Tcl_Release(interp);
}

static void RefreshFollowers(void) {
    lumovex::gtk3::Invalidate();
    for (Follower *follower : followers) {
        if (!follower->pending) {
            follower->pending = true;
            Tcl_DoWhenIdle(RefreshWhenIdle, follower);
        }
    }
}

static void SettingChanged(GObject *, GParamSpec *pspec, gpointer) {
    static const char *const followed[] = {"gtk-theme-name", "gtk-font-name", "gtk-xft-dpi",
                                           "gtk-application-prefer-dark-theme",
                                           "gtk-icon-theme-name"};
    LumoVex_LookCacheChanged();
    bool wanted = false;
    for (const char *name : followed) {
        wanted = wanted || strcmp(pspec->name, name) == 0;
    }
    if (wanted) {
        RefreshFollowers();
    }
}

/* GtkSettings has no property for XSETTINGS' Gdk/WindowScalingFactor, and
 * GDK keeps gtk-xft-dpi at the manager's unscaled DPI: a new scale shows
 * only as the screen's monitors changing size, after the settings. */
static void MonitorsChanged(GdkScreen *, gpointer) {
    int scale = lumovex::gtk3::WindowScale();
    if (scale == followedScale) {
        return;
    }
    followedScale = scale;
    LumoVex_LookCacheChanged();
    RefreshFollowers();
}

static void Follow(Tcl_Interp *interp) {
    Follower *follower = new Follower{interp, false};
    followers.push_back(follower);
    GtkSettings *settings = gtk_settings_get_default();
    if (settingsHandler == 0 && settings != NULL) {
        settingsHandler = g_signal_connect(settings, "notify", G_CALLBACK(SettingChanged), NULL);
    }
    GdkScreen *screen = gdk_screen_get_default();
    if (monitorsHandler == 0 && screen != NULL) {
        followedScale = lumovex::gtk3::WindowScale();
        monitorsHandler =
            g_signal_connect(screen, "monitors-changed", G_CALLBACK(MonitorsChanged), NULL);
    }
}

static void FollowNoMore(Tcl_Interp *interp) {
    auto found = std::find_if(followers.begin(), followers.end(),
                              [interp](Follower *f) { return f->interp == interp; });
    if (found == followers.end()) {
        return;
    }
    Tcl_CancelIdleCall(RefreshWhenIdle, *found);
    delete *found;
    followers.erase(found);
}

/* ---------------------------------------------------------------------
 * The seam's start and shutdown.
 * --------------------------------------------------------------------- */

static LumoVex_WidgetCache horizontal = {LumoVex_Orient::Horizontal};
static LumoVex_WidgetCache vertical = {LumoVex_Orient::Vertical};
static LumoVex_WidgetCache *cachePair[2] = {&horizontal, &vertical};

LumoVex_WidgetCache **LumoVex_BackendStart(Tcl_Interp *interp) {
    Claim *claim = (Claim *)Tcl_GetAssocData(interp, CLAIM_KEY, NULL);
    Tk_Window main = Tk_MainWindow(interp);
    if (claim == NULL || main == NULL || !StartGtk(Tk_Display(main))) {
        return NULL;
    }
    if (!claim->started) {
        claim->started = true;
        Follow(interp);
    }
    return cachePair;
}

/* Without GTK 3 the elements paint nothing: say so. */
void LumoVex_BackendNoteElements(Tcl_Interp *interp, Ttk_Theme) {
    if (gtkStarted) {
        return;
    }
    Tcl_Eval(interp, "lappend ::ttk::theme::lumovex::problems [list Gtk3 {GTK 3 could not "
                     "open Tk's display: the elements draw nothing}]");
}

/* priv::windowScale: the window scale GTK 3 draws at, by which the
 * library scales [tk scaling] and its fonts (fonts.tcl). */
static int WindowScaleCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        Tcl_WrongNumArgs(interp, 1, objv, NULL);
        Tcl_SetErrorCode(interp, "LUMOVEX", "WRONGARGS", NULL);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, Tcl_NewIntObj(gtkStarted ? lumovex::gtk3::WindowScale() : 1));
    return TCL_OK;
}

void LumoVex_BackendCreateDiagnose(Tcl_Interp *interp) {
    LumoVex_Gtk3CreateCommands(interp);
    Tcl_CreateObjCommand(interp, "ttk::theme::lumovex::priv::windowScale", WindowScaleCmd, NULL,
                         NULL);
}

void LumoVex_BackendShutdown(void) {
    StopPumpingGdk();
    GtkSettings *settings = gtkStarted ? gtk_settings_get_default() : NULL;
    if (settings != NULL && settingsHandler != 0) {
        g_signal_handler_disconnect(settings, settingsHandler);
    }
    settingsHandler = 0;
    GdkScreen *screen = gtkStarted ? gdk_screen_get_default() : NULL;
    if (screen != NULL && monitorsHandler != 0) {
        g_signal_handler_disconnect(screen, monitorsHandler);
    }
    monitorsHandler = 0;
    gtkStarted = false;
}

/* GTK 3 names the theme in use in GTK_THEME over its setting, as
 * currentThemeName answers. */
int LumoVex_BackendPublishThemeName(Tcl_Interp *interp) {
    return Tcl_Eval(interp, "namespace eval ttk::theme::lumovex {"
                            " variable theme [currentThemeName] }");
}

/* The GTK 3 commands are made by LumoVex_Gtk3CreateCommands, each with its
 * own client data. */
const LumoVex_BackendCommand *LumoVex_BackendCommands(void) {
    static const LumoVex_BackendCommand none[] = {{NULL, NULL}};
    return none;
}

/* Replaced by the GTK 3 commands' own viewLook once they are made. */
int LumoVex_SeamViewLookCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_ResetResult(interp);
    return TCL_OK;
}

/* The library asks whether GTK's libraries must be named to it; GTK 3's
 * are linked in. */
int Lumovex_InitialiseLibrary(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const keywords[] = {"required", "gdk", "gdk_pixbuf", "gdk_pixbuf_xlib",
                                           "glib", "gobject", "gtk", NULL};
    int index;
    if (objc < 2 || objc > 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "required|library ?filename?");
        Tcl_SetErrorCode(interp, "LUMOVEX", "WRONGARGS", NULL);
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], keywords, "keyword", 0, &index) != TCL_OK) {
        return TCL_ERROR;
    }
    if (index == 0) {
        Tcl_SetObjResult(interp, Tcl_NewBooleanObj(0));
    }
    return TCL_OK;
}

/* [load FILE Lumovexgtk3] enters here. */
LUMOVEX_EXPORT int Lumovexgtk3_Init(Tcl_Interp *interp) {
    return Lumovex_Init(interp);
}
