/*
 * lumoVex_Paned.cpp --
 *   The grip on the sashes of paned windows, once per orientation, painted
 *   as the handle of the cache's hidden GtkHPaned or GtkVPaned; and the two
 *   sash layouts.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Metrics.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_PartStates.h"
#include "gtk2/lumoVex_Widgets.h"

/* "handle-size" across the sash. */
static void GripSize(const LumoVex_Sizing &s, int *widthPtr, int *heightPtr,
                     Ttk_Padding *paddingPtr) {
    gint handleSize = 5;
    gtk_widget_style_get(s.widget, "handle-size", &handleSize, NULL);
    if (s.cache->orientation == TTK_ORIENT_HORIZONTAL) {
        *widthPtr = LumoVex_Metric(handleSize);
    } else {
        *heightPtr = LumoVex_Metric(handleSize);
    }
    *paddingPtr = Ttk_UniformPadding(0);
}

/* GTK paints a paned's handle with the handle's own orientation, across the
 * paned's: a GtkHPaned's handle is a vertical bar painted as
 * GTK_ORIENTATION_VERTICAL, a GtkVPaned's a horizontal one. */
static GtkOrientation HandleOrientation(const LumoVex_WidgetCache *cache) {
    return cache->gtkOrientation == GTK_ORIENTATION_HORIZONTAL ? GTK_ORIENTATION_VERTICAL
                                                               : GTK_ORIENTATION_HORIZONTAL;
}

/* The grip fills its box with the background of its own state (prelit
 * under the pointer), not with the frame's normal fill
 * (NOTE-FRESH-PIXMAP). */
static void PaintGrip(LumoVex_Paint &p) {
    LumoVex_FillBackground(p, p.gtkState);
    gtk_paint_handle(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL,
                     p.widget, "paned", 0, 0, p.width, p.height, HandleOrientation(p.cache));
}

#define GRIP_LOOK {LumoVex_GetPaned, PaintGrip, LumoVex_DescribeNothing, 0, LumoVex_SashStates, NULL}

/* Ttk lays out a horizontal paned window's sashes with "Vertical.Sash"
 * and its "vgrip" (a vertical bar), a vertical one's with
 * "Horizontal.Sash" and "hgrip": a vertical grip is a GtkHPaned's handle,
 * a horizontal grip a GtkVPaned's. */
static const LumoVex_ElementRow panedRows[] = {
    {"hgrip", NULL, LUMOVEX_CACHE_SECOND, GRIP_LOOK, GripSize, 0},
    {"vgrip", NULL, LUMOVEX_CACHE_FIRST, GRIP_LOOK, GripSize, 0},
    LUMOVEX_END_OF_TABLE
};
#undef GRIP_LOOK

TTK_BEGIN_LAYOUT(HorizontalSashLayout)
    TTK_GROUP("Sash.hsash", TTK_FILL_BOTH,
        TTK_NODE("Sash.hgrip", TTK_FILL_BOTH))
TTK_END_LAYOUT

TTK_BEGIN_LAYOUT(VerticalSashLayout)
    TTK_GROUP("Sash.vsash", TTK_FILL_BOTH,
        TTK_NODE("Sash.vgrip", TTK_FILL_BOTH))
TTK_END_LAYOUT

int LumoVex_Init_Paned(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "Horizontal.Sash", HorizontalSashLayout);
    Ttk_RegisterLayout(theme, "Vertical.Sash", VerticalSashLayout);
    return LumoVex_RegisterElementTable(interp, theme, cachePair, panedRows);
}
