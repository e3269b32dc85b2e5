/*
 * lumoVex_Background.cpp --
 *   The "background" element: the GTK theme's default background for the
 *   normal state.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Frame.h"
#include "lumoVex_Painters.h"
#include "lumoVex_Widgets.h"

typedef struct {
} BackgroundElement;

static Ttk_ElementOptionSpec BackgroundElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static void BackgroundElementGeometry(void *, void *, Tk_Window, int *, int *, Ttk_Padding *) {
}

/* The whole paint is the fill (NOTE-FRESH-PIXMAP); no widget. */
static const LumoVex_ElementLook BackgroundLook = {
    NULL, LumoVex_PaintNormalBackground, LumoVex_DescribeNothing, 0, 0
};

static void BackgroundElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                  Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, BackgroundLook);
}

static Ttk_ElementSpec LumoVex_BackgroundElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(BackgroundElement),
    BackgroundElementOptions,
    BackgroundElementGeometry,
    BackgroundElementDraw
};

int LumoVex_Init_Background(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "background", &LumoVex_BackgroundElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    return TCL_OK;
}
