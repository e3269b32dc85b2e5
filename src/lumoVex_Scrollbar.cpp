/*
 * lumoVex_Scrollbar.cpp --
 *   Scrollbar elements: trough, thumb, the arrows at each end and their
 *   secondary arrows, once per orientation (the cache entry of that
 *   orientation), drawn with the scrollbar's view; and a grip that takes
 *   no space.
 */
#include <cstring>

#include "lumoVex_AskWindow.h"
#include "lumoVex_Elements.h"
#include "lumoVex_PartTable.h"

/* The scrollbar's own view (its get command), which Ttk does not hand an
 * element: where the back end places its slider and how it shapes the
 * steppers.  Unknown for a window that is no ttk::scrollbar. */
typedef struct ScrollView {
    bool known;
    double first, last;
} ScrollView;

static ScrollView ScrollbarFractions(Tk_Window tkwin) {
    ScrollView place = {false, 0.0, 0.0};
    if (tkwin == NULL || strcmp(Tk_Class(tkwin), "TScrollbar") != 0) {
        return place;
    }
    Tcl_Obj *view = LumoVex_AskWindow(tkwin, Tk_PathName(tkwin), "get");
    if (view == NULL) {
        return place;
    }
    Tcl_Obj **values;
    Tcl_Size count;
    if (Tcl_ListObjGetElements(NULL, view, &count, &values) == TCL_OK && count == 2 &&
        Tcl_GetDoubleFromObj(NULL, values[0], &place.first) == TCL_OK &&
        Tcl_GetDoubleFromObj(NULL, values[1], &place.last) == TCL_OK) {
        place.known = place.first >= 0.0 && place.last <= 1.0 && place.first < place.last;
    }
    Tcl_DecrRefCount(view);
    return place;
}

/*
 * The view last asked for, one per interpreter (the table's shared data).
 * A scrollbar's elements draw one after another into one drawable (Ttk's
 * buffer for this redisplay), the trough first: the trough asks for the
 * view afresh, the elements drawn into the same drawable after it use
 * that answer.  The draws hand the view on in the request.
 */
typedef struct AskedView {
    Tk_Window window;
    Drawable drawable;
    ScrollView view;
} AskedView;

static const ScrollView &AskView(void *shared, Tk_Window tkwin, Drawable d) {
    AskedView *asked = (AskedView *)shared;
    asked->view = ScrollbarFractions(tkwin);
    asked->window = tkwin;
    asked->drawable = d;
    return asked->view;
}

static const ScrollView &ViewOf(void *shared, Tk_Window tkwin, Drawable d) {
    AskedView *asked = (AskedView *)shared;
    if (tkwin != asked->window || d != asked->drawable) {
        return AskView(shared, tkwin, d);
    }
    return asked->view;
}

/* A draw's request with the view. */
static void DrawWithView(const LumoVex_PartData *data, const ScrollView &view, Tk_Window tkwin,
                         Drawable d, Ttk_Box box, Ttk_State state) {
    LumoVex_SeamRequest request = LumoVex_SeamRequestOf(data->row->part, state, box);
    if (data->row->cacheIndex == LUMOVEX_CACHE_SECOND) {
        request.orient = LumoVex_Orient::Vertical;
    }
    request.viewKnown = view.known;
    request.first = view.first;
    request.last = view.last;
    LumoVex_SeamDraw(data->cache, request, tkwin, d);
}

/* The trough asks for the view afresh. */
static void TroughDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                       Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    if (!LumoVex_SeamCanPaint(data->cache)) {
        return;
    }
    DrawWithView(data, AskView(data->shared, tkwin, d), tkwin, d, box, state);
}

static void ThumbDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                      Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    if (!LumoVex_SeamCanPaint(data->cache)) {
        return;
    }
    DrawWithView(data, ViewOf(data->shared, tkwin, d), tkwin, d, box, state);
}

/* GtkRange's steppers are insensitive at the end they scroll towards
 * ("stepper-sensitivity" auto): the backward ones while the view is at the
 * start, the forward ones while it is at the end. */
static void StepperDraw(void *clientData, void *, Tk_Window tkwin, Drawable d, Ttk_Box box,
                        Ttk_State state) {
    const LumoVex_PartData *data = (const LumoVex_PartData *)clientData;
    if (data->cache == NULL) {
        return;
    }
    const ScrollView &view = ViewOf(data->shared, tkwin, d);
    bool backward = data->row->part == LumoVex_Part::ScrollbarStepperBack;
    if (view.known && (backward ? view.first <= 0.0 : view.last >= 1.0)) {
        state |= TTK_STATE_DISABLED;
    }
    DrawWithView(data, view, tkwin, d, box, state);
}

/* ---- the table ---- */

/* Each part its own draw: they find the scrollbar's view, which Ttk does
 * not hand an element; the generic size. */
static Ttk_ElementSpec TroughSpec = {TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions,
                                     LumoVex_PartSize, TroughDraw};
static Ttk_ElementSpec ThumbSpec = {TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions,
                                    LumoVex_PartSize, ThumbDraw};
static Ttk_ElementSpec StepperSpec = {TK_STYLE_VERSION_2, sizeof(void *), LumoVex_NoOptions,
                                      LumoVex_PartSize, StepperDraw};

/* Columns: element, spec, cache entry, part, fill.  Secondary arrows are
 * the same steppers again. */
#define H LUMOVEX_CACHE_FIRST
#define V LUMOVEX_CACHE_SECOND
#define BACK LumoVex_Part::ScrollbarStepperBack
#define FORWARD LumoVex_Part::ScrollbarStepperForward
static const LumoVex_PartRow scrollbarRows[] = {
    {"Horizontal.Scrollbar.trough", &TroughSpec, H, LumoVex_Part::ScrollbarTrough, NULL},
    {"Vertical.Scrollbar.trough", &TroughSpec, V, LumoVex_Part::ScrollbarTrough, NULL},
    {"Horizontal.Scrollbar.thumb", &ThumbSpec, H, LumoVex_Part::ScrollbarSlider, NULL},
    {"Vertical.Scrollbar.thumb", &ThumbSpec, V, LumoVex_Part::ScrollbarSlider, NULL},
    {"Horizontal.Scrollbar.leftarrow", &StepperSpec, H, BACK, NULL},
    {"Vertical.Scrollbar.uparrow", &StepperSpec, V, BACK, NULL},
    {"Horizontal.Scrollbar.rightarrow", &StepperSpec, H, FORWARD, NULL},
    {"Vertical.Scrollbar.downarrow", &StepperSpec, V, FORWARD, NULL},
    {"Horizontal.Scrollbar.subleftarrow", &StepperSpec, H, BACK, NULL},
    {"Vertical.Scrollbar.subuparrow", &StepperSpec, V, BACK, NULL},
    {"Horizontal.Scrollbar.subrightarrow", &StepperSpec, H, FORWARD, NULL},
    {"Vertical.Scrollbar.subdownarrow", &StepperSpec, V, FORWARD, NULL},
    /* A grip node in a scrollbar layout takes no space and shows nothing. */
    {"Scrollbar.grip", NULL, LUMOVEX_CACHE_NONE, LumoVex_Part::NoPart, NULL},
    LUMOVEX_END_OF_PARTS
};
#undef H
#undef V
#undef BACK
#undef FORWARD

static void FreeAskedView(void *shared) {
    ckfree(shared);
}

int LumoVex_Init_Scrollbar(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                           Ttk_Theme theme) {
    AskedView *asked = (AskedView *)ckalloc(sizeof(AskedView));
    asked->window = NULL;
    asked->drawable = None;
    asked->view.known = false;
    asked->view.first = asked->view.last = 0.0;
    Ttk_RegisterCleanup(interp, asked, FreeAskedView);
    return LumoVex_RegisterPartTable(interp, theme, cachePair, scrollbarRows, asked);
}
