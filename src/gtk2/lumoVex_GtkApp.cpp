/*
 * lumoVex_GtkApp.cpp --
 *   GTK initialisation (once per process) and the interpreter's pair of
 *   hidden-widget caches.
 */
#include "lumoVex_GtkApp.h"
#include "lumoVex_KeptPictures.h"
#include "lumoVex_LookCache.h"
#include "lumoVex_X11.h"

#include <pango/pangocairo.h>

#include <atomic>
#include <clocale>
#include <cstring>
#include <string>

static int LumoVex_GtkInitialisedFlag = 0;
/* Set once the package's last interpreter count ran out (the process's exit
 * handlers, or the last unload): GTK is not to be handed on after that. */
static bool gtkGivenUp = false;

/* The interpreter's cache pair, for tools that draw elements directly. */
static const char LUMOVEX_ASSOC_KEY[] = "lumovex::cachePair";
/* The interpreter's hold on GTK (an InterpClaim), which also owns the pair. */
static const char LUMOVEX_CLAIM_KEY[] = "lumovex::gtkClaim";

/* ---------------------------------------------------------------------
 * Which thread GTK belongs to.
 *
 * GTK+ 2 and GDK keep their state in unlocked process globals and on one
 * X connection, so only one thread may ever be inside them.  GTK belongs
 * to the first thread that loads the package and stays its own while any
 * interpreter of that thread holds the package; a load in any other
 * thread meanwhile fails before it makes anything.  Once the owner's last
 * such interpreter is gone, or the owner ends, with its hidden widgets
 * destroyed, another thread may take GTK over.
 *
 * GTK is never shut down (GTK+ 2 cannot be started twice), so the new
 * owner inherits what the first one made: GDK's display and its X
 * connection, GtkSettings and the parsed rc styles.  None of that is tied
 * to the thread that made it.  An Xlib connection has no thread affinity:
 * with Xlib's locks (libX11 1.8 and later turn them on as the library
 * loads; neither Tk nor GDK calls XInitThreads, which would have to come
 * before Tk's first Xlib call) or without them, it may pass from one
 * thread to another as long as no two use it at the same time.  The old
 * owner stops every use of GDK's connection before it lets go (the X11
 * layer takes its event handlers out of that thread's notifier and
 * unhooks its Tk connections), and the mutex orders its last use before
 * the new owner's first.  What GTK keeps per thread (Pango's default font
 * map) the old owner drops before it lets go, and the new owner makes
 * afresh.
 * --------------------------------------------------------------------- */

static Tcl_Mutex gtkOwnerMutex;
static Tcl_ThreadId gtkOwner;
static int gtkOwnerInterps = 0;  /* the owner's interpreters holding GTK */
/* The owner while it holds GTK, null between owners: elements and commands
 * in any other thread find GTK not there, and touch nothing of it. */
static std::atomic<Tcl_ThreadId> gtkThread{nullptr};

struct InterpClaim {
    bool pairAsked;                   /* LumoVex_CreateGtkApp was called */
    LumoVex_WidgetCache **cachePair;  /* null until made, or when GTK failed */
    bool threadEnded;                 /* let go of as its thread ended */
    InterpClaim *next;                /* the owner's other live claims */
};
/* The owner's live claims; only the owner reads or changes the list. */
static InterpClaim *ownerClaims = NULL;

/*
 * gtk_set_locale() and gtk_init() both call setlocale(LC_ALL, ""), which in
 * a decimal-comma locale makes Tcl and Tk read "2.5m" as garbage and print
 * 3,14.  The host process owns its locale, so every category is put back
 * exactly as it was once GTK is up.
 */
class LocaleGuard {
public:
    LocaleGuard() {
        for (int i = 0; i < count; i++) {
            const char *name = setlocale(categories[i], NULL);
            saved[i] = name ? name : "C";
        }
    }
    ~LocaleGuard() {
        for (int i = 0; i < count; i++) {
            setlocale(categories[i], saved[i].c_str());
        }
    }
private:
    static constexpr int count = 6;
    const int categories[count] = {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE,
                                   LC_MONETARY, LC_MESSAGES};
    std::string saved[count];
};

/*
 * GTK must open the very display the interpreter's Tk uses, or pixmaps and
 * Tk drawables would live on different servers; its name goes to GTK as
 * "--display NAME" beside the executable's name.
 */
static int InitialiseGtk(Display *tkDisplay) {
    const char *executable = Tcl_GetNameOfExecutable();
    int argc = 3;
    char **argv = (char **)g_malloc0(4 * sizeof(char *));
    argv[0] = g_strdup(executable ? executable : "lumovex");
    argv[1] = g_strdup("--display");
    argv[2] = g_strdup(DisplayString(tkDisplay));
    /* gtk_init_check removes the arguments it used from argv in place, so
     * free the strings through a copy of the pointers. */
    char *given[3] = {argv[0], argv[1], argv[2]};

    {
        LocaleGuard locale;
        gtk_set_locale();
        LumoVex_GtkInitialisedFlag = LumoVex_X11StartGtk(tkDisplay, &argc, &argv);
    }
    for (char *arg : given) {
        g_free(arg);
    }
    g_free(argv);
    return LumoVex_GtkInitialisedFlag;
}

/* ---------------------------------------------------------------------
 * Following the desktop.
 *
 * GTK restyles every one of its windows, the hidden ones included, when
 * the theme, font, DPI or colour scheme changes (a settings manager's
 * announcement, new default rc files and a reparse, a style reset): it
 * gives the hidden widgets new styles and emits "style-set" on each.  One
 * listener per pair hears all of it and tells both parties that depend on
 * GTK's looks:
 *
 *   - the look cache, whose kept pictures show the old looks: any restyle
 *     of a widget inside the pair's hidden window, and any change of a
 *     GtkSettings property, drop them (LumoVex_LookCacheChanged);
 *   - the pair, which takes the hidden window's new style at once, so that
 *     no element paints with the old one, and the interpreter's script
 *     library, which reads the theme again when idle.  GtkSettings'
 *     "notify" for the followed settings leads to the same idle call; a
 *     burst of changes (a manager announces all its settings at once)
 *     costs one.
 *
 * The widgets' restyles are heard through an emission hook on "style-set"
 * rather than a handler per widget: the hidden widgets are made on demand
 * (element modules make some themselves, inside other hidden widgets), and
 * the hook is wired once, when the pair is made.  A widget's first style,
 * given as it joins the hidden window, comes with no previous style and
 * changes no kept picture.  The hidden widgets go only with the pair
 * (EmptyPair), which then tells the cache itself.  Nothing runs while
 * nothing changes.
 * --------------------------------------------------------------------- */

struct LumoVex_Follower {
    LumoVex_WidgetCache **cachePair;
    GtkSettings *settings;
    gulong settingsHandler;
    guint styleSetSignal;
    gulong styleSetHook;
    bool pending;
};

static const char refreshCommand[] = "::ttk::theme::lumovex::refresh";

static void RefreshWhenIdle(ClientData clientData) {
    LumoVex_Follower *follower = (LumoVex_Follower *)clientData;
    follower->pending = false;
    Tcl_Interp *interp = follower->cachePair[0]->interp;
    Tcl_CmdInfo info;
    if (!LumoVex_GtkInitialisedFlag || Tcl_InterpDeleted(interp) ||
        !Tcl_GetCommandInfo(interp, refreshCommand, &info)) {
        return;
    }
    Tcl_Preserve(interp);
    Tcl_InterpState state = Tcl_SaveInterpState(interp, TCL_OK);
    if (Tcl_EvalEx(interp, refreshCommand, -1, TCL_EVAL_GLOBAL) != TCL_OK) {
        Tcl_BackgroundError(interp);
    }
    Tcl_RestoreInterpState(interp, state);
    Tcl_Release(interp);
}

static void ScheduleRefresh(LumoVex_Follower *follower) {
    if (!follower->pending) {
        follower->pending = true;
        Tcl_DoWhenIdle(RefreshWhenIdle, follower);
    }
}

static void SettingChanged(GObject *, GParamSpec *pspec, gpointer data) {
    static const char *const followed[] = {"gtk-theme-name", "gtk-font-name", "gtk-xft-dpi",
                                           "gtk-color-scheme"};
    LumoVex_LookCacheChanged();
    for (const char *name : followed) {
        if (strcmp(pspec->name, name) == 0) {
            ScheduleRefresh((LumoVex_Follower *)data);
            return;
        }
    }
}

/* The pair's style becomes the hidden window's current one, with a
 * reference and an attachment of the pair's own; the old ones are let go
 * only after the new ones are held. */
static void TakeWindowStyle(LumoVex_WidgetCache **cachePair) {
    LumoVex_WidgetCache *cache = cachePair[0];
    GtkStyle *style = LumoVex_GetGtkWindowStyle(cache->gtkWindow);
    if (style == cache->gtkStyle) {
        return;
    }
    GtkStyle *paintStyle = NULL;
    if (style) {
        g_object_ref(style);
        if (cache->gtkWindow->window) {
            paintStyle = gtk_style_attach(style, cache->gtkWindow->window);
        }
    }
    if (cache->paintStyle) {
        gtk_style_detach(cache->paintStyle);
    }
    if (cache->gtkStyle) {
        g_object_unref(cache->gtkStyle);
    }
    for (int i = 0; i < 2; i++) {
        cachePair[i]->gtkStyle = style;
        cachePair[i]->paintStyle = paintStyle;
    }
}

/* "style-set"'s emission hook: the instance, then the previous style. */
static gboolean WidgetRestyled(GSignalInvocationHint *, guint count, const GValue *values,
                               gpointer data) {
    LumoVex_Follower *follower = (LumoVex_Follower *)data;
    GtkWidget *window = follower->cachePair[0]->gtkWindow;
    GObject *instance = count > 0 ? (GObject *)g_value_get_object(&values[0]) : NULL;
    GObject *previous = count > 1 ? (GObject *)g_value_get_object(&values[1]) : NULL;
    if (window == NULL || !GTK_IS_WIDGET(instance) || previous == NULL ||
        gtk_widget_get_toplevel(GTK_WIDGET(instance)) != window) {
        return TRUE;
    }
    LumoVex_LookCacheChanged();
    if (GTK_WIDGET(instance) == window) {
        TakeWindowStyle(follower->cachePair);
        ScheduleRefresh(follower);
    }
    return TRUE;
}

static void FollowDesktop(LumoVex_WidgetCache **cachePair) {
    LumoVex_Follower *follower = (LumoVex_Follower *)Tcl_Alloc(sizeof(LumoVex_Follower));
    follower->cachePair = cachePair;
    follower->settings = gtk_settings_get_default();
    follower->settingsHandler = 0;
    follower->styleSetSignal = g_signal_lookup("style-set", GTK_TYPE_WIDGET);
    follower->styleSetHook = 0;
    follower->pending = false;
    if (follower->settings) {
        g_object_ref(follower->settings);
        follower->settingsHandler = g_signal_connect(follower->settings, "notify",
                                                     G_CALLBACK(SettingChanged), follower);
    }
    if (cachePair[0]->gtkWindow && follower->styleSetSignal != 0) {
        follower->styleSetHook = g_signal_add_emission_hook(follower->styleSetSignal, 0,
                                                            WidgetRestyled, follower, NULL);
    }
    LumoVex_KeepPicturesWithTransfer();
    cachePair[0]->follower = cachePair[1]->follower = follower;
}

static void StopFollowing(LumoVex_WidgetCache **cachePair) {
    LumoVex_Follower *follower = cachePair[0]->follower;
    if (follower == NULL) {
        return;
    }
    Tcl_CancelIdleCall(RefreshWhenIdle, follower);
    if (follower->settings) {
        g_signal_handler_disconnect(follower->settings, follower->settingsHandler);
        g_object_unref(follower->settings);
    }
    if (follower->styleSetHook) {
        g_signal_remove_emission_hook(follower->styleSetSignal, follower->styleSetHook);
    }
    Tcl_Free((char *)follower);
    cachePair[0]->follower = cachePair[1]->follower = NULL;
}

static void FreePair(LumoVex_WidgetCache **cachePair) {
    Tcl_Free((char *)cachePair[0]);
    Tcl_Free((char *)cachePair[1]);
    Tcl_Free((char *)cachePair);
}

static LumoVex_WidgetCache **MakePair(Tcl_Interp *interp) {
    /* Tk's display is needed before GTK starts, to hand its name over. */
    Tk_Window tkwin = Tk_MainWindow(interp);
    if (tkwin == NULL) {
        return NULL;
    }
    Tk_MakeWindowExist(tkwin);
    Display *display = Tk_Display(tkwin);
    if (display == NULL) {
        return NULL;
    }
    if (LumoVex_X11GdkLost() || (!LumoVex_GtkInitialisedFlag && !InitialiseGtk(display))) {
        return NULL;
    }
    /* GTK may have been started by a thread that has let it go since. */
    LumoVex_X11ServeThisThread();

    LumoVex_WidgetCache **cachePair =
        (LumoVex_WidgetCache **)Tcl_Alloc(2 * sizeof(LumoVex_WidgetCache *));
    cachePair[0] = (LumoVex_WidgetCache *)Tcl_Alloc(sizeof(LumoVex_WidgetCache));
    cachePair[1] = (LumoVex_WidgetCache *)Tcl_Alloc(sizeof(LumoVex_WidgetCache));

    LumoVex_WidgetCache *cache = cachePair[0];
    memset(cache, 0, sizeof(*cache));
    cache->interp = interp;
    if (gdk_display_get_default() == NULL) {
        FreePair(cachePair);
        return NULL;
    }
    cache->gtkWindow = gtk_window_new(GTK_WINDOW_POPUP);
    if (cache->gtkWindow) {
        gtk_widget_realize(cache->gtkWindow);
    }
    cache->gtkStyle = LumoVex_GetGtkWindowStyle(cache->gtkWindow);
    if (cache->gtkStyle) {
        g_object_ref(cache->gtkStyle);
    }
    /* Elements paint with the style attached to the hidden window.  The
     * pair holds an attachment of its own for its whole life: attaching at
     * every draw costs a list walk each time and counts the style's
     * attachments up without end, and without one of ours an rc reparse,
     * which detaches the window's old style, would unrealize the style the
     * elements paint with. */
    if (cache->gtkStyle && cache->gtkWindow->window) {
        cache->paintStyle = gtk_style_attach(cache->gtkStyle, cache->gtkWindow->window);
    }
    cache->gtkFixed = gtk_fixed_new();
    gtk_container_add(GTK_CONTAINER(cache->gtkWindow), cache->gtkFixed);

    *cachePair[1] = *cache;
    cachePair[0]->orientation = TTK_ORIENT_HORIZONTAL;
    cachePair[0]->gtkOrientation = GTK_ORIENTATION_HORIZONTAL;
    cachePair[1]->orientation = TTK_ORIENT_VERTICAL;
    cachePair[1]->gtkOrientation = GTK_ORIENTATION_VERTICAL;

    FollowDesktop(cachePair);
    return cachePair;
}

/* Lets go of every GTK object the pair holds; the pair's records are left
 * empty. */
static void EmptyPair(LumoVex_WidgetCache **cachePair) {
    LumoVex_WidgetCache *cache = cachePair[0];
    StopFollowing(cachePair);
    if (cache->gtkWindow) {
        gtk_widget_destroy(cache->gtkWindow);
        /* Kept pictures name the hidden widgets and the pair, whose
         * addresses new ones may take. */
        LumoVex_LookCacheChanged();
    }
    if (cache->paintStyle) {
        gtk_style_detach(cache->paintStyle);
    }
    if (cache->gtkStyle) {
        g_object_unref(cache->gtkStyle);
    }
    for (int i = 0; i < 2; i++) {
        Tcl_Interp *interp = cachePair[i]->interp;
        memset(cachePair[i], 0, sizeof(LumoVex_WidgetCache));
        cachePair[i]->interp = interp;
    }
}

static void DestroyPair(LumoVex_WidgetCache **cachePair) {
    EmptyPair(cachePair);
    FreePair(cachePair);
}

/*
 * Pango keeps a default font map per thread, which GTK's widgets measure
 * and shape text with, and GLib unrefs it only when the thread itself
 * ends: by then another thread may own GTK, and the map's finalization
 * (its fonts, cairo's font faces, fontconfig patterns) would run beside
 * that owner's Pango.  The owner lets go of its map while GTK is still its
 * own; the next owner's first text makes a fresh one.
 */
static void DropThreadFontMap(void) {
    pango_cairo_font_map_set_default(NULL);
}

static void OwnerThreadEnds(ClientData);

/* The owner's last use of GTK before another thread may take it: what GTK
 * keeps for the thread goes, GDK's connection is no longer served here,
 * and the record lets another thread in. */
static void LetGtkGo(void) {
    if (LumoVex_GtkInitialisedFlag) {
        DropThreadFontMap();
    }
    LumoVex_X11LeaveThisThread();
    gtkThread.store(nullptr);
    Tcl_MutexLock(&gtkOwnerMutex);
    gtkOwnerInterps = 0;
    Tcl_MutexUnlock(&gtkOwnerMutex);
}

static void UnlinkClaim(InterpClaim *claim) {
    for (InterpClaim **link = &ownerClaims; *link != NULL; link = &(*link)->next) {
        if (*link == claim) {
            *link = claim->next;
            return;
        }
    }
}

/* The interpreter's hidden widgets go first; the last interpreter of the
 * owning thread then lets GTK go. */
static void ReleaseClaim(ClientData clientData, Tcl_Interp *) {
    InterpClaim *claim = (InterpClaim *)clientData;
    if (claim->threadEnded) {
        Tcl_Free((char *)claim);  /* GTK went with the thread */
        return;
    }
    UnlinkClaim(claim);
    if (claim->cachePair != NULL) {
        DestroyPair(claim->cachePair);
    }
    Tcl_Free((char *)claim);
    if (ownerClaims == NULL) {
        Tcl_DeleteThreadExitHandler(OwnerThreadEnds, NULL);
        LetGtkGo();
    } else {
        Tcl_MutexLock(&gtkOwnerMutex);
        gtkOwnerInterps--;
        Tcl_MutexUnlock(&gtkOwnerMutex);
    }
}

/*
 * A thread may end with its interpreters alive ([thread::exit] does not
 * delete them): GTK must not stay with a thread that is gone.  Tcl runs
 * thread exit handlers last registered first, so this one comes before
 * Tk's, which closes the thread's displays: the hidden widgets and GDK's
 * service go while the thread still owns GTK and its Tk connections are
 * open.  The pairs' emptied records stay, as the interpreters that name
 * them may outlive the thread; nothing reads them, as GTK is no longer
 * this thread's.
 */
static void OwnerThreadEnds(ClientData) {
    /* At the process's exit GTK has already been given up (the exit
     * handlers ran first): no other thread will take it, and nothing of
     * GTK is worth tearing down now. */
    bool processEnds = gtkGivenUp;
    for (InterpClaim *claim = ownerClaims; claim != NULL; claim = claim->next) {
        if (claim->cachePair != NULL && !processEnds) {
            EmptyPair(claim->cachePair);
        }
        claim->threadEnded = true;
    }
    ownerClaims = NULL;
    if (!processEnds) {
        LetGtkGo();
    }
}

int LumoVex_ClaimGtk(Tcl_Interp *interp) {
    if (Tcl_GetAssocData(interp, LUMOVEX_CLAIM_KEY, NULL) != NULL) {
        return TCL_OK;
    }
    Tcl_ThreadId self = Tcl_GetCurrentThread();
    Tcl_MutexLock(&gtkOwnerMutex);
    bool refused = gtkOwnerInterps > 0 && gtkOwner != self;
    bool first = gtkOwnerInterps == 0;
    if (!refused) {
        gtkOwner = self;
        gtkOwnerInterps++;
    }
    Tcl_MutexUnlock(&gtkOwnerMutex);
    if (first) {
        gtkThread.store(self);
        Tcl_CreateThreadExitHandler(OwnerThreadEnds, NULL);
    }
    if (refused) {
        Tcl_SetResult(interp, const_cast<char *>(LUMOVEX_GTK_IN_USE), TCL_STATIC);
        Tcl_SetErrorCode(interp, "LUMOVEX", "THREAD", NULL);
        return TCL_ERROR;
    }
    InterpClaim *claim = (InterpClaim *)Tcl_Alloc(sizeof(InterpClaim));
    claim->pairAsked = false;
    claim->cachePair = NULL;
    claim->threadEnded = false;
    claim->next = ownerClaims;
    ownerClaims = claim;
    Tcl_SetAssocData(interp, LUMOVEX_CLAIM_KEY, ReleaseClaim, claim);
    return TCL_OK;
}

void LumoVex_DropUnusedClaim(Tcl_Interp *interp) {
    InterpClaim *claim = (InterpClaim *)Tcl_GetAssocData(interp, LUMOVEX_CLAIM_KEY, NULL);
    if (claim != NULL && !claim->pairAsked) {
        Tcl_DeleteAssocData(interp, LUMOVEX_CLAIM_KEY);  /* runs ReleaseClaim */
    }
}

LumoVex_WidgetCache **LumoVex_CreateGtkApp(Tcl_Interp *interp) {
    InterpClaim *claim = (InterpClaim *)Tcl_GetAssocData(interp, LUMOVEX_CLAIM_KEY, NULL);
    if (claim == NULL) {
        return NULL;  /* GTK is not this thread's */
    }
    claim->pairAsked = true;
    if (claim->cachePair == NULL) {
        claim->cachePair = MakePair(interp);
        /* Published without a delete procedure: the claim destroys the
         * pair, before it gives GTK up. */
        Tcl_SetAssocData(interp, LUMOVEX_ASSOC_KEY, NULL, claim->cachePair);
    }
    return claim->cachePair;
}

void LumoVex_DestroyGtkApp(void) {
    LumoVex_GtkInitialisedFlag = 0;
    gtkGivenUp = true;
}

/* GTK counts as gone for good once GDK's connection broke, and as not
 * there in any thread but its owner's. */
int LumoVex_GtkInitialised(void) {
    return LumoVex_GtkInitialisedFlag && !LumoVex_X11GdkLost() &&
           gtkThread.load(std::memory_order_relaxed) == Tcl_GetCurrentThread();
}

GtkStyle *LumoVex_GetGtkWindowStyle(GtkWidget *widget) {
    return widget ? widget->style : NULL;
}

void LumoVex_InitialiseGtkWidget(LumoVex_WidgetCache *cache, GtkWidget *widget) {
    if (cache == NULL || widget == NULL) {
        return;
    }
    if (cache->gtkFixed == NULL) {
        cache->gtkFixed = gtk_fixed_new();
        gtk_container_add(GTK_CONTAINER(cache->gtkWindow), cache->gtkFixed);
    }
    gtk_container_add(GTK_CONTAINER(cache->gtkFixed), widget);
    gtk_widget_realize(widget);
}
