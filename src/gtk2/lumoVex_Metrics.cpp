/*
 * lumoVex_Metrics.cpp --
 *   Clamped theme metrics (see lumoVex_Metrics.h).
 */
#include "lumoVex_Metrics.h"

// Out-of-range sizes go to the nearer bound: -3 gives 0, 5000 gives 1024, and 7 stays 7.
int LumoVex_Metric(int value) {
    return value < 0 ? 0 : (value > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : value);
}

Ttk_Padding LumoVex_MetricPadding(int left, int top, int right, int bottom) {
    // Clamping comes before the narrowing to short, which could otherwise wrap 65537 to 1.
    return Ttk_MakePadding((short)LumoVex_Metric(left), (short)LumoVex_Metric(top),
                           (short)LumoVex_Metric(right), (short)LumoVex_Metric(bottom));
}

Ttk_Padding LumoVex_UniformMetricPadding(int pad) {
    return LumoVex_MetricPadding(pad, pad, pad, pad);
}

// The style must not be null; xthickness pads left and right, ythickness top and bottom.
Ttk_Padding LumoVex_ThicknessPadding(const GtkStyle *style) {
    return LumoVex_MetricPadding(style->xthickness, style->ythickness, style->xthickness,
                                 style->ythickness);
}
