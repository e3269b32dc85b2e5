/*
 * lumoVex_Metrics.h --
 *   Sizes read from a theme made safe for Ttk and X, and what an element
 *   asks its window for when Ttk does not hand it over.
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

/* Evaluates the two words `first second` at global level in the window's
 * interpreter, for what Ttk does not hand an element (a notebook's tab
 * side, a scrollbar's view), leaving that interpreter's result and error
 * state as they were: a redisplay runs between other scripts' steps.
 * Returns the result with a reference for the caller to release, or NULL
 * when there is no interpreter or the command fails. */
Tcl_Obj *LumoVex_AskWindow(Tk_Window tkwin, const char *first, const char *second);

#endif
