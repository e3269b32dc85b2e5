/*
 * lumoVex_GtkApp.cpp --
 *   GTK initialisation (once per process) and the interpreter's pair of
 *   hidden-widget caches.
 */
#include "lumoVex_GtkApp.h"
#include "lumoVex_X11.h"

#include <clocale>
#include <string>

static int LumoVex_GtkInitialisedFlag = 0;

static const char LUMOVEX_ASSOC_KEY[] = "lumovex::cachePair";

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

static void FreePair(LumoVex_WidgetCache **cachePair) {
    Tcl_Free((char *)cachePair[0]);
    Tcl_Free((char *)cachePair[1]);
    Tcl_Free((char *)cachePair);
}

LumoVex_WidgetCache **LumoVex_CreateGtkApp(Tcl_Interp *interp) {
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

    LumoVex_WidgetCache **cachePair =
        (LumoVex_WidgetCache **)Tcl_Alloc(2 * sizeof(LumoVex_WidgetCache *));
    cachePair[0] = (LumoVex_WidgetCache *)Tcl_Alloc(sizeof(LumoVex_WidgetCache));
    cachePair[1] = (LumoVex_WidgetCache *)Tcl_Alloc(sizeof(LumoVex_WidgetCache));

    LumoVex_WidgetCache *cache = cachePair[0];
    memset(cache, 0, sizeof(*cache));
    cache->interp = interp;
    cache->tkwin = tkwin;
    cache->display = display;
    cache->gdkDisplay = gdk_display_get_default();
    if (cache->gdkDisplay == NULL) {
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

    Tcl_SetAssocData(interp, LUMOVEX_ASSOC_KEY, LumoVex_InterpDeleteProc, cachePair);
    return cachePair;
}

void LumoVex_InterpDeleteProc(ClientData clientData, Tcl_Interp *) {
    LumoVex_WidgetCache **cachePair = (LumoVex_WidgetCache **)clientData;
    if (cachePair == NULL) {
        return;
    }
    LumoVex_WidgetCache *cache = cachePair[0];
    if (cache && cache->gtkWindow) {
        gtk_widget_destroy(cache->gtkWindow);
    }
    if (cache && cache->paintStyle) {
        gtk_style_detach(cache->paintStyle);
    }
    if (cache && cache->gtkStyle) {
        g_object_unref(cache->gtkStyle);
    }
    FreePair(cachePair);
}

void LumoVex_DestroyGtkApp(void) {
    LumoVex_GtkInitialisedFlag = 0;
}

/* GTK counts as gone for good once GDK's connection broke. */
int LumoVex_GtkInitialised(void) {
    return LumoVex_GtkInitialisedFlag && !LumoVex_X11GdkLost();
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
