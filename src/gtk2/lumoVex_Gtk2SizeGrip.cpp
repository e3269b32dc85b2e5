/*
 * lumoVex_Gtk2SizeGrip.cpp --
 *   The size grip in GTK 2: the status bar's resize grip for a window's
 *   bottom-right corner, one look for every state.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_Widgets.h"

/* 18 pixels square once GTK is up, inside the status bar's thickness at
 * the right and bottom. */
static void GripSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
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

const LumoVex_Gtk2PartRow LumoVex_Gtk2SizeGripParts[] = {
    {LumoVex_Part::SizeGrip,
     {LumoVex_GetStatusBar, PaintGrip, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL, NULL, NULL},
     GripSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    LUMOVEX_GTK2_END_OF_PARTS
};
