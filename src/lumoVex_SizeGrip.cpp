/*
 * lumoVex_SizeGrip.cpp --
 *   The size grip: GTK's resize grip for a window's bottom-right corner,
 *   one look for every Ttk state; and the size grip layout.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Metrics.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_Widgets.h"

/* 18 pixels square once GTK is up, inside the status bar's thickness at
 * the right and bottom. */
static void GripSize(const LumoVex_Sizing &s, int *widthPtr, int *heightPtr,
                     Ttk_Padding *paddingPtr) {
    if (!LumoVex_GtkInitialised()) {
        return;
    }
    *widthPtr = 18;
    *heightPtr = 18;
    if (s.widget == NULL) {
        return;
    }
    *paddingPtr = LumoVex_MetricPadding(0, 0, s.widget->style->xthickness,
                                        s.widget->style->ythickness);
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

static const LumoVex_ElementRow sizeGripRows[] = {
    {"sizegrip", NULL, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetStatusBar, PaintGrip, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL, NULL, NULL},
     GripSize, LUMOVEX_SIZE_WITHOUT_GTK},
    LUMOVEX_END_OF_TABLE
};

TTK_BEGIN_LAYOUT(SizegripLayout)
    TTK_NODE("Sizegrip.sizegrip", TTK_PACK_BOTTOM | TTK_STICK_S | TTK_STICK_E)
TTK_END_LAYOUT

int LumoVex_Init_SizeGrip(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                          Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TSizegrip", SizegripLayout);
    return LumoVex_RegisterElementTable(interp, theme, cachePair, sizeGripRows);
}
