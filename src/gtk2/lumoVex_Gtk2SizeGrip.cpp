/*
 * lumoVex_Gtk2SizeGrip.cpp --
 *   The size grip in GTK 2: the status bar's resize grip for a window's
 *   bottom-right corner, one look for every state.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_Widgets.h"

#include <algorithm>

/*
 * GtkStatusbar keeps an 18-pixel square in its corner for the grip and
 * paints the grip short of its frame by the style's thickness at the right
 * and bottom, where the frame's shadow shows.  A Ttk size grip has no
 * frame round it, so it is the painted part alone: 18 less the thickness
 * each way (18 square before the hidden status bar exists), and the grip
 * fills its box, over the window's background (NOTE-FRESH-PIXMAP).
 */
enum { GRIP_ROOM = 18 };

static void GripSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr, Ttk_Padding *) {
    if (!LumoVex_GtkInitialised()) {
        return;
    }
    *widthPtr = GRIP_ROOM;
    *heightPtr = GRIP_ROOM;
    if (s.widget == NULL || s.widget->style == NULL) {
        return;
    }
    *widthPtr = std::max(1, GRIP_ROOM - LumoVex_Metric(s.widget->style->xthickness));
    *heightPtr = std::max(1, GRIP_ROOM - LumoVex_Metric(s.widget->style->ythickness));
}

/* In the status bar's own style with the "statusbar" detail, as
 * GtkStatusbar paints it. */
static void PaintGrip(LumoVex_Paint &p) {
    gtk_paint_resize_grip(LumoVex_WidgetStyle(p), p.pixmap, GTK_STATE_NORMAL, NULL, p.widget,
                          "statusbar", GDK_WINDOW_EDGE_SOUTH_EAST, 0, 0, p.width, p.height);
}

const LumoVex_Gtk2PartRow LumoVex_Gtk2SizeGripParts[] = {
    {LumoVex_Part::SizeGrip,
     {LumoVex_GetStatusBar, PaintGrip, LumoVex_DescribeNothing, LUMOVEX_FILL_NORMAL, NULL, NULL},
     GripSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    LUMOVEX_GTK2_END_OF_PARTS
};
