/*
 * lumoVex_SizeGrip.cpp --
 *   The size grip: GTK's resize grip for a window's bottom-right corner,
 *   one look for every Ttk state; and the size grip layout.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Frame.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_Widgets.h"

typedef struct {
} SizeGripElement;

static Ttk_ElementOptionSpec SizeGripElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

static void SizeGripElementGeometry(void *clientData, void *, Tk_Window, int *widthPtr,
                                    int *heightPtr, Ttk_Padding *paddingPtr) {
    if (!LumoVex_GtkInitialised()) {
        return;
    }
    GtkWidget *statusBar = LumoVex_GetStatusBar((LumoVex_WidgetCache *)clientData);
    *widthPtr = 18;
    *heightPtr = 18;
    if (statusBar == NULL) {
        return;
    }
    *paddingPtr = LumoVex_MetricPadding(0, 0, statusBar->style->xthickness,
                                        statusBar->style->ythickness);
}

/*
 * GTK 2's resize grip is the status bar's: GtkStatusbar paints it with its
 * own style and the "statusbar" detail, short of the bar's frame by the
 * style's thickness at the right and bottom (the padding the size asks
 * for), over the window's background (NOTE-FRESH-PIXMAP).
 */
static void PaintGrip(LumoVex_Paint &p) {
    GtkStyle *style = LumoVex_WidgetStyle(p);
    int width = p.width - style->xthickness, height = p.height - style->ythickness;
    if (width > 0 && height > 0) {
        gtk_paint_resize_grip(style, p.pixmap, GTK_STATE_NORMAL, NULL, p.widget, "statusbar",
                              GDK_WINDOW_EDGE_SOUTH_EAST, 0, 0, width, height);
    }
}

static const LumoVex_ElementLook GripLook = {
    LumoVex_GetStatusBar, PaintGrip, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL, 0
};

static void SizeGripElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, GripLook);
}

static Ttk_ElementSpec SizeGripElementSpec = {
    TK_STYLE_VERSION_2, sizeof(SizeGripElement), SizeGripElementOptions,
    SizeGripElementGeometry, SizeGripElementDraw
};

TTK_BEGIN_LAYOUT(SizegripLayout)
    TTK_NODE("Sizegrip.sizegrip", TTK_PACK_BOTTOM | TTK_STICK_S | TTK_STICK_E)
TTK_END_LAYOUT

int LumoVex_Init_SizeGrip(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "sizegrip", &SizeGripElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TSizegrip", SizegripLayout);
    return TCL_OK;
}
