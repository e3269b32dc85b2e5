/*
 * lumoVex_Metrics.h --
 *   Sizes read from a theme made safe for Ttk and X.
 */
#ifndef LUMOVEX_METRICS_H
#define LUMOVEX_METRICS_H

#include "lumoVex_Gtk2.h"

/*
 * Sizes and paddings read from a theme are clamped to 0..LUMOVEX_MAX_METRIC
 * before Ttk sees them.  A gtkrc may say anything, and X sizes are 16 bits:
 * a window of 65536 pixels or more makes Tk send requests the server
 * rejects, which ends the application.
 */
enum { LUMOVEX_MAX_METRIC = 1024 };
int LumoVex_Metric(int value);
Ttk_Padding LumoVex_MetricPadding(int left, int top, int right, int bottom);
Ttk_Padding LumoVex_UniformMetricPadding(int pad);
/* The style's x/ythickness on every side, clamped. */
Ttk_Padding LumoVex_ThicknessPadding(const GtkStyle *style);

#endif
