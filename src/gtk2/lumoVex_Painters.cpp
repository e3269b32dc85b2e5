/*
 * lumoVex_Painters.cpp --
 *   The shared paint helpers and the style properties they read (see
 *   lumoVex_Painters.h).
 */
#include "lumoVex_Painters.h"
#include "lumoVex_BgImage.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_PartStates.h"

/* GTK's own fill tiles a background image from the pixmap's corner; a
 * window of the toplevel's shows it lined up with the toplevel's origin. */
void LumoVex_FillBackground(const LumoVex_Paint &paint, GtkStateType gtkState) {
    if (LumoVex_TileBgImage(paint, gtkState)) {
        return;
    }
    gtk_style_apply_default_background(paint.style, paint.pixmap, TRUE, gtkState, NULL, 0, 0,
                                       paint.width, paint.height);
}

void LumoVex_PaintNormalBackground(LumoVex_Paint &paint) {
    LumoVex_FillBackground(paint, GTK_STATE_NORMAL);
}

/*
 * Check and radio buttons as gtkcheckbutton.c lays them out with a child
 * (interior focus): the indicator "indicator-spacing" in from the left,
 * centred vertically; the child "indicator-size" plus three spacings plus
 * the focus line and its padding in; the focus line and padding round the
 * child; and the height the larger of the child's and the indicator's with
 * two spacings, plus the focus room above and below.  The indicator
 * element holds the indicator with its spacings and the focus room above
 * and below, so that images a theme draws larger than "indicator-size"
 * (centred on it) still fall inside it.
 */
typedef struct ToggleMetrics {
    int size, spacing, focus;
    gboolean interiorFocus;
} ToggleMetrics;

static void ReadToggleMetricsNow(GtkWidget *widget, ToggleMetrics &m) {
    gint size = 0, spacing = 0, focusWidth = 0, focusPad = 0;
    gboolean interior = TRUE;
    gtk_widget_style_get(widget, "indicator-size", &size, "indicator-spacing", &spacing,
                         "focus-line-width", &focusWidth, "focus-padding", &focusPad,
                         "interior-focus", &interior, NULL);
    m.size = LumoVex_Metric(size);
    m.spacing = LumoVex_Metric(spacing);
    m.focus = LumoVex_Metric(focusWidth) + LumoVex_Metric(focusPad);
    m.interiorFocus = interior;
}

/* Read again only when the widget's style changes, like the button's. */
typedef struct ToggleMetricsRecord {
    GtkStyle *style;
    ToggleMetrics metrics;
} ToggleMetricsRecord;

static void FreeToggleMetrics(gpointer data) {
    ToggleMetricsRecord *record = (ToggleMetricsRecord *)data;
    if (record->style) {
        g_object_unref(record->style);
    }
    g_free(record);
}

static void ReadToggleMetrics(GtkWidget *widget, ToggleMetrics &m) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-toggle-metrics");
    }
    ToggleMetricsRecord *record = (ToggleMetricsRecord *)g_object_get_qdata(G_OBJECT(widget), key);
    if (record == NULL) {
        record = g_new0(ToggleMetricsRecord, 1);
        g_object_set_qdata_full(G_OBJECT(widget), key, record, FreeToggleMetrics);
    }
    if (record->style == NULL || record->style != widget->style) {
        ReadToggleMetricsNow(widget, record->metrics);
        if (record->style) {
            g_object_unref(record->style);
        }
        record->style = widget->style;
        if (record->style) {
            g_object_ref(record->style);
        }
    }
    m = record->metrics;
}

void LumoVex_IndicatorGeometry(void *clientData, LumoVex_WidgetGetter *getter, int *widthPtr,
                               int *heightPtr, Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    ToggleMetrics m;
    ReadToggleMetrics(widget, m);
    *widthPtr = LumoVex_Metric(m.size + 3 * m.spacing);
    *heightPtr = LumoVex_Metric(m.size + 2 * m.spacing + 2 * m.focus);
    *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
}

void LumoVex_ToggleBorderGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                  Ttk_Padding *paddingPtr) {
    if (LumoVex_SizingWidget(clientData, getter) != NULL) {
        *paddingPtr = Ttk_MakePadding(0, 0, 0, 0);
    }
}

void LumoVex_ToggleFocusGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                 Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    ToggleMetrics m;
    ReadToggleMetrics(widget, m);
    *paddingPtr = LumoVex_UniformMetricPadding(m.focus);
}

static GtkStateType ToggleWidgetState(Ttk_State state) {
    return LumoVex_PartGtkState(LumoVex_ToggleStates, state);
}

/*
 * What lies under every part of a check or radio button: the window's
 * normal background (the frame's fill), and under the pointer the prelit
 * flat box GTK paints over the whole widget.  Each element paints its own
 * piece of that box, placed by where the element lies in the Tk window.
 */
static void PaintToggleBackdrop(LumoVex_Paint &p, const char *detail) {
    if (ToggleWidgetState(p.state) == GTK_STATE_PRELIGHT) {
        gtk_paint_flat_box(LumoVex_WidgetStyle(p), p.pixmap, GTK_STATE_PRELIGHT,
                           GTK_SHADOW_ETCHED_OUT, NULL, p.widget, detail, -p.box.x, -p.box.y,
                           Tk_Width(p.tkwin), Tk_Height(p.tkwin));
    }
}

void LumoVex_PaintToggleBorder(LumoVex_Paint &p, const char *detail) {
    PaintToggleBackdrop(p, detail);
    ToggleMetrics m;
    ReadToggleMetrics(p.widget, m);
    /* Without interior focus GTK draws the focus round the whole widget. */
    if ((p.state & TTK_STATE_FOCUS) && !m.interiorFocus) {
        gtk_paint_focus(LumoVex_WidgetStyle(p), p.pixmap, ToggleWidgetState(p.state), NULL,
                        p.widget, detail, 0, 0, p.width, p.height);
    }
}

void LumoVex_PaintToggleFocus(LumoVex_Paint &p, const char *detail) {
    PaintToggleBackdrop(p, detail);
    ToggleMetrics m;
    ReadToggleMetrics(p.widget, m);
    if ((p.state & TTK_STATE_FOCUS) && m.interiorFocus) {
        gtk_paint_focus(LumoVex_WidgetStyle(p), p.pixmap, ToggleWidgetState(p.state), NULL,
                        p.widget, detail, 0, 0, p.width, p.height);
    }
}

void LumoVex_PaintIndicator(LumoVex_Paint &p, const char *detail, bool radio) {
    ToggleMetrics m;
    ReadToggleMetrics(p.widget, m);
    LumoVex_RequestSize(p.widget, m.size, m.size);
    PaintToggleBackdrop(p, detail);
    int x = m.spacing + (m.interiorFocus ? 0 : m.focus);
    int y = (p.height - m.size) / 2;
    GtkStyle *style = LumoVex_WidgetStyle(p);
    if (radio) {
        gtk_paint_option(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail, x,
                         y, m.size, m.size);
    } else {
        gtk_paint_check(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, detail, x,
                        y, m.size, m.size);
    }
}

void LumoVex_RequestSize(GtkWidget *widget, int width, int height) {
    gint requestedWidth, requestedHeight;
    gtk_widget_get_size_request(widget, &requestedWidth, &requestedHeight);
    if (requestedWidth != width || requestedHeight != height) {
        gtk_widget_set_size_request(widget, width, height);
    }
}

/* A GtkBorder style property, or GTK's own default when the theme sets none. */
static GtkBorder BorderProperty(GtkWidget *widget, const char *name, int fallback) {
    GtkBorder *border = NULL;
    GtkBorder result = {(gint16)fallback, (gint16)fallback, (gint16)fallback, (gint16)fallback};
    gtk_widget_style_get(widget, name, &border, NULL);
    if (border != NULL) {
        result = *border;
        gtk_border_free(border);
    }
    return result;
}

GtkBorder LumoVex_EntryInnerBorder(GtkWidget *entry) {
    if (!GTK_IS_ENTRY(entry)) {
        GtkBorder builtIn = {2, 2, 2, 2};
        return builtIn;
    }
    const GtkBorder *own = gtk_entry_get_inner_border(GTK_ENTRY(entry));
    return own ? *own : BorderProperty(entry, "inner-border", 2);
}

typedef struct ButtonMetricsRecord {
    GtkStyle *style;             /* the style the metrics were read from, held */
    LumoVex_ButtonMetrics metrics;
} ButtonMetricsRecord;

static void FreeButtonMetrics(gpointer data) {
    ButtonMetricsRecord *record = (ButtonMetricsRecord *)data;
    if (record->style) {
        g_object_unref(record->style);
    }
    g_free(record);
}

static void ReadButtonMetrics(GtkWidget *button, LumoVex_ButtonMetrics &m) {
    /* gtkbutton.c's defaults: a one-pixel default and inner border, none
     * outside the default. */
    m.defaultBorder = BorderProperty(button, "default-border", 1);
    m.defaultOutsideBorder = BorderProperty(button, "default-outside-border", 0);
    m.innerBorder = BorderProperty(button, "inner-border", 1);
    m.xthickness = button->style ? button->style->xthickness : 0;
    m.ythickness = button->style ? button->style->ythickness : 0;
    gint focusWidth = 0, focusPad = 0, dx = 0, dy = 0;
    gboolean interior = TRUE, displaceFocus = FALSE;
    gtk_widget_style_get(button, "focus-line-width", &focusWidth, "focus-padding", &focusPad,
                         "interior-focus", &interior, "child-displacement-x", &dx,
                         "child-displacement-y", &dy, "displace-focus", &displaceFocus, NULL);
    m.focusWidth = LumoVex_Metric(focusWidth);
    m.focusPad = LumoVex_Metric(focusPad);
    m.interiorFocus = interior;
    m.displacementX = dx < -LUMOVEX_MAX_METRIC ? -LUMOVEX_MAX_METRIC
                                              : (dx > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : dx);
    m.displacementY = dy < -LUMOVEX_MAX_METRIC ? -LUMOVEX_MAX_METRIC
                                              : (dy > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : dy);
    m.displaceFocus = displaceFocus;
}

const LumoVex_ButtonMetrics *LumoVex_GetButtonMetrics(GtkWidget *button) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-button-metrics");
    }
    ButtonMetricsRecord *record = (ButtonMetricsRecord *)g_object_get_qdata(G_OBJECT(button), key);
    if (record == NULL) {
        record = g_new0(ButtonMetricsRecord, 1);
        g_object_set_qdata_full(G_OBJECT(button), key, record, FreeButtonMetrics);
    }
    if (record->style == NULL || record->style != button->style) {
        ReadButtonMetrics(button, record->metrics);
        if (record->style) {
            g_object_unref(record->style);
        }
        record->style = button->style;
        if (record->style) {
            g_object_ref(record->style);
        }
    }
    return &record->metrics;
}

static short PaddingSide(int value) {
    return (short)(value < -LUMOVEX_MAX_METRIC
                       ? -LUMOVEX_MAX_METRIC
                       : (value > LUMOVEX_MAX_METRIC ? LUMOVEX_MAX_METRIC : value));
}

Ttk_Padding LumoVex_ButtonChildPadding(const LumoVex_ButtonMetrics *m, bool canDefault,
                                       bool focusRoom, bool depressed) {
    int left = m->xthickness + m->innerBorder.left;
    int top = m->ythickness + m->innerBorder.top;
    int right = m->xthickness + m->innerBorder.right;
    int bottom = m->ythickness + m->innerBorder.bottom;
    if (canDefault) {
        left += m->defaultBorder.left;
        top += m->defaultBorder.top;
        right += m->defaultBorder.right;
        bottom += m->defaultBorder.bottom;
    }
    if (focusRoom) {
        int focus = m->focusWidth + m->focusPad;
        left += focus;
        top += focus;
        right += focus;
        bottom += focus;
    }
    if (depressed) {
        /* The child moves; the size asked for stays the same. */
        left += m->displacementX;
        right -= m->displacementX;
        top += m->displacementY;
        bottom -= m->displacementY;
    }
    return Ttk_MakePadding(PaddingSide(left), PaddingSide(top), PaddingSide(right),
                           PaddingSide(bottom));
}

static void Inset(GdkRectangle &r, int left, int top, int right, int bottom) {
    r.x += left;
    r.y += top;
    r.width -= left + right;
    r.height -= top + bottom;
}

void LumoVex_PaintButtonFace(const LumoVex_Paint &p, GtkStyle *style,
                             const LumoVex_ButtonMetrics *m, GdkRectangle r,
                             unsigned int face) {
    bool focused = (face & LUMOVEX_FACE_FOCUS_LINE) && (p.state & TTK_STATE_FOCUS);
    int focus = m->focusWidth + m->focusPad;
    if (focused && !m->interiorFocus) {
        Inset(r, focus, focus, focus, focus);
    }
    if (!(face & LUMOVEX_FACE_SKIP_EMPTY) || (r.width > 0 && r.height > 0)) {
        gtk_paint_box(style, p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget, "button", r.x,
                      r.y, r.width, r.height);
    }
    if (!focused) {
        return;
    }
    if (m->interiorFocus) {
        Inset(r, m->xthickness + m->focusPad, m->ythickness + m->focusPad,
              m->xthickness + m->focusPad, m->ythickness + m->focusPad);
    } else {
        Inset(r, -focus, -focus, -focus, -focus);
    }
    if ((face & LUMOVEX_FACE_DISPLACE_FOCUS) && p.gtkShadow == GTK_SHADOW_IN &&
        m->displaceFocus) {
        r.x += m->displacementX;
        r.y += m->displacementY;
    }
    if (r.width > 0 && r.height > 0) {
        gtk_paint_focus(style, p.pixmap, p.gtkState, NULL, p.widget, "button", r.x, r.y,
                        r.width, r.height);
    }
}

void LumoVex_MirrorFocus(GtkWidget *widget, Ttk_State state) {
    if (state & TTK_STATE_FOCUS) {
        GTK_WIDGET_SET_FLAGS(widget, GTK_HAS_FOCUS);
    } else {
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_HAS_FOCUS);
    }
}

double LumoVex_ValueFromSlider(LumoVex_WidgetCache *cache, Tk_Window tkwin, Ttk_Box box) {
    double v;
    if (cache == NULL || tkwin == NULL) {
        return 0.0;
    }
    if (cache->orientation == 0) {
        int extent = Tk_Width(tkwin);
        v = extent > 0 ? (box.x + box.width / 2.0) / extent : 0.0;
    } else {
        int extent = Tk_Height(tkwin);
        v = extent > 0 ? (box.y + box.height / 2.0) / extent : 0.0;
    }
    return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

void LumoVex_PositionRange(GtkWidget *range, LumoVex_WidgetCache *cache, Tk_Window tkwin,
                           Ttk_Box box) {
    if (range == NULL || cache == NULL || tkwin == NULL) {
        return;
    }
    int extent = cache->orientation == 0 ? Tk_Width(tkwin) : Tk_Height(tkwin);
    if (extent <= 0) {
        return;
    }
    /* An inverted range has its maximum at the start. */
    double value = LumoVex_ValueFromSlider(cache, tkwin, box);
    if (gtk_range_get_inverted(GTK_RANGE(range))) {
        value = 1.0 - value;
    }
    gtk_adjustment_set_value(gtk_range_get_adjustment(GTK_RANGE(range)), value);
}

void LumoVex_TroughGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                            Ttk_Padding *paddingPtr) {
    GtkWidget *widget = LumoVex_SizingWidget(clientData, getter);
    if (widget == NULL) {
        return;
    }
    gint troughBorder = 0;
    gtk_widget_style_get(widget, "trough-border", &troughBorder, NULL);
    *paddingPtr = LumoVex_UniformMetricPadding(troughBorder);
}

/*
 * A range's "trough-side-details", read again only when the widget's style
 * changes: gtk_widget_style_get finds the property by name and copies it
 * through a GValue, which costs more than the rest of the frame around a
 * draw.  The style the value was read from is held, so that its address
 * cannot come back as another style's.
 */
typedef struct TroughSides {
    GtkStyle *style;
    gboolean sideDetails;
} TroughSides;

static void FreeTroughSides(gpointer data) {
    TroughSides *sides = (TroughSides *)data;
    if (sides->style) {
        g_object_unref(sides->style);
    }
    g_free(sides);
}

static gboolean TroughSideDetails(GtkWidget *range) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-trough-side-details");
    }
    TroughSides *sides = (TroughSides *)g_object_get_qdata(G_OBJECT(range), key);
    if (sides == NULL) {
        sides = g_new0(TroughSides, 1);
        g_object_set_qdata_full(G_OBJECT(range), key, sides, FreeTroughSides);
    }
    if (sides->style == NULL || sides->style != range->style) {
        gboolean sideDetails = FALSE;
        gtk_widget_style_get(range, "trough-side-details", &sideDetails, NULL);
        if (sides->style) {
            g_object_unref(sides->style);
        }
        sides->style = range->style;
        if (sides->style) {
            g_object_ref(sides->style);
        }
        sides->sideDetails = sideDetails;
    }
    return sides->sideDetails;
}

GtkStateType LumoVex_RangeTroughState(Ttk_State state) {
    return LumoVex_PartGtkState(LumoVex_RangeTroughStates, state);
}

void LumoVex_PaintRangeTroughParts(const LumoVex_Paint &p, Ttk_Box trough, int split,
                                   bool lowerFirst) {
    GtkStateType gtkState = LumoVex_RangeTroughState(p.state);
    GtkStyle *style = LumoVex_WidgetStyle(p);
    if (trough.width <= 0 || trough.height <= 0) {
        return;
    }
    if (!TroughSideDetails(p.widget)) {
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, "trough",
                      trough.x, trough.y, trough.width, trough.height);
        return;
    }
    const char *first = lowerFirst ? "trough-lower" : "trough-upper";
    const char *second = lowerFirst ? "trough-upper" : "trough-lower";
    if (p.cache->gtkOrientation == GTK_ORIENTATION_HORIZONTAL) {
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, first,
                      trough.x, trough.y, split, trough.height);
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, second,
                      trough.x + split, trough.y, trough.width - split, trough.height);
    } else {
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, first,
                      trough.x, trough.y, trough.width, split);
        gtk_paint_box(style, p.pixmap, gtkState, GTK_SHADOW_IN, NULL, p.widget, second,
                      trough.x, trough.y + split, trough.width, trough.height - split);
    }
}

void LumoVex_PaintRangeSlider(const LumoVex_Paint &p, const char *detail) {
    LumoVex_PositionRange(p.widget, p.cache, p.tkwin, p.box);
    LumoVex_AllocateAroundBox(p);
    gtk_paint_slider(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, p.gtkShadow, NULL, p.widget,
                     detail, 0, 0, p.width, p.height, p.cache->gtkOrientation);
}

void LumoVex_AllocateWidget(GtkWidget *widget, int x, int y, int width, int height) {
    if (widget == NULL) {
        return;
    }
    /* Assigned, not allocated: gtk_widget_size_allocate would queue a
     * redraw and a resize of the hidden window for every element drawn. */
    widget->allocation.x = x;
    widget->allocation.y = y;
    widget->allocation.width = width;
    widget->allocation.height = height;
}

void LumoVex_AllocateAroundBox(const LumoVex_Paint &paint) {
    int width = paint.tkwin ? Tk_Width(paint.tkwin) : paint.width;
    int height = paint.tkwin ? Tk_Height(paint.tkwin) : paint.height;
    LumoVex_AllocateWidget(paint.widget, -paint.box.x, -paint.box.y, width, height);
}

void LumoVex_MirrorSensitivity(GtkWidget *widget, Ttk_State state) {
    if (widget == NULL) {
        return;
    }
    /* Set directly, as the focus flag is: gtk_widget_set_sensitive would
     * emit state changes and queue redraws of the hidden window. */
    if (state & TTK_STATE_DISABLED) {
        GTK_WIDGET_UNSET_FLAGS(widget, GTK_SENSITIVE);
        widget->state = GTK_STATE_INSENSITIVE;
    } else {
        GTK_WIDGET_SET_FLAGS(widget, GTK_SENSITIVE);
        if (widget->state == GTK_STATE_INSENSITIVE) {
            widget->state = GTK_STATE_NORMAL;
        }
    }
}
