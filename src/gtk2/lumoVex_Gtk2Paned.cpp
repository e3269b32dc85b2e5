/*
 * lumoVex_Gtk2Paned.cpp --
 *   A paned window's sash grip in GTK 2: the handle of the cache's hidden
 *   GtkHPaned or GtkVPaned, sized by its "handle-size".
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* "handle-size" across the sash. */
static void GripSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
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

/* Columns: part; look: getter, paint step, describe step, preamble, state
 * table, part data; size step, flags. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2PanedParts[] = {
    {LumoVex_Part::PanedSeparator,
     {LumoVex_GetPaned, PaintGrip, LumoVex_DescribeNothing, 0, LumoVex_SashStates, NULL}, GripSize,
     0},
    LUMOVEX_GTK2_END_OF_PARTS
};
