/*
 * lumoVex_Gtk2Scale.cpp --
 *   A scale's trough and slider in GTK 2, painted by the cache's hidden
 *   GtkHScale or GtkVScale.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

#include <algorithm>

static int IsHorizontal(const LumoVex_WidgetCache *cache) {
    return cache->orientation == TTK_ORIENT_HORIZONTAL;
}

/* ---- the scale's style properties ---- */

/*
 * What the trough and slider read of the scale's style, clamped, read
 * again only when the hidden scale's style changes: GTK gives it a new
 * style when it restyles it ("style-set", on which the look cache drops
 * its pictures too).  gtk_widget_style_get finds each property by name and
 * copies it through a GValue, which cost a trough's describe step more
 * than the rest of its draw.  The style is held, so that its address
 * cannot come back as another style's.
 */
typedef struct ScaleMetrics {
    GtkStyle *style;
    int focusRoom;      /* GtkScale takes focus: "focus-line-width" + "focus-padding" */
    int troughBorder;
    int sliderLength;
    int sliderWidth;
} ScaleMetrics;

static void FreeScaleMetrics(gpointer data) {
    ScaleMetrics *metrics = (ScaleMetrics *)data;
    if (metrics->style) {
        g_object_unref(metrics->style);
    }
    g_free(metrics);
}

static void ReadScaleMetrics(GtkWidget *scale, ScaleMetrics *m) {
    gint focusLineWidth = 0, focusPadding = 0, troughBorder = 0, sliderLength = 0,
         sliderWidth = 2;
    gtk_widget_style_get(scale, "focus-line-width", &focusLineWidth, "focus-padding",
                         &focusPadding, "trough-border", &troughBorder, "slider-length",
                         &sliderLength, "slider-width", &sliderWidth, NULL);
    m->focusRoom = LumoVex_Metric(focusLineWidth) + LumoVex_Metric(focusPadding);
    m->troughBorder = LumoVex_Metric(troughBorder);
    m->sliderLength = LumoVex_Metric(sliderLength);
    m->sliderWidth = LumoVex_Metric(sliderWidth);
}

static const ScaleMetrics &GetScaleMetrics(GtkWidget *scale) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-scale-metrics");
    }
    ScaleMetrics *metrics = (ScaleMetrics *)g_object_get_qdata(G_OBJECT(scale), key);
    if (metrics == NULL) {
        metrics = g_new0(ScaleMetrics, 1);
        g_object_set_qdata_full(G_OBJECT(scale), key, metrics, FreeScaleMetrics);
    }
    if (metrics->style == NULL || metrics->style != scale->style) {
        ReadScaleMetrics(scale, metrics);
        if (metrics->style) {
            g_object_unref(metrics->style);
        }
        metrics->style = scale->style;
        if (metrics->style) {
            g_object_ref(metrics->style);
        }
    }
    return *metrics;
}

/* ---- trough ---- */

/* GtkRange keeps the focus line and its padding free round the trough. */
static int FocusRoom(GtkWidget *scale) {
    return GetScaleMetrics(scale).focusRoom;
}

/* The slider moves inside the trough-border and the focus room. */
static void TroughSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    const ScaleMetrics &m = GetScaleMetrics(s.widget);
    *paddingPtr = LumoVex_UniformMetricPadding(m.troughBorder + m.focusRoom);
}

/* Where the value lies between the scale's ends, and which end comes
 * first: what the trough's paint steps need of the request. */
typedef struct ScaleValue {
    double fraction;
    bool minimumFirst;
} ScaleValue;

static ScaleValue DrawnValue(const LumoVex_Paint &p) {
    const LumoVex_SeamRequest &request = LumoVex_PaintRequest(p);
    return {request.value, !request.inverted};
}

/*
 * GtkRange paints the trough over its whole range less the focus room and
 * splits a side-detailed trough at the slider's centre: "trough-lower" from
 * the minimum to there, "trough-upper" beyond.  Ttk puts the slider's near
 * edge (int)(fraction * travel) into the trough's padded inside, so the
 * centre is found the same way; a scale running from a larger -from to a
 * smaller -to has its maximum first, as an inverted GtkRange.
 */
/* Turns the hidden scale round when the scale runs from its maximum;
 * GTK resizes a range whose inversion changes, so only on a change. */
static void InvertLikeScale(GtkWidget *scale, const ScaleValue &value) {
    gboolean inverted = value.minimumFirst ? FALSE : TRUE;
    if (gtk_range_get_inverted(GTK_RANGE(scale)) != inverted) {
        gtk_range_set_inverted(GTK_RANGE(scale), inverted);
    }
}

/* Where the trough's two parts meet, from the start of the trough that
 * lies `length` long inside the focus room. */
static int TroughSplit(GtkWidget *scale, const ScaleValue &value, int length) {
    const ScaleMetrics &m = GetScaleMetrics(scale);
    int troughBorder = m.troughBorder, sliderLength = m.sliderLength;
    int travel = length - 2 * troughBorder - sliderLength;
    int split = troughBorder + sliderLength / 2;
    if (travel > 0) {
        split += (int)(value.fraction * travel);
    }
    return split;
}

/* Paints the trough whose element box is `whole` (in the pixmap's
 * coordinates, which need not hold all of it). */
static void PaintTroughIn(const LumoVex_Paint &p, const ScaleValue &value, Ttk_Box whole) {
    int focus = FocusRoom(p.widget);
    Ttk_Box trough = Ttk_MakeBox(whole.x + focus, whole.y + focus, whole.width - 2 * focus,
                                 whole.height - 2 * focus);
    int length = IsHorizontal(p.cache) ? trough.width : trough.height;
    LumoVex_PaintRangeTroughParts(p, trough, TroughSplit(p.widget, value, length),
                                  value.minimumFirst);
}

/* Over the window's background, which a rounded trough leaves at its
 * corners (NOTE-FRESH-PIXMAP). */
static void PaintTrough(LumoVex_Paint &p) {
    ScaleValue value = DrawnValue(p);
    InvertLikeScale(p.widget, value);
    LumoVex_AllocateWidget(p.widget, 0, 0, p.width, p.height);
    PaintTroughIn(p, value, Ttk_MakeBox(0, 0, p.width, p.height));
}

/* Where the parts meet and which end comes first, beside the size and
 * state: values that meet at the same pixel are one look. */
static void DescribeTrough(LumoVex_Paint &p) {
    ScaleValue value = DrawnValue(p);
    int focus = FocusRoom(p.widget);
    int length = IsHorizontal(p.cache) ? p.width : p.height;
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_TROUGH_SPLIT,
                   TroughSplit(p.widget, value, length - 2 * focus));
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_MINIMUM_FIRST, value.minimumFirst ? 1.0 : 0.0);
}

/* ---- slider ---- */

static void SliderSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                       Ttk_Padding *paddingPtr) {
    const ScaleMetrics &m = GetScaleMetrics(s.widget);
    int sliderLength = m.sliderLength, sliderWidth = m.sliderWidth;
    *widthPtr = IsHorizontal(s.cache) ? sliderLength : sliderWidth;
    *heightPtr = IsHorizontal(s.cache) ? sliderWidth : sliderLength;
    *paddingPtr = Ttk_UniformPadding(0);
}

/*
 * The hidden scale's value at the slider's place (LumoVex_PositionRange's),
 * assigned rather than set: gtk_adjustment_set_value emits "value-changed",
 * on which GtkRange lays itself out again and GtkScale measures its value's
 * text with Pango, more than the rest of a slider's draw, for a layout no
 * paint step reads (the paints give the engine every box).  The range runs
 * over 0..1 with no page, the value inside it.
 */
static void MoveLikeSlider(const LumoVex_Paint &p) {
    if (p.tkwin == NULL || (IsHorizontal(p.cache) ? Tk_Width(p.tkwin) : Tk_Height(p.tkwin)) <= 0) {
        return;
    }
    double value = LumoVex_ValueFromSlider(p.cache, p.tkwin, p.box);
    if (gtk_range_get_inverted(GTK_RANGE(p.widget))) {
        value = 1.0 - value;
    }
    gtk_range_get_adjustment(GTK_RANGE(p.widget))->value = value;
}

/*
 * GtkScale paints its slider over the trough, and engines round the
 * slider's corners over it: under the slider goes the part of the trough
 * it covers, the trough being the whole scale window (the layout's trough
 * fills it).
 */
static void PaintSlider(LumoVex_Paint &p) {
    ScaleValue value = DrawnValue(p);
    InvertLikeScale(p.widget, value);
    MoveLikeSlider(p);
    LumoVex_AllocateAroundBox(p);
    PaintTroughIn(p, value, Ttk_MakeBox(-p.box.x, -p.box.y, Tk_Width(p.tkwin), Tk_Height(p.tkwin)));
    gtk_paint_slider(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget,
                     IsHorizontal(p.cache) ? "hscale" : "vscale", 0, 0, p.width, p.height,
                     p.cache->gtkOrientation);
}

/*
 * The slider's pixels are the slider and the piece of the trough under it:
 * where the trough's parts meet, seen from the slider, and the trough's
 * ends once they come near.  The value, the slider's place along the
 * window and the range's adjustment are left out of the look, so that a
 * slider moving along the middle of its trough is one look.  An end more
 * than a slider's length (and at least END_REACH pixels) away cannot show
 * under it: engines round and shade a trough's end within a few pixels.
 */
static const int END_REACH = 16;

static void DescribeSlider(LumoVex_Paint &p) {
    ScaleValue value = DrawnValue(p);
    InvertLikeScale(p.widget, value);
    MoveLikeSlider(p);
    LumoVex_AllocateAroundBox(p);
    bool horizontal = IsHorizontal(p.cache);
    int along = horizontal ? p.box.x : p.box.y;
    int size = horizontal ? p.box.width : p.box.height;
    int extent = horizontal ? Tk_Width(p.tkwin) : Tk_Height(p.tkwin);
    int focus = FocusRoom(p.widget);
    int reach = std::max(size, END_REACH);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_TROUGH_SPLIT,
                   focus + TroughSplit(p.widget, value, extent - 2 * focus) - along);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_MINIMUM_FIRST, value.minimumFirst ? 1.0 : 0.0);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_END_BEFORE, std::min(along, reach));
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_END_AFTER, std::min(extent - along - size, reach));
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_ACROSS_PLACE, horizontal ? p.box.y : p.box.x);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_ACROSS_EXTENT, horizontal ? Tk_Height(p.tkwin) : Tk_Width(p.tkwin));
    p.lookIgnores = LUMOVEX_LOOK_NO_ADJUSTMENT | LUMOVEX_LOOK_NO_PLACE;
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags. */
const LumoVex_Gtk2PartRow LumoVex_Gtk2ScaleParts[] = {
    {LumoVex_Part::ScaleTrough,
     {LumoVex_GetScale, PaintTrough, DescribeTrough, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,
      NULL, NULL},
     TroughSize, 0},
    {LumoVex_Part::ScaleSlider,
     {LumoVex_GetScale, PaintSlider, DescribeSlider, LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS,
      LumoVex_SliderStates, NULL},
     SliderSize, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
