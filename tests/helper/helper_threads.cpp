/*
 * helper_threads.cpp -- what GTK keeps per thread, for the thread tests.
 */
#include "helper.h"

#include <atomic>
#include <pango/pangocairo.h>

/* Whether the font map last watched has been finalized (by any thread). */
static std::atomic<int> watchedMapGone{0};

static void FontMapGone(gpointer, GObject *) {
    watchedMapGone.store(1);
}

/* lumovextest::watch_font_map: watches the calling thread's default Pango
 * font map, the one GTK's widgets in this thread use; call it only while
 * the thread owns GTK. */
static int WatchFontMapCmd(ClientData, Tcl_Interp *, int, Tcl_Obj *const[]) {
    watchedMapGone.store(0);
    g_object_weak_ref(G_OBJECT(pango_cairo_font_map_get_default()), FontMapGone, NULL);
    return TCL_OK;
}

/* lumovextest::font_map_gone: 1 once the watched font map is finalized. */
static int FontMapGoneCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_SetObjResult(interp, Tcl_NewIntObj(watchedMapGone.load()));
    return TCL_OK;
}

void Helper_InitThreads(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::watch_font_map", WatchFontMapCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::font_map_gone", FontMapGoneCmd, NULL, NULL);
}
