/*
 * lumoVex_Labelframe.cpp --
 *   The label frame: "Labelframe.border", a GTK frame shadow painted by the
 *   hidden GtkFrame over the window background, and the "TLabelframe"
 *   layout, which is that border alone (Ttk's label-frame widget lays out
 *   and draws the label itself).  Also "Label.border": a label's background
 *   and, for a sunken, raised, groove or ridge relief, a GtkFrame shadow
 *   round it, and the "TLabel" layout that draws it under the text.
 */
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Metrics.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_Widgets.h"

#include <cstddef>

/* A fixed padding, known before GTK is up. */
static void LabelframeBorderSize(const LumoVex_Sizing &, int *, int *,
                                 Ttk_Padding *paddingPtr) {
    *paddingPtr = Ttk_UniformPadding(4);
}

/*
 * Ttk's label-frame widget moves the border down so that the label sits
 * across its top edge; the band between the window's top and the border
 * box, above the box, gets the window background first.  The pixmap is
 * made tall enough for that band (see BandRows), filled once, and the band
 * copied before the frame is painted over the box's own rows.
 */
static void PaintLabelframeBorder(LumoVex_Paint &p) {
    /* GtkFrame paints its shadow in the widget's state (a frame is never
     * hovered or pressed) with its default shadow type, etched in. */
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, GTK_SHADOW_ETCHED_IN, NULL,
                     p.widget, "frame", 0, 0, p.width, p.box.height);
}

/* Rows the pixmap needs beyond the box's height to hold the band above it. */
static int BandRows(Ttk_Box box) {
    return box.y > box.height ? box.y - box.height : 0;
}

/* Its own draw: the band's copies depend on the box.  Not kept: the band
 * is a first paint. */
static void LabelframeBorderElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                        Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_FrameCopies copies = {BandRows(box), 0, LumoVex_PaintNormalBackground,
                                  box.y, box.x, 0};
    LumoVex_DrawRow((const LumoVex_ElementData *)clientData, elementRecord, tkwin, d, box,
                    state, &copies);
}

static Ttk_ElementSpec LabelframeBorderElementSpec = {
    TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions, LumoVex_ElementSize,
    LabelframeBorderElementDraw
};

/* ---- label border ---- */

typedef struct {
    Tcl_Obj *backgroundObj;
    Tcl_Obj *borderWidthObj;
    Tcl_Obj *reliefObj;
} LabelBorderElement;

static Ttk_ElementOptionSpec LabelBorderElementOptions[] = {
    {"-background", TK_OPTION_BORDER, offsetof(LabelBorderElement, backgroundObj),
     "#d9d9d9"},
    {"-borderwidth", TK_OPTION_PIXELS, offsetof(LabelBorderElement, borderWidthObj), "0"},
    {"-relief", TK_OPTION_RELIEF, offsetof(LabelBorderElement, reliefObj), "flat"},
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The GTK shadow that draws a Tk relief; GTK_SHADOW_NONE for flat and solid
 * (a solid line is no GTK shadow). */
static GtkShadowType ReliefShadow(Tcl_Obj *reliefObj) {
    int relief = TK_RELIEF_FLAT;
    Tk_GetReliefFromObj(NULL, reliefObj, &relief);
    switch (relief) {
    case TK_RELIEF_SUNKEN: return GTK_SHADOW_IN;
    case TK_RELIEF_RAISED: return GTK_SHADOW_OUT;
    case TK_RELIEF_GROOVE: return GTK_SHADOW_ETCHED_IN;
    case TK_RELIEF_RIDGE: return GTK_SHADOW_ETCHED_OUT;
    default: return GTK_SHADOW_NONE;
    }
}

/* A shadowed label pads by the frame's thickness, a flat one by its border
 * width, as Ttk's own label border does. */
static void LabelBorderSize(const LumoVex_Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    const LabelBorderElement *label = (const LabelBorderElement *)s.record;
    GtkWidget *frame = s.widget;
    if (ReliefShadow(label->reliefObj) != GTK_SHADOW_NONE && frame && frame->style) {
        *paddingPtr = LumoVex_ThicknessPadding(frame->style);
        return;
    }
    int borderWidth = 0;
    Tk_GetPixelsFromObj(NULL, s.tkwin, label->borderWidthObj, &borderWidth);
    *paddingPtr = LumoVex_UniformMetricPadding(borderWidth);
}

/* What the label's paint steps read, handed to them as the paint's record
 * by the draw: the label's background colour and its shadow. */
typedef struct LabelLook {
    XColor *background;
    GtkShadowType shadow;
} LabelLook;

static void PaintLabelBorder(LumoVex_Paint &p) {
    const LabelLook &look = *(const LabelLook *)p.record;
    GdkGC *gc = gdk_gc_new(p.pixmap);
    GdkColor colour;
    colour.pixel = 0;
    colour.red = look.background->red;
    colour.green = look.background->green;
    colour.blue = look.background->blue;
    gdk_gc_set_rgb_fg_color(gc, &colour);
    gdk_draw_rectangle(p.pixmap, gc, TRUE, 0, 0, p.width, p.height);
    g_object_unref(gc);
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, p.gtkState, look.shadow, NULL, p.widget,
                     "frame", 0, 0, p.width, p.height);
}

/* The label's look: its background colour and its shadow. */
static void DescribeLabelBorder(LumoVex_Paint &p) {
    const LabelLook &look = *(const LabelLook *)p.record;
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BACKGROUND_RED, look.background->red);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BACKGROUND_GREEN, look.background->green);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_BACKGROUND_BLUE, look.background->blue);
    LumoVex_KeyAdd(&p.lookKey, LUMOVEX_KEY_SHADOW, look.shadow);
}

/* A flat (or solid) label is Ttk's plain background; any other relief is
 * the GtkFrame shadow of that relief over it, as Ttk's themes draw label
 * reliefs with their own borders.  Both cover the whole box: see
 * NOTE-LABEL-BORDER. */
static void LabelBorderElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                   Drawable d, Ttk_Box box, Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    LabelBorderElement *label = (LabelBorderElement *)elementRecord;
    Tk_3DBorder border = Tk_Get3DBorderFromObj(tkwin, label->backgroundObj);
    LabelLook look = {NULL, ReliefShadow(label->reliefObj)};
    if (look.shadow == GTK_SHADOW_NONE || data->cache == NULL || !LumoVex_GtkInitialised()) {
        if (border) {
            Tk_Fill3DRectangle(tkwin, d, border, box.x, box.y, box.width, box.height, 0,
                               TK_RELIEF_FLAT);
        }
        return;
    }
    look.background = border ? Tk_3DBorderColor(border) : NULL;
    if (look.background == NULL) {
        return;
    }
    LumoVex_DrawRow(data, &look, tkwin, d, box, state);
}

static Ttk_ElementSpec LabelBorderElementSpec = {
    TK_STYLE_VERSION_2, sizeof(LabelBorderElement), LabelBorderElementOptions,
    LumoVex_ElementSize, LabelBorderElementDraw
};

/* Columns: element, spec, cache entry; look: getter, paint step, describe
 * step, preamble, state table, part; size step, flags.  The label's own
 * background colour goes down first, not the frame's normal fill
 * (NOTE-FRESH-PIXMAP). */
static const LumoVex_ElementRow labelRows[] = {
    {"Labelframe.border", &LabelframeBorderElementSpec, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetFrame, PaintLabelframeBorder, NULL, 0, LumoVex_WidgetStates, NULL},
     LabelframeBorderSize, LUMOVEX_SIZE_WITHOUT_GTK},
    {"Label.border", &LabelBorderElementSpec, LUMOVEX_CACHE_FIRST,
     {LumoVex_GetFrame, PaintLabelBorder, DescribeLabelBorder, 0, LumoVex_WidgetStates, NULL},
     LabelBorderSize, LUMOVEX_SIZE_WITHOUT_GTK},
    LUMOVEX_END_OF_TABLE
};

TTK_BEGIN_LAYOUT(LabelframeLayout)
    TTK_NODE("Labelframe.border", TTK_FILL_BOTH)
TTK_END_LAYOUT

/* NOTE-LABEL-BORDER: Ttk draws an element marked as a border after its
 * children.  Label.border fills the label's background, so it must come
 * first here, or it would cover the text; the padding still sits inside it,
 * as Ttk places children inside their parent's padding either way. */
TTK_BEGIN_LAYOUT(LabelLayout)
    TTK_GROUP("Label.border", TTK_FILL_BOTH,
        TTK_GROUP("Label.padding", TTK_FILL_BOTH | TTK_BORDER,
            TTK_NODE("Label.label", TTK_FILL_BOTH)))
TTK_END_LAYOUT

int LumoVex_Init_Labelframe(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TLabelframe", LabelframeLayout);
    Ttk_RegisterLayout(theme, "TLabel", LabelLayout);
    return LumoVex_RegisterElementTable(interp, theme, cachePair, labelRows);
}
