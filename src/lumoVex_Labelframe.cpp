/*
 * lumoVex_Labelframe.cpp --
 *   The label frame: "Labelframe.border", the desktop's frame shadow over
 *   the window background, and the "TLabelframe" layout, which is that
 *   border alone (Ttk's label-frame widget lays out and draws the label
 *   itself).  Also "Label.border": a label's background and, for a sunken,
 *   raised, groove or ridge relief, a frame shadow round it, and the
 *   "TLabel" layout that draws it under the text.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

#include <cstddef>

/* Its own draw: the band above the box, which shows the window background
 * behind the label, reaches from the window's top to the box. */
static void LabelframeBorderElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                        Drawable d, Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    LumoVex_SeamRequest request = LumoVex_RowRequest(data->row, elementRecord, tkwin, state, box);
    request.band = box.y;
    LumoVex_SeamDraw(data->cache, request, tkwin, d);
}

static Ttk_ElementSpec LabelframeBorderElementSpec = {
    TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions, LumoVex_PartSize,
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

/* The shadow that draws a Tk relief; flat for flat and solid (a solid line
 * is no shadow). */
static LumoVex_Shadow ReliefShadow(Tcl_Obj *reliefObj) {
    int relief = TK_RELIEF_FLAT;
    Tk_GetReliefFromObj(NULL, reliefObj, &relief);
    switch (relief) {
    case TK_RELIEF_SUNKEN: return LumoVex_Shadow::In;
    case TK_RELIEF_RAISED: return LumoVex_Shadow::Out;
    case TK_RELIEF_GROOVE: return LumoVex_Shadow::EtchedIn;
    case TK_RELIEF_RIDGE: return LumoVex_Shadow::EtchedOut;
    default: return LumoVex_Shadow::Flat;
    }
}

/* For the size: the shadow, and the border width a flat label pads by
 * (a shadowed one too while there is no frame to measure). */
static void FillLabelBorder(const void *record, Tk_Window tkwin, LumoVex_SeamRequest &request) {
    const LabelBorderElement *label = (const LabelBorderElement *)record;
    request.shadow = ReliefShadow(label->reliefObj);
    Tk_GetPixelsFromObj(NULL, tkwin, label->borderWidthObj, &request.borderWidth);
}

/* A flat (or solid) label is Ttk's plain background; any other relief is
 * the frame shadow of that relief over the label's background colour, as
 * Ttk's themes draw label reliefs with their own borders.  Both cover the
 * whole box: see NOTE-LABEL-BORDER. */
static void LabelBorderElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                   Drawable d, Ttk_Box box, Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    LabelBorderElement *label = (LabelBorderElement *)elementRecord;
    Tk_3DBorder border = Tk_Get3DBorderFromObj(tkwin, label->backgroundObj);
    LumoVex_SeamRequest request = LumoVex_SeamRequestOf(data->row->part, state, box);
    request.shadow = ReliefShadow(label->reliefObj);
    if (request.shadow == LumoVex_Shadow::Flat || !LumoVex_SeamCanPaint(data->cache)) {
        if (border) {
            Tk_Fill3DRectangle(tkwin, d, border, box.x, box.y, box.width, box.height, 0,
                               TK_RELIEF_FLAT);
        }
        return;
    }
    XColor *background = border ? Tk_3DBorderColor(border) : NULL;
    if (background == NULL) {
        return;
    }
    request.background[0] = background->red;
    request.background[1] = background->green;
    request.background[2] = background->blue;
    LumoVex_SeamDraw(data->cache, request, tkwin, d);
}

static Ttk_ElementSpec LabelBorderElementSpec = {
    TK_STYLE_VERSION_2, sizeof(LabelBorderElement), LabelBorderElementOptions,
    LumoVex_PartSize, LabelBorderElementDraw
};

/* Columns: element, spec, cache entry, part, fill. */
static const LumoVex_PartRow labelRows[] = {
    {"Labelframe.border", &LabelframeBorderElementSpec, LUMOVEX_CACHE_FIRST,
     LumoVex_Part::FrameBorder, NULL},
    {"Label.border", &LabelBorderElementSpec, LUMOVEX_CACHE_FIRST, LumoVex_Part::LabelBorder,
     FillLabelBorder},
    LUMOVEX_END_OF_PARTS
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
    return LumoVex_RegisterPartTable(interp, theme, cachePair, labelRows);
}
