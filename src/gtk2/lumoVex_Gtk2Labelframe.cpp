/*
 * lumoVex_Gtk2Labelframe.cpp --
 *   The label frame's border in GTK 2, a frame shadow painted by the
 *   hidden GtkFrame over the window background; and a label's background
 *   with a GtkFrame shadow of its relief round it.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/* A fixed padding, known before GTK is up. */
static void LabelframeBorderSize(const LumoVex_Gtk2Sizing &, int *, int *,
                                 Ttk_Padding *paddingPtr) {
    *paddingPtr = Ttk_UniformPadding(4);
}

/*
 * Ttk's label-frame widget moves the border down so that the label sits
 * across its top edge; the band between the window's top and the border
 * box gets the window background first (DrawLabelframeBorder), then the
 * frame is painted over the box's own rows.
 */
static void PaintLabelframeBorder(LumoVex_Paint &p) {
    /* GtkFrame paints its shadow in the widget's state (a frame is never
     * hovered or pressed) with its default shadow type, etched in. */
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, GTK_SHADOW_ETCHED_IN, NULL,
                     p.widget, "frame", 0, 0, p.width, p.box.height);
}

/* The band's copies: the pixmap is made tall enough for the band (the
 * request's rows from the window's top to the box), filled once with the
 * window's normal background, and the band copied at the box's left
 * before the frame is painted over the box's own rows.  Not kept: the
 * band is a first paint. */
static void DrawLabelframeBorder(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                                 const LumoVex_SeamRequest &request, Tk_Window tkwin,
                                 Drawable drawable) {
    Ttk_Box box = LumoVex_Gtk2BoxOf(request);
    int extraHeight = request.band > box.height ? request.band - box.height : 0;
    LumoVex_FrameCopies band = {extraHeight, 0, LumoVex_PaintNormalBackground, request.band,
                                box.x, 0};
    LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, row.look, box, &band);
}

/* ---- label border ---- */

/* The GTK shadow of the request's; GTK_SHADOW_NONE for flat. */
static GtkShadowType GtkShadowOf(LumoVex_Shadow shadow) {
    switch (shadow) {
    case LumoVex_Shadow::In: return GTK_SHADOW_IN;
    case LumoVex_Shadow::Out: return GTK_SHADOW_OUT;
    case LumoVex_Shadow::EtchedIn: return GTK_SHADOW_ETCHED_IN;
    case LumoVex_Shadow::EtchedOut: return GTK_SHADOW_ETCHED_OUT;
    default: return GTK_SHADOW_NONE;
    }
}

/* A shadowed label pads by the frame's thickness, a flat one by its border
 * width, as Ttk's own label border does. */
static void LabelBorderSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    GtkWidget *frame = s.widget;
    if (s.request->shadow != LumoVex_Shadow::Flat && frame && frame->style) {
        *paddingPtr = LumoVex_ThicknessPadding(frame->style);
        return;
    }
    *paddingPtr = LumoVex_UniformMetricPadding(s.request->borderWidth);
}

static void PaintLabelBorder(LumoVex_Paint &p) {
    const LumoVex_SeamRequest &request = LumoVex_PaintRequest(p);
    GdkGC *gc = gdk_gc_new(p.pixmap);
    GdkColor colour;
    colour.pixel = 0;
    colour.red = request.background[0];
    colour.green = request.background[1];
    colour.blue = request.background[2];
    gdk_gc_set_rgb_fg_color(gc, &colour);
    gdk_draw_rectangle(p.pixmap, gc, TRUE, 0, 0, p.width, p.height);
    g_object_unref(gc);
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, GtkShadowOf(request.shadow),
                     NULL, p.widget, "frame", 0, 0, p.width, p.height);
}

/* The label's look: its background colour and its shadow. */
static void DescribeLabelBorder(LumoVex_Paint &p) {
    const LumoVex_SeamRequest &request = LumoVex_PaintRequest(p);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BACKGROUND_RED, request.background[0]);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BACKGROUND_GREEN, request.background[1]);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BACKGROUND_BLUE, request.background[2]);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_SHADOW, GtkShadowOf(request.shadow));
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags, own draw.  The label's own background
 * colour goes down first, not the frame's normal fill (NOTE-FRESH-PIXMAP). */
const LumoVex_Gtk2PartRow LumoVex_Gtk2LabelframeParts[] = {
    {LumoVex_Part::FrameBorder,
     {LumoVex_GetFrame, PaintLabelframeBorder, NULL, 0, LumoVex_WidgetStates, NULL},
     LabelframeBorderSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK, DrawLabelframeBorder},
    {LumoVex_Part::LabelBorder,
     {LumoVex_GetFrame, PaintLabelBorder, DescribeLabelBorder, 0, LumoVex_WidgetStates, NULL},
     LabelBorderSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK},
    LUMOVEX_GTK2_END_OF_PARTS
};
