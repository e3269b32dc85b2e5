/*
 * lumoVex_Init.cpp --
 *   The package entry point, its start-up sequence and counted shutdown,
 *   and the procedures of the ttk::theme::lumovex commands.
 */
#include "lumoVex_Init.h"
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

#include <ttkDecls.h>

static int LumoVex_GtkAppCreated = 0;

static const char initScript[] =
    "namespace eval lumovex { };"
    "namespace eval ttk::theme::lumovex { variable version 0.2 };"
    "tcl_findLibrary lumovex $ttk::theme::lumovex::version $ttk::theme::lumovex::version "
    "lumovex.tcl LUMOVEX_LIBRARY lumovex::library;";

static LumoVex_ModuleInit *const moduleInits[] = {
    LumoVex_Init_Background,
    LumoVex_Init_Scrollbar,
    LumoVex_Init_Scale,
    LumoVex_Init_Progress,
    LumoVex_Init_SizeGrip,
    LumoVex_Init_Paned,
    LumoVex_Init_Notebook,
    LumoVex_Init_Combobox,
};

struct CommandEntry {
    const char *name;
    Tcl_ObjCmdProc *proc;
};

static const CommandEntry commands[] = {
    {"ttk::theme::lumovex::gtkDirectory", Lumovex_GtkDirectory},
    {"ttk::theme::lumovex::setStyle", Lumovex_SetStyle},
    {"ttk::theme::lumovex::gtk_method", Lumovex_gtk_method},
};

/* Sets ttk::theme::lumovex::theme to GTK's theme name, passed as one list
 * element so that no character in it is read as Tcl syntax. */
static int PublishThemeName(Tcl_Interp *interp) {
    gchar *name = NULL;
    GtkSettings *settings = LumoVex_GtkInitialised() ? gtk_settings_get_default() : NULL;
    if (settings) {
        g_object_get(settings, "gtk-theme-name", &name, NULL);
    }
    Tcl_DString script;
    Tcl_DStringInit(&script);
    Tcl_DStringAppend(&script, "namespace eval ttk::theme::lumovex { variable theme ", -1);
    Tcl_DStringAppendElement(&script, name ? name : "");
    Tcl_DStringAppend(&script, " }", -1);
    g_free(name);
    int code = Tcl_Eval(interp, Tcl_DStringValue(&script));
    Tcl_DStringFree(&script);
    return code;
}

LUMOVEX_EXPORT int Lumovex_Init(Tcl_Interp *interp) {
    if (Tcl_InitStubs(interp, "8.5", 0) == NULL) {
        return TCL_ERROR;
    }
    if (Tk_InitStubs(interp, "8.5", 0) == NULL) {
        return TCL_ERROR;
    }
    if (TtkInitializeStubs(interp, "8.5", 0, 31) == NULL) {
        return TCL_ERROR;
    }
    if (Tk_MainWindow(interp) == NULL) {
        return TCL_ERROR;
    }
    Ttk_Theme theme = Ttk_CreateTheme(interp, "lumovex", NULL);
    if (theme == NULL) {
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(interp, "ttk::theme::lumovex::initialiseLibrary",
                         Lumovex_InitialiseLibrary, NULL, NULL);
    if (Tcl_Eval(interp, initScript) != TCL_OK) {
        return TCL_ERROR;
    }

    LumoVex_WidgetCache **cachePair = LumoVex_CreateGtkApp(interp);
    LumoVex_GtkAppCreated++;

    for (LumoVex_ModuleInit *init : moduleInits) {
        init(interp, cachePair, theme);
    }
    Tcl_CreateExitHandler(LumoVex_ExitProc, NULL);
    for (const CommandEntry &command : commands) {
        Tcl_CreateObjCommand(interp, command.name, command.proc, cachePair, NULL);
    }

    if (PublishThemeName(interp) != TCL_OK) {
        return TCL_ERROR;
    }
    if (Tcl_Eval(interp, "ttk::theme::lumovex::init") != TCL_OK) {
        return TCL_ERROR;
    }
    Tcl_PkgProvide(interp, "ttk::theme::lumovex", "0.2");
    Tcl_PkgProvide(interp, "lumovex", "0.2");
    return TCL_OK;
}

static void CountDown(void) {
    if (LumoVex_GtkAppCreated < 0) {
        return;
    }
    if (--LumoVex_GtkAppCreated == 0) {
        LumoVex_DestroyGtkApp();
    }
}

LUMOVEX_EXPORT int LumoVex_Finish(Tcl_Interp *) {
    CountDown();
    return TCL_OK;
}

void LumoVex_ExitProc(ClientData) {
    CountDown();
}

/* ---------------------------------------------------------------------
 * Resource files and library control.
 * --------------------------------------------------------------------- */

int Lumovex_GtkDirectory(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const Methods[] = {"theme", "default_files", NULL};
    enum { THEME, DEFAULT_FILES };
    int index;
    if (objc < 2 || objc > 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "category ?value?");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], Methods, "method", 0, &index) != TCL_OK) {
        return TCL_ERROR;
    }
    if (index == THEME) {
        gchar *dir = gtk_rc_get_theme_dir();
        if (dir) {
            Tcl_SetObjResult(interp, Tcl_NewStringObj(dir, -1));
            g_free(dir);
        }
        return TCL_OK;
    }
    if (objc == 3) {
        int count;
        Tcl_Obj **elements;
        if (Tcl_ListObjGetElements(interp, objv[2], &count, &elements) != TCL_OK) {
            return TCL_ERROR;
        }
        gchar **files = (gchar **)g_malloc0((count + 1) * sizeof(gchar *));
        for (int i = 0; i < count; i++) {
            Tcl_IncrRefCount(elements[i]);
            files[i] = Tcl_GetString(elements[i]);
        }
        gtk_rc_set_default_files(files);
        for (int i = 0; i < count; i++) {
            Tcl_DecrRefCount(elements[i]);
        }
        g_free(files);
        return TCL_OK;
    }
    gchar **files = gtk_rc_get_default_files();
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    for (int i = 0; files && files[i]; i++) {
        Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(files[i], -1));
    }
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

int Lumovex_gtk_method(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const Methods[] = {"gtk_rc_reparse_all_for_settings",
                                          "gtk_rc_reset_styles", NULL};
    enum { REPARSE_ALL, RESET_STYLES };
    int index;
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "method");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], Methods, "method", 0, &index) != TCL_OK) {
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
    static const char *const Methods[] = {"required", "gdk", "gdk_pixbuf", "gdk_pixbuf_xlib",
                                          "glib", "gobject", "gtk", NULL};
    enum { REQUIRED };
    int index;
    if (objc < 2 || objc > 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "required|library ?filename?");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], Methods, "method", 0, &index) != TCL_OK) {
        return TCL_ERROR;
    }
    if (index == REQUIRED) {
        Tcl_SetObjResult(interp, Tcl_NewBooleanObj(0));
    }
    return TCL_OK;
}

int Lumovex_SetStyle(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "style");
        return TCL_ERROR;
    }
    return TCL_OK;
}
