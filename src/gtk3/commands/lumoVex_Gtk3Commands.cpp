/*
 * lumoVex_Gtk3Commands.cpp --
 *   The command table of the GTK 3 command set, the error helpers its
 *   modules share, and the commands that are not about properties or
 *   colours: currentThemeName, gtkEnum, setStyle and the resource-file
 *   commands GTK 3 has no counterpart for.
 */
#include "lumoVex_Gtk3Commands.h"
#include "lumoVex_Gtk3Internal.h"

#include <cstring>
#include <vector>

/* ---------------------------------------------------------------------
 * Errors.
 * --------------------------------------------------------------------- */

int LumoVex_Gtk3WrongArgs(Tcl_Interp *interp, Tcl_Obj *const objv[], const char *message) {
    Tcl_WrongNumArgs(interp, 1, objv, *message ? message : NULL);
    Tcl_SetErrorCode(interp, "LUMOVEX", "WRONGARGS", NULL);
    return TCL_ERROR;
}

/* Tcl_GetIndexFromObj (unique prefixes, messages naming the choices) with
 * the error code {LUMOVEX LOOKUP detail word}. */
int LumoVex_Gtk3Keyword(Tcl_Interp *interp, Tcl_Obj *word, const char *const *table,
                        const char *what, const char *detail, int *index) {
    if (Tcl_GetIndexFromObj(interp, word, table, what, 0, index) == TCL_OK) {
        return TCL_OK;
    }
    LumoVex_SetValueErrorCode(interp, "LOOKUP", detail, word);
    return TCL_ERROR;
}

int LumoVex_Gtk3Unavailable(Tcl_Interp *interp) {
    Tcl_SetResult(interp, const_cast<char *>("GTK is not available in this interpreter"),
                  TCL_STATIC);
    Tcl_SetErrorCode(interp, "LUMOVEX", "GTK", "UNAVAILABLE", NULL);
    return TCL_ERROR;
}

/* Without a default display GTK 3 has no screen, hence no settings and no
 * style cascade to answer from. */
bool LumoVex_Gtk3Ready(void) {
    return gdk_display_get_default() != NULL;
}

/* A command GTK 3 has no counterpart for: {LUMOVEX GTK3 UNSUPPORTED name}. */
static int Unsupported(Tcl_Interp *interp, Tcl_Obj *const objv[], const char *instead) {
    const char *name = Tcl_GetString(objv[0]);
    const char *tail = strrchr(name, ':');
    tail = tail ? tail + 1 : name;
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("%s is not supported under GTK 3: %s", tail, instead));
    Tcl_SetErrorCode(interp, "LUMOVEX", "GTK3", "UNSUPPORTED", tail, NULL);
    return TCL_ERROR;
}

/* ---------------------------------------------------------------------
 * The theme's name.
 * --------------------------------------------------------------------- */

/*
 * GTK 3 loads the theme GTK_THEME names, when it is set, whatever
 * gtk-theme-name says; its value is NAME or NAME:VARIANT ("Adwaita:dark"),
 * and the name is the part before the last colon.
 */
static int ThemeName(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "");
    }
    const char *forced = g_getenv("GTK_THEME");
    if (forced != NULL && *forced != '\0') {
        /* GTK 3 cuts at the last colon (get_theme_name in gtksettings.c):
         * "a:b:dark" is the theme "a:b" in its dark variant. */
        const char *colon = strrchr(forced, ':');
        Tcl_SetObjResult(interp, Tcl_NewStringObj(forced, colon ? (int)(colon - forced) : -1));
        return TCL_OK;
    }
    GtkSettings *settings = LumoVex_Gtk3Ready() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        return TCL_OK;
    }
    gchar *name = NULL;
    g_object_get(settings, "gtk-theme-name", &name, NULL);
    if (name != NULL) {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(name, -1));
    }
    g_free(name);
    return TCL_OK;
}

/*
 * The theme GTK 3 asks for, as get_theme_name in gtksettings.c does:
 * GTK_THEME cut at its last colon, else gtk-theme-name with the "dark"
 * variant when gtk-application-prefer-dark-theme is set.
 */
static void WantedTheme(GtkSettings *settings, gchar **name, gchar **variant) {
    const char *forced = g_getenv("GTK_THEME");
    *variant = NULL;
    if (forced != NULL && *forced != '\0') {
        *name = g_strdup(forced);
        if (char *colon = strrchr(*name, ':')) {
            *colon = '\0';
            *variant = g_strdup(colon + 1);
        }
        return;
    }
    gboolean preferDark = FALSE;
    *name = NULL;
    g_object_get(settings, "gtk-theme-name", name, "gtk-application-prefer-dark-theme",
                 &preferDark, NULL);
    if (*name == NULL || **name == '\0') {
        g_free(*name);
        *name = g_strdup("Adwaita");
    }
    if (preferDark) {
        *variant = g_strdup("dark");
    }
}

/* NAME/gtk-3.N/FILE under DIR, N from GTK 3's minor version down as GTK
 * 3 tries them (even ones from 14 down, then 0), or null. */
static gchar *ThemeFileIn(const char *dir, const char *name, const char *file) {
    int minor = GTK_MINOR_VERSION + (GTK_MINOR_VERSION % 2);
    for (int i = minor; i >= 0; i -= 2) {
        if (i < 14) {
            i = 0;
        }
        gchar *version = g_strdup_printf("gtk-3.%d", i);
        gchar *path = g_build_filename(dir, name, version, file, NULL);
        g_free(version);
        if (g_file_test(path, G_FILE_TEST_EXISTS)) {
            return path;
        }
        g_free(path);
    }
    return NULL;
}

/*
 * Where GTK 3 finds the CSS of NAME (with VARIANT, or plain): its built-in
 * resources, then the user's data directory, ~/.themes, the system data
 * directories and GTK_DATA_PREFIX's; null when it finds none, as
 * _gtk_css_provider_load_named looks (GTK's compiled-in prefix is one of
 * the system data directories on every distribution we know).
 */
static gchar *ThemeFile(const char *name, const char *variant) {
    gchar *file = variant ? g_strconcat("gtk-", variant, ".css", NULL) : g_strdup("gtk.css");
    gchar *resource = g_strdup_printf("/org/gtk/libgtk/theme/%s/%s", name, file);
    gchar *found = NULL;
    if (g_resources_get_info(resource, G_RESOURCE_LOOKUP_FLAGS_NONE, NULL, NULL, NULL)) {
        found = g_strconcat("resource://", resource, NULL);
    }
    g_free(resource);
    std::vector<gchar *> dirs = {g_build_filename(g_get_user_data_dir(), "themes", NULL),
                                 g_build_filename(g_get_home_dir(), ".themes", NULL)};
    for (const gchar *const *dir = g_get_system_data_dirs(); *dir; dir++) {
        dirs.push_back(g_build_filename(*dir, "themes", NULL));
    }
    if (const char *prefix = g_getenv("GTK_DATA_PREFIX")) {
        dirs.push_back(g_build_filename(prefix, "share", "themes", NULL));
    }
    for (gchar *dir : dirs) {
        if (found == NULL) {
            found = ThemeFileIn(dir, name, file);
        }
        g_free(dir);
    }
    g_free(file);
    return found;
}

/*
 * priv::themeSource: {name NAME variant VARIANT file FILE fallback HOW}:
 * the theme GTK 3 was asked for, the CSS it loads for it, and how it fell
 * back when it found none, which GTK 3 does without a word: "variant"
 * (the plain theme in place of a variant it lacks), "default" (Adwaita
 * in place of a theme it cannot find) or "".
 */
static int ThemeSource(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "");
    }
    GtkSettings *settings = LumoVex_Gtk3Ready() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    gchar *name, *variant;
    WantedTheme(settings, &name, &variant);
    const char *fallback = "";
    gchar *file = ThemeFile(name, variant);
    if (file == NULL && variant != NULL) {
        fallback = "variant";
        file = ThemeFile(name, NULL);
    }
    if (file == NULL) {
        fallback = "default";
        file = ThemeFile("Adwaita", NULL);
    }
    Tcl_Obj *answer = Tcl_NewListObj(0, NULL);
    const char *pairs[] = {"name", name, "variant", variant ? variant : "",
                           "file", file ? file : "", "fallback", fallback};
    for (const char *word : pairs) {
        Tcl_ListObjAppendElement(NULL, answer, Tcl_NewStringObj(word, -1));
    }
    g_free(name);
    g_free(variant);
    g_free(file);
    Tcl_SetObjResult(interp, answer);
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * gtkEnum: GTK 3 keeps GtkPositionType's values and names.
 * --------------------------------------------------------------------- */

static int GtkEnum(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const enumerations[] = {"GtkPositionType", NULL};
    if (objc != 3) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "enumeration value");
    }
    int enumeration, value;
    if (LumoVex_Gtk3Keyword(interp, objv[1], enumerations, "enumeration", "ENUM",
                            &enumeration) != TCL_OK) {
        return TCL_ERROR;
    }
    if (Tcl_GetIntFromObj(interp, objv[2], &value) != TCL_OK) {
        LumoVex_SetValueErrorCode(interp, "VALUE", "INTEGER", objv[2]);
        return TCL_ERROR;
    }
    GEnumClass *positions = (GEnumClass *)g_type_class_ref(GTK_TYPE_POSITION_TYPE);
    GEnumValue *named = g_enum_get_value(positions, value);
    if (named == NULL) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("value \"%s\" is out of range for %s: must be 0 to %d",
                                               Tcl_GetString(objv[2]), enumerations[enumeration],
                                               positions->maximum));
        LumoVex_SetValueErrorCode(interp, "VALUE", "RANGE", objv[2]);
    } else {
        Tcl_SetObjResult(interp, Tcl_NewStringObj(named->value_name, -1));
    }
    g_type_class_unref(positions);
    return named ? TCL_OK : TCL_ERROR;
}

/* ---------------------------------------------------------------------
 * Resource files: GTK 3 has none.
 * --------------------------------------------------------------------- */

static int GtkDirectory(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const objv[]) {
    return Unsupported(interp, objv,
                       "GTK 3 reads no gtkrc files; a theme is CSS found by its name"
                       " (settingsProperty gtk-theme-name), and an application's own"
                       " CSS is given with setStyle -css FILE");
}

static int GtkMethod(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const objv[]) {
    return Unsupported(interp, objv,
                       "GTK 3 has no gtkrc styles to reparse or reset; it reloads the theme"
                       " itself when gtk-theme-name changes");
}

/* The provider of an earlier setStyle -css is taken off the screen. */
static void DropCssProvider(LumoVex_Gtk3Widgets *widgets) {
    if (widgets->cssProvider == NULL) {
        return;
    }
    GdkScreen *screen = LumoVex_Gtk3Ready() ? gdk_screen_get_default() : NULL;
    if (screen != NULL) {
        gtk_style_context_remove_provider_for_screen(screen,
                                                     GTK_STYLE_PROVIDER(widgets->cssProvider));
    }
    g_clear_object(&widgets->cssProvider);
}

/*
 * Loads FILE into a CSS provider of its own; a parse error anywhere in it
 * refuses the whole file, so a half-read file never restyles the screen.
 * GTK names files in the system encoding, Tcl's strings are UTF-8.
 */
static int LoadCss(Tcl_Interp *interp, LumoVex_Gtk3Widgets *widgets, Tcl_Obj *file) {
    Tcl_Size length;
    const char *utf = Tcl_GetStringFromObj(file, &length);
    Tcl_DString native;
    Tcl_UtfToExternalDString(NULL, utf, length, &native);
    if (memchr(Tcl_DStringValue(&native), '\0', Tcl_DStringLength(&native)) != NULL) {
        Tcl_DStringFree(&native);
        Tcl_SetResult(interp, const_cast<char *>("a CSS file name contains a null character"),
                      TCL_STATIC);
        LumoVex_SetValueErrorCode(interp, "VALUE", "FILENAME", file);
        return TCL_ERROR;
    }
    GtkCssProvider *provider = gtk_css_provider_new();
    GError *error = NULL;
    gboolean loaded = gtk_css_provider_load_from_path(provider, Tcl_DStringValue(&native), &error);
    Tcl_DStringFree(&native);
    if (!loaded) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("cannot load CSS file \"%s\": %s", utf,
                                               error ? error->message : "unknown error"));
        LumoVex_SetValueErrorCode(interp, "CSS", "LOAD", file);
        g_clear_error(&error);
        g_object_unref(provider);
        return TCL_ERROR;
    }
    DropCssProvider(widgets);
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(),
                                              GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    widgets->cssProvider = provider;
    return TCL_OK;
}

/*
 * setStyle -css FILE puts FILE's CSS over the theme at APPLICATION
 * priority, in place of an earlier one; setStyle -css "" takes it away.
 * Any other argument is a GTK 2 style, which GTK 3 cannot read.
 */
static int SetStyle(ClientData clientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    LumoVex_Gtk3Widgets *widgets = (LumoVex_Gtk3Widgets *)clientData;
    if (objc == 3 && strcmp(Tcl_GetString(objv[1]), "-css") == 0) {
        if (!LumoVex_Gtk3Ready()) {
            return LumoVex_Gtk3Unavailable(interp);
        }
        if (Tcl_GetCharLength(objv[2]) == 0) {
            DropCssProvider(widgets);
            return TCL_OK;
        }
        return LoadCss(interp, widgets, objv[2]);
    }
    if (objc != 2) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "style | -css file");
    }
    return Unsupported(interp, objv,
                       "GTK 3 reads no gtkrc styles; give CSS with setStyle -css FILE");
}

/* ---------------------------------------------------------------------
 * The command table.
 * --------------------------------------------------------------------- */

struct CommandEntry {
    const char *name;
    Tcl_ObjCmdProc *proc;
};

static const CommandEntry commands[] = {
    {"ttk::theme::lumovex::gtkEnum", GtkEnum},
    {"ttk::theme::lumovex::settingsProperty", LumoVex_Gtk3SettingsProperty},
    {"ttk::theme::lumovex::widgetStyleProperty", LumoVex_Gtk3WidgetStyleProperty},
    {"ttk::theme::lumovex::widgetProperty", LumoVex_Gtk3WidgetProperty},
    {"ttk::theme::lumovex::currentThemeName", ThemeName},
    {"ttk::theme::lumovex::priv::themeSource", ThemeSource},
    {"ttk::theme::lumovex::gtkDirectory", GtkDirectory},
    {"ttk::theme::lumovex::setStyle", SetStyle},
    {"ttk::theme::lumovex::gtk_method", GtkMethod},
    {"ttk::theme::lumovex::currentThemeColour", LumoVex_Gtk3ThemeColour},
    {"ttk::theme::lumovex::currentThemeColourKeys", LumoVex_Gtk3ColourKeys},
    {"ttk::theme::lumovex::priv::textEmbossed", LumoVex_Gtk3TextEmbossed},
    {"ttk::theme::lumovex::priv::frameThickness", LumoVex_Gtk3FrameThickness},
    {"ttk::theme::lumovex::priv::bgImageColour", LumoVex_Gtk3BgImageColour},
    {"ttk::theme::lumovex::priv::viewLook", LumoVex_Gtk3ViewLook},
};

static const char WIDGETS_KEY[] = "lumovex::gtk3Widgets";

static void DestroyWidget(GtkWidget **slot) {
    if (*slot != NULL) {
        gtk_widget_destroy(*slot);
        g_object_unref(*slot);
        *slot = NULL;
    }
}

static void FreeWidgets(ClientData clientData, Tcl_Interp *) {
    LumoVex_Gtk3Widgets *widgets = (LumoVex_Gtk3Widgets *)clientData;
    DropCssProvider(widgets);
    DestroyWidget(&widgets->hscrollbar);
    DestroyWidget(&widgets->vscrollbar);
    DestroyWidget(&widgets->notebook);
    DestroyWidget(&widgets->treeview);
    ckfree((char *)widgets);
}

int LumoVex_Gtk3CreateCommands(Tcl_Interp *interp) {
    LumoVex_Gtk3Widgets *widgets =
        (LumoVex_Gtk3Widgets *)Tcl_GetAssocData(interp, WIDGETS_KEY, NULL);
    if (widgets == NULL) {
        widgets = (LumoVex_Gtk3Widgets *)ckalloc(sizeof(LumoVex_Gtk3Widgets));
        memset(widgets, 0, sizeof(*widgets));
        Tcl_SetAssocData(interp, WIDGETS_KEY, FreeWidgets, widgets);
    }
    if (Tcl_Eval(interp, "namespace eval ttk::theme::lumovex::priv {}") != TCL_OK) {
        return TCL_ERROR;
    }
    for (const CommandEntry &command : commands) {
        Tcl_CreateObjCommand(interp, command.name, command.proc, widgets, NULL);
    }
    return TCL_OK;
}
