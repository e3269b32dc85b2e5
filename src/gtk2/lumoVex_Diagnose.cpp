/*
 * lumoVex_Diagnose.cpp --
 *   Two questions the script library asks when it explains why GTK may be
 *   drawing its plain default look instead of the desktop's theme: where
 *   GTK would load a theme engine from, and whether GTK's resource files
 *   give the common widgets any style at all.
 */
#include "lumoVex_GtkApp.h"

/* The engine's module file as GTK would load it, or an empty result.
 * GTK only warns on stderr when a gtkrc names an engine it cannot find,
 * and then paints that style with its default engine.  The lookup is
 * GTK's own (GTK_PATH, then GTK's engine directories, "libNAME.so"); it
 * loads nothing.  GTK hands an absolute name back unchecked, so the file
 * must also exist. */
static int EngineModule(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "engine");
        return TCL_ERROR;
    }
    Tcl_Size length;
    const char *utf = Tcl_GetStringFromObj(objv[1], &length);
    if (length == 0) {
        return TCL_OK;
    }
    Tcl_DString native;
    Tcl_UtfToExternalDString(NULL, utf, length, &native);
    gchar *file = gtk_rc_find_module_in_path(Tcl_DStringValue(&native));
    Tcl_DStringFree(&native);
    if (file && g_file_test(file, G_FILE_TEST_IS_REGULAR)) {
        Tcl_DString path;
        Tcl_ExternalToUtfDString(NULL, file, -1, &path);
        Tcl_DStringResult(interp, &path);
    }
    g_free(file);
    return TCL_OK;
}

/* 1 when a style from GTK's resource files applies to a window or a
 * button, 0 when GTK draws both with its built-in default style.  A
 * missing theme leaves no style behind, but a resource file of its own
 * (GTK2_RC_FILES, ~/.gtkrc-2.0) may still style the widgets.  Entries are
 * no witness: GTK's own built-in resources give them a style. */
static int ResourceStyled(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        Tcl_WrongNumArgs(interp, 1, objv, NULL);
        return TCL_ERROR;
    }
    GtkSettings *settings = LumoVex_GtkInitialised() ? gtk_settings_get_default() : NULL;
    if (settings == NULL) {
        Tcl_SetResult(interp, const_cast<char *>("GTK is not running"), TCL_STATIC);
        return TCL_ERROR;
    }
    static const struct {
        const char *path;
        GType (*type)(void);
    } common[] = {
        {"GtkWindow", gtk_window_get_type},
        {"GtkWindow.GtkButton", gtk_button_get_type},
    };
    int styled = 0;
    for (const auto &widget : common) {
        /* Widgets are named after their classes unless an application
         * names them, so one path serves "widget" and "widget_class"
         * rules; the type serves "class" rules, through its parents. */
        if (gtk_rc_get_style_by_paths(settings, widget.path, widget.path, widget.type()) != NULL) {
            styled = 1;
            break;
        }
    }
    Tcl_SetObjResult(interp, Tcl_NewBooleanObj(styled));
    return TCL_OK;
}

int LumoVex_Init_Diagnose(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "ttk::theme::lumovex::priv::engineModule", EngineModule,
                         NULL, NULL);
    Tcl_CreateObjCommand(interp, "ttk::theme::lumovex::priv::resourceStyled", ResourceStyled,
                         NULL, NULL);
    return TCL_OK;
}
