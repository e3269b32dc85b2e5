/*
 * lumoVex_Gtk2Commands.cpp --
 *   The procedures of the GTK 2 back end's ttk::theme::lumovex commands,
 *   which read GTK's settings, properties, colours and resource files.
 */
#include "lumoVex_BgImage.h"
#include "lumoVex_Gtk2Commands.h"
#include "lumoVex_Widgets.h"
#include "../lumoVex_Seam.h"
#include "../glib/lumoVex_CommandValues.h"

#include <cstring>

/* ---------------------------------------------------------------------
 * Helpers shared by the command procedures.
 * --------------------------------------------------------------------- */

/*
 * Every error of the package carries an -errorcode that starts with
 * LUMOVEX, then the kind of fault and the offending value, so that a
 * script can tell them apart without parsing messages.
 */

/* Fixed messages are literals that outlive the interpreter result. */
static int StaticError(Tcl_Interp *interp, const char *message) {
    Tcl_SetResult(interp, const_cast<char *>(message), TCL_STATIC);
    return TCL_ERROR;
}

static int WrongArgs(Tcl_Interp *interp, Tcl_Obj *const objv[], const char *message) {
    Tcl_WrongNumArgs(interp, 1, objv, message);
    Tcl_SetErrorCode(interp, "LUMOVEX", "WRONGARGS", NULL);
    return TCL_ERROR;
}

/*
 * Tcl_GetIndexFromObj, whose "bad what" and "ambiguous what" messages name
 * the allowed keywords and which takes unique prefixes, with the error
 * code {LUMOVEX LOOKUP detail word}.
 */
static int GetKeyword(Tcl_Interp *interp, Tcl_Obj *word, const char *const *table,
                      const char *what, const char *detail, int *index) {
    if (Tcl_GetIndexFromObj(interp, word, table, what, 0, index) == TCL_OK) {
        return TCL_OK;
    }
    LumoVex_SetValueErrorCode(interp, "LOOKUP", detail, word);
    return TCL_ERROR;
}

/* The hidden widgets or their style are missing: the display refused GTK,
 * or the count of initialisations is back at zero. */
static int GtkUnavailable(Tcl_Interp *interp) {
    StaticError(interp, "GTK is not available in this interpreter");
    Tcl_SetErrorCode(interp, "LUMOVEX", "GTK", "UNAVAILABLE", NULL);
    return TCL_ERROR;
}

/*
 * GTK's default settings object, or null while GTK is not initialised.
 * The flag is asked first: once the count of initialisations reaches zero
 * the host may have shut GTK down, and without a display
 * gtk_settings_get_default has no screen to answer for.
 */
static GtkSettings *DefaultSettings(void) {
    return LumoVex_GtkInitialised() ? gtk_settings_get_default() : NULL;
}

/* ---------------------------------------------------------------------
 * Type-safe property reads: those both back ends share
 * (lumoVex_CommandValues.h), and GTK 2's style properties.
 * --------------------------------------------------------------------- */

/* Reads a style property of `widget` as `type` into the interpreter result. */
static int ReadStyleProperty(Tcl_Interp *interp, GtkWidget *widget, const char *name, int type) {
    GParamSpec *pspec = gtk_widget_class_find_style_property(GTK_WIDGET_GET_CLASS(widget), name);
    if (pspec == NULL) {
        return LumoVex_UnknownPropertyResult(interp, type);
    }
    GValue own = G_VALUE_INIT;
    g_value_init(&own, pspec->value_type);
    gtk_widget_style_get_property(widget, pspec->name, &own);
    int code = LumoVex_SetPropertyResult(interp, pspec, &own, type);
    g_value_unset(&own);
    return code;
}

/* ---------------------------------------------------------------------
 * GTK settings and widget property queries.
 * --------------------------------------------------------------------- */

int Lumovex_ThemeName(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        return WrongArgs(interp, objv, "");
    }
    GtkSettings *settings = DefaultSettings();
    if (settings == NULL) {
        return TCL_OK;
    }
    return LumoVex_ReadObjectProperty(interp, G_OBJECT(settings), "gtk-theme-name", LUMOVEX_VALUE_STRING);
}

int Lumovex_SettingsProperty(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc < 2 || objc > 3) {
        return WrongArgs(interp, objv, "property ?integer|boolean|string?");
    }
    int type = LUMOVEX_VALUE_STRING;
    if (objc == 3 && GetKeyword(interp, objv[2], LumoVex_ValueTypeNames, "type", "TYPE", &type) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkSettings *settings = DefaultSettings();
    if (settings == NULL) {
        return TCL_OK;
    }
    return LumoVex_ReadObjectProperty(interp, G_OBJECT(settings), Tcl_GetString(objv[1]), type);
}

enum PropertyKind { OBJECT_PROPERTY = 0, STYLE_PROPERTY = 1 };

/* The hidden widget named by a Widgets keyword, made on first demand. */
static GtkWidget *WidgetOfKeyword(LumoVex_WidgetCache *cache, int keyword) {
    static LumoVex_WidgetGetter *const getters[] = {
        LumoVex_GetHScrollBar, LumoVex_GetVScrollBar, LumoVex_GetNotebook};
    /* Making widgets after the count of initialisations reached zero would
     * touch a GTK the host may have shut down. */
    return LumoVex_GtkInitialised() ? getters[keyword](cache) : NULL;
}

static int Lumovex_GetProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                               Tcl_Obj *const objv[], int kind) {
    static const char *const Widgets[] = {"GtkHScrollbar", "GtkVScrollbar", "GtkNotebook",
                                          NULL};
    LumoVex_WidgetCache **cachePair = (LumoVex_WidgetCache **)clientData;
    if (cachePair == NULL || cachePair[0] == NULL) {
        return GtkUnavailable(interp);
    }
    if (objc < 3 || objc > 4) {
        return WrongArgs(interp, objv, "widget property ?integer|boolean|string?");
    }
    int keyword;
    if (GetKeyword(interp, objv[1], Widgets, "widget", "WIDGET", &keyword) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *widget = WidgetOfKeyword(cachePair[0], keyword);
    int type = LUMOVEX_VALUE_STRING;
    if (objc == 4 && GetKeyword(interp, objv[3], LumoVex_ValueTypeNames, "type", "TYPE", &type) != TCL_OK) {
        return TCL_ERROR;
    }
    if (widget == NULL) {
        return TCL_OK;
    }
    const char *name = Tcl_GetString(objv[2]);
    if (kind == STYLE_PROPERTY) {
        return ReadStyleProperty(interp, widget, name, type);
    }
    return LumoVex_ReadObjectProperty(interp, G_OBJECT(widget), name, type);
}

int Lumovex_WidgetProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                           Tcl_Obj *const objv[]) {
    return Lumovex_GetProperty(clientData, interp, objc, objv, OBJECT_PROPERTY);
}

int Lumovex_WidgetStyleProperty(ClientData clientData, Tcl_Interp *interp, int objc,
                                Tcl_Obj *const objv[]) {
    return Lumovex_GetProperty(clientData, interp, objc, objv, STYLE_PROPERTY);
}

int Lumovex_GtkEnum(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const Enumerations[] = {"GtkPositionType", NULL};
    static const char *const positionNames[] = {"GTK_POS_LEFT", "GTK_POS_RIGHT", "GTK_POS_TOP",
                                                "GTK_POS_BOTTOM"};
    const int count = (int)G_N_ELEMENTS(positionNames);
    if (objc != 3) {
        return WrongArgs(interp, objv, "enumeration value");
    }
    int enumeration, value;
    if (GetKeyword(interp, objv[1], Enumerations, "enumeration", "ENUM", &enumeration) != TCL_OK) {
        return TCL_ERROR;
    }
    if (Tcl_GetIntFromObj(interp, objv[2], &value) != TCL_OK) {
        LumoVex_SetValueErrorCode(interp, "VALUE", "INTEGER", objv[2]);
        return TCL_ERROR;
    }
    /* Tcl reads 4294967295 as -1: the message quotes the script's text. */
    if (value < 0 || value >= count) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("value \"%s\" is out of range for %s: must be 0 to %d",
                                               Tcl_GetString(objv[2]), Enumerations[enumeration],
                                               count - 1));
        LumoVex_SetValueErrorCode(interp, "VALUE", "RANGE", objv[2]);
        return TCL_ERROR;
    }
    Tcl_SetResult(interp, const_cast<char *>(positionNames[value]), TCL_STATIC);
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * Theme colour queries.
 * --------------------------------------------------------------------- */

/* The style of the hidden window, or null with the error set. */
static GtkStyle *StyleOfPair(Tcl_Interp *interp, ClientData clientData) {
    LumoVex_WidgetCache **cachePair = (LumoVex_WidgetCache **)clientData;
    if (cachePair == NULL || cachePair[0] == NULL || cachePair[0]->gtkStyle == NULL) {
        GtkUnavailable(interp);
        return NULL;
    }
    return cachePair[0]->gtkStyle;
}

/* The colour array of the style for each group of five colour keys. */
static GdkColor *StyleColourArray(GtkStyle *style, int group) {
    GdkColor *const arrays[] = {style->fg,    style->bg,  style->base, style->text,
                                style->light, style->mid, style->dark, style->text_aa};
    return arrays[group];
}

/*
 * The text of a colour key ("bg(NORMAL)") or of a named colour of the
 * style, allocated by GDK; null when it is neither.  The state order within
 * a group of keys is not GtkStateType's, so each key maps to its slot here.
 */
static gchar *ColourText(GtkStyle *style, Tcl_Obj *colour) {
    static const GtkStateType keyStates[LUMOVEX_COLOUR_STATES] = {
        GTK_STATE_NORMAL, GTK_STATE_PRELIGHT, GTK_STATE_ACTIVE, GTK_STATE_SELECTED,
        GTK_STATE_INSENSITIVE};
    int group, state;
    if (LumoVex_ParseColourKey(colour, &group, &state)) {
        return gdk_color_to_string(&StyleColourArray(style, group)[keyStates[state]]);
    }
    GdkColor named;
    if (gtk_style_lookup_color(style, Tcl_GetString(colour), &named)) {
        return gdk_color_to_string(&named);
    }
    return NULL;
}

/*
 * The style GTK gives a label inside one of the widgets named in
 * `containers`, as the theme's resource rules pick it for that place:
 * themes give button labels colours of their own with rules such as
 * widget_class "*<GtkButton>*" (Adwaita-dark's black insensitive text,
 * readable on its white emboss).  A place no rule matches has GTK's
 * default style.  Null, with the error set, for another name.
 */
static GtkStyle *LabelStyleIn(Tcl_Interp *interp, Tcl_Obj *container) {
    static const char *const containers[] = {"GtkButton", "GtkCheckButton", "GtkRadioButton",
                                             "GtkToolButton", "GtkNotebook", "GtkTreeView",
                                             NULL};
    static const char *const paths[] = {
        "GtkWindow.GtkFixed.GtkButton.GtkLabel",
        "GtkWindow.GtkFixed.GtkCheckButton.GtkLabel",
        "GtkWindow.GtkFixed.GtkRadioButton.GtkLabel",
        "GtkWindow.GtkFixed.GtkToolbar.GtkToolButton.GtkButton.GtkLabel",
        "GtkWindow.GtkFixed.GtkNotebook.GtkLabel",
        /* the title inside a column's header button */
        "GtkWindow.GtkFixed.GtkTreeView.GtkButton.GtkHBox.GtkAlignment.GtkLabel",
    };
    int index;
    if (GetKeyword(interp, container, containers, "widget", "WIDGET", &index) != TCL_OK) {
        return NULL;
    }
    GtkSettings *settings = DefaultSettings();
    if (settings == NULL) {
        GtkUnavailable(interp);
        return NULL;
    }
    /* A "<GtkButton>" rule matches a path's class by its type, which GTK
     * knows only once the class has been made; made classes stay. */
    static bool classesMade = false;
    if (!classesMade) {
        const GType pathTypes[] = {gtk_window_get_type(), gtk_fixed_get_type(),
                                   gtk_check_button_get_type(), gtk_radio_button_get_type(),
                                   gtk_toolbar_get_type(), gtk_tool_button_get_type(),
                                   gtk_notebook_get_type(), gtk_label_get_type(),
                                   gtk_tree_view_get_type(), gtk_alignment_get_type(),
                                   gtk_hbox_get_type()};
        for (GType type : pathTypes) {
            g_type_class_unref(g_type_class_ref(type));
        }
        classesMade = true;
    }
    /* Widget names default to class names, so one path serves both. */
    GtkStyle *style = gtk_rc_get_style_by_paths(settings, paths[index], paths[index], GTK_TYPE_LABEL);
    return style ? style : gtk_widget_get_default_style();
}

/* The style the colour commands read: the hidden window's, or with a
 * widget argument that of a label inside such a widget. */
static GtkStyle *StyleForColours(Tcl_Interp *interp, ClientData clientData, int objc,
                                 Tcl_Obj *const objv[], int widgetArg) {
    GtkStyle *style = StyleOfPair(interp, clientData);
    if (style != NULL && objc > widgetArg) {
        style = LabelStyleIn(interp, objv[widgetArg]);
    }
    return style;
}

int Lumovex_ThemeColour(ClientData clientData, Tcl_Interp *interp, int objc,
                        Tcl_Obj *const objv[]) {
    if (objc != 2 && objc != 3) {
        if (StyleOfPair(interp, clientData) == NULL) {
            return TCL_ERROR;
        }
        return WrongArgs(interp, objv, "colour ?widget?");
    }
    GtkStyle *style = StyleForColours(interp, clientData, objc, objv, 2);
    if (style == NULL) {
        return TCL_ERROR;
    }
    gchar *text = ColourText(style, objv[1]);
    if (text == NULL) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("unknown colour \"%s\": must be a key such as"
                                               " bg(NORMAL) or a colour the GTK theme defines",
                                               Tcl_GetString(objv[1])));
        LumoVex_SetValueErrorCode(interp, "LOOKUP", "COLOUR", objv[1]);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
    g_free(text);
    return TCL_OK;
}

/*
 * Whether insensitive text is embossed as Ttk's -embossed draws it: GTK's
 * own draw_layout paints it twice, in white one pixel down and right and
 * then in the state's colour.  Engines with a draw_layout of their own do
 * as they please (Crux, Mist and HighContrast draw it plain, Clearlooks
 * and Murrine emboss in a shade of their own); they answer no.
 */
int Lumovex_TextEmbossed(ClientData clientData, Tcl_Interp *interp, int objc,
                         Tcl_Obj *const objv[]) {
    if (objc > 2) {
        return WrongArgs(interp, objv, "?widget?");
    }
    GtkStyle *style = StyleForColours(interp, clientData, objc, objv, 1);
    if (style == NULL) {
        return TCL_ERROR;
    }
    GtkStyleClass *own = (GtkStyleClass *)g_type_class_peek(GTK_TYPE_STYLE);
    Tcl_SetObjResult(interp, Tcl_NewBooleanObj(GTK_STYLE_GET_CLASS(style)->draw_layout ==
                                               own->draw_layout));
    return TCL_OK;
}

/*
 * GTK+ 2 keeps a style's named colours in its private instance data, whose
 * first member is the list of colour hash tables (name to GdkColor) that
 * gtk_style_lookup_color searches; there is no public way to list them.
 */
typedef struct StylePrivateHead {
    GSList *colorHashes;
} StylePrivateHead;

int Lumovex_ColourKeys(ClientData clientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    GtkStyle *style = StyleOfPair(interp, clientData);
    if (style == NULL) {
        return TCL_ERROR;
    }
    StylePrivateHead *head =
        (StylePrivateHead *)g_type_instance_get_private((GTypeInstance *)style, GTK_TYPE_STYLE);
    Tcl_Obj *names = Tcl_NewListObj(0, NULL);
    for (GSList *table = head ? head->colorHashes : NULL; table; table = table->next) {
        GList *keys = g_hash_table_get_keys((GHashTable *)table->data);
        for (GList *key = keys; key; key = key->next) {
            Tcl_ListObjAppendElement(NULL, names, Tcl_NewStringObj((const char *)key->data, -1));
        }
        g_list_free(keys);  /* the key strings belong to the table */
    }
    Tcl_SetObjResult(interp, names);
    return TCL_OK;
}

/*
 * The hidden GtkFrame's thickness, "x y": GtkFrame keeps its child that far
 * in from its sides and bottom, which a Ttk label frame takes as padding.
 */
int Lumovex_FrameThickness(ClientData clientData, Tcl_Interp *interp, int objc,
                           Tcl_Obj *const objv[]) {
    if (objc != 1) {
        return WrongArgs(interp, objv, "");
    }
    LumoVex_WidgetCache **cachePair = (LumoVex_WidgetCache **)clientData;
    if (cachePair == NULL || cachePair[0] == NULL) {
        return GtkUnavailable(interp);
    }
    GtkWidget *frame = LumoVex_SizingWidget(cachePair[0], LumoVex_GetFrame);
    if (frame == NULL || frame->style == NULL) {
        return TCL_OK;
    }
    Tcl_Obj *thickness = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, thickness, Tcl_NewIntObj(frame->style->xthickness));
    Tcl_ListObjAppendElement(NULL, thickness, Tcl_NewIntObj(frame->style->ythickness));
    Tcl_SetObjResult(interp, thickness);
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * Resource files and library control.
 * --------------------------------------------------------------------- */

/*
 * GTK takes and gives file names as the bytes the file system has, in the
 * system encoding; Tcl's strings are UTF-8.  In a UTF-8 locale the two
 * agree, elsewhere (ja_JP.EUC-JP) a non-ASCII name GTK is given unconverted
 * names no file.  Tcl's system encoding is the one its own file commands use.
 */
static Tcl_Obj *PathFromSystem(const char *native) {
    Tcl_DString utf;
    Tcl_ExternalToUtfDString(NULL, native, -1, &utf);
    Tcl_Obj *path = Tcl_NewStringObj(Tcl_DStringValue(&utf), Tcl_DStringLength(&utf));
    Tcl_DStringFree(&utf);
    return path;
}

/*
 * GTK 2.24 keeps its default resource files in an array that starts with
 * room for ten pointers and grows by ten only when a name lands in the
 * last slot, but it writes the terminating null after every name added:
 * the tenth name puts that null one past the end of the heap block, and
 * later reads of the list (gtk_rc_reparse_all_for_settings) run over it.
 * gtk_rc_set_default_files empties the array first, so whatever GTK
 * itself put there at start-up does not count; nine names are always safe.
 */
enum { MAX_DEFAULT_FILES = 9 };

static int TooManyFiles(Tcl_Interp *interp, int count) {
    Tcl_SetObjResult(interp, Tcl_ObjPrintf("too many resource files: GTK 2 holds at most %d,"
                                           " got %d", MAX_DEFAULT_FILES, count));
    LumoVex_SetValueErrorCode(interp, "LIMIT", "FILES", Tcl_NewIntObj(count));
    return TCL_ERROR;
}

/* A C string cannot hold a null: GTK would read a shorter name, another
 * file. */
static int NulInFileName(Tcl_Interp *interp, Tcl_Obj *name) {
    StaticError(interp, "a resource file name contains a null character");
    LumoVex_SetValueErrorCode(interp, "VALUE", "FILENAME", name);
    return TCL_ERROR;
}

/* The list of paths as a null-terminated array of system-encoded copies,
 * freed with g_strfreev; null with the error left in the interpreter when
 * `list` is no list, too long for GTK, or holds a name GTK cannot take. */
static gchar **PathsToSystem(Tcl_Interp *interp, Tcl_Obj *list) {
    Tcl_Size count;
    Tcl_Obj **elements;
    if (Tcl_ListObjGetElements(interp, list, &count, &elements) != TCL_OK) {
        LumoVex_SetValueErrorCode(interp, "VALUE", "LIST", list);
        return NULL;
    }
    if (count > MAX_DEFAULT_FILES) {
        TooManyFiles(interp, count);
        return NULL;
    }
    gchar **files = (gchar **)g_malloc0((count + 1) * sizeof(gchar *));
    for (Tcl_Size i = 0; i < count; i++) {
        Tcl_Size length;
        const char *utf = Tcl_GetStringFromObj(elements[i], &length);
        Tcl_DString native;
        Tcl_UtfToExternalDString(NULL, utf, length, &native);
        if (memchr(Tcl_DStringValue(&native), '\0', Tcl_DStringLength(&native)) != NULL) {
            Tcl_DStringFree(&native);
            g_strfreev(files);
            NulInFileName(interp, elements[i]);
            return NULL;
        }
        files[i] = g_strndup(Tcl_DStringValue(&native), Tcl_DStringLength(&native));
        Tcl_DStringFree(&native);
    }
    return files;
}

int Lumovex_GtkDirectory(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const categories[] = {"theme", "default_files", NULL};
    enum { THEME, DEFAULT_FILES };
    int index;
    if (objc < 2 || objc > 3) {
        return WrongArgs(interp, objv, "category ?value?");
    }
    if (GetKeyword(interp, objv[1], categories, "category", "CATEGORY", &index) != TCL_OK) {
        return TCL_ERROR;
    }
    if (index == THEME) {
        gchar *dir = gtk_rc_get_theme_dir();
        if (dir) {
            Tcl_SetObjResult(interp, PathFromSystem(dir));
            g_free(dir);
        }
        return TCL_OK;
    }
    if (objc == 3) {
        gchar **files = PathsToSystem(interp, objv[2]);
        if (files == NULL) {
            return TCL_ERROR;
        }
        gtk_rc_set_default_files(files);  /* GTK copies the strings */
        g_strfreev(files);
        return TCL_OK;
    }
    gchar **files = gtk_rc_get_default_files();
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    for (int i = 0; files && files[i]; i++) {
        Tcl_ListObjAppendElement(NULL, list, PathFromSystem(files[i]));
    }
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

int Lumovex_gtk_method(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const methods[] = {"gtk_rc_reparse_all_for_settings",
                                          "gtk_rc_reset_styles", NULL};
    enum { REPARSE_ALL, RESET_STYLES };
    int index;
    if (objc != 2) {
        return WrongArgs(interp, objv, "method");
    }
    if (GetKeyword(interp, objv[1], methods, "method", "METHOD", &index) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkSettings *settings = LumoVex_GtkInitialised() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        return TCL_OK;
    }
    if (index == REPARSE_ALL) {
        gtk_rc_reparse_all_for_settings(settings, TRUE);
    } else {
        gtk_rc_reset_styles(settings);
    }
    return TCL_OK;
}

int Lumovex_InitialiseLibrary(ClientData, Tcl_Interp *interp, int objc,
                              Tcl_Obj *const objv[]) {
    static const char *const keywords[] = {"required", "gdk", "gdk_pixbuf", "gdk_pixbuf_xlib",
                                           "glib", "gobject", "gtk", NULL};
    enum { REQUIRED };
    int index;
    if (objc < 2 || objc > 3) {
        return WrongArgs(interp, objv, "required|library ?filename?");
    }
    if (GetKeyword(interp, objv[1], keywords, "keyword", "KEYWORD", &index) != TCL_OK) {
        return TCL_ERROR;
    }
    if (index == REQUIRED) {
        Tcl_SetObjResult(interp, Tcl_NewBooleanObj(0));
    }
    return TCL_OK;
}

int Lumovex_SetStyle(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        return WrongArgs(interp, objv, "style");
    }
    return TCL_OK;
}

/* Created in this order, each with the interpreter's cache pair as client
 * data; the name of the last row is null. */
static const LumoVex_BackendCommand commands[] = {
    {"ttk::theme::lumovex::gtkEnum", Lumovex_GtkEnum},
    {"ttk::theme::lumovex::settingsProperty", Lumovex_SettingsProperty},
    {"ttk::theme::lumovex::widgetStyleProperty", Lumovex_WidgetStyleProperty},
    {"ttk::theme::lumovex::widgetProperty", Lumovex_WidgetProperty},
    {"ttk::theme::lumovex::currentThemeName", Lumovex_ThemeName},
    {"ttk::theme::lumovex::gtkDirectory", Lumovex_GtkDirectory},
    {"ttk::theme::lumovex::setStyle", Lumovex_SetStyle},
    {"ttk::theme::lumovex::gtk_method", Lumovex_gtk_method},
    {"ttk::theme::lumovex::currentThemeColour", Lumovex_ThemeColour},
    {"ttk::theme::lumovex::currentThemeColourKeys", Lumovex_ColourKeys},
    {"ttk::theme::lumovex::priv::textEmbossed", Lumovex_TextEmbossed},
    {"ttk::theme::lumovex::priv::frameThickness", Lumovex_FrameThickness},
    {"ttk::theme::lumovex::priv::bgImageColour", Lumovex_BgImageColour},
    {NULL, NULL},
};

const LumoVex_BackendCommand *LumoVex_BackendCommands(void) {
    return commands;
}
