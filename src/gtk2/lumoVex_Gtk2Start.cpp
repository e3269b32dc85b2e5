/*
 * lumoVex_Gtk2Start.cpp --
 *   The GTK 2 back end's part of a load: GTK's claim for this thread, the
 *   check of Tk's screen, the start of GTK and its hidden widgets, and
 *   GTK's shutdown when the last interpreter's count reaches zero.
 */
#include "lumoVex_GtkApp.h"
#include "lumoVex_WithoutGtk.h"
#include "lumoVex_X11.h"
#include "../lumoVex_Seam.h"

int LumoVex_Init_Diagnose(Tcl_Interp *interp);  /* lumoVex_Diagnose.cpp */

int LumoVex_BackendClaim(Tcl_Interp *interp) {
    return LumoVex_ClaimGtk(interp);
}

int LumoVex_BackendCheckScreen(Tcl_Interp *interp) {
    return LumoVex_X11CheckTkScreen(interp, Tk_MainWindow(interp));
}

void LumoVex_BackendDropUnusedClaim(Tcl_Interp *interp) {
    LumoVex_DropUnusedClaim(interp);
}

LumoVex_WidgetCache **LumoVex_BackendStart(Tcl_Interp *interp) {
    return LumoVex_CreateGtkApp(interp);
}

void LumoVex_BackendNoteElements(Tcl_Interp *interp, Ttk_Theme theme) {
    LumoVex_NoteGtkElements(interp, theme);
}

void LumoVex_BackendCreateDiagnose(Tcl_Interp *interp) {
    LumoVex_Init_Diagnose(interp);
}

void LumoVex_BackendShutdown(void) {
    LumoVex_DestroyGtkApp();
}

/* Sets ttk::theme::lumovex::theme to GTK's theme name, passed as one list
 * element so that no character in it is read as Tcl syntax. */
int LumoVex_BackendPublishThemeName(Tcl_Interp *interp) {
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
