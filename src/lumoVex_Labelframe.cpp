/*
 * lumoVex_Labelframe.cpp --
 *   The label frame: "Labelframe.border", a GTK frame shadow painted by the
 *   hidden GtkFrame over the window background, and the "TLabelframe"
 *   layout, which is that border alone (Ttk's label-frame widget lays out
 *   and draws the label itself).
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} LabelframeBorderElement;

static Ttk_ElementOptionSpec LabelframeBorderElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* A fixed padding, known before GTK is up. */
static void LabelframeBorderElementGeometry(void *, void *, Tk_Window, int *, int *,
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
    LumoVex_FillBackground(p, GTK_STATE_NORMAL);
    if (p.box.y > 0) {
        LumoVex_CopyPaint(p, p.box.x, 0, p.box.y);
    }
    /* GtkFrame paints its shadow in the widget's state (a frame is never
     * hovered or pressed) with its default shadow type, etched in. */
    GtkStateType gtkState =
        (p.state & TTK_STATE_DISABLED) ? GTK_STATE_INSENSITIVE : GTK_STATE_NORMAL;
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, gtkState, GTK_SHADOW_ETCHED_IN, NULL,
                     p.widget, "frame", 0, 0, p.width, p.box.height);
}

/* Rows the pixmap needs beyond the box's height to hold the band above it. */
static int BandRows(Ttk_Box box) {
    return box.y > box.height ? box.y - box.height : 0;
}

static void LabelframeBorderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                        Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetFrame,
                        PaintLabelframeBorder, BandRows(box));
}

static Ttk_ElementSpec LabelframeBorderElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(LabelframeBorderElement),
    LabelframeBorderElementOptions,
    LabelframeBorderElementGeometry,
    LabelframeBorderElementDraw
};

TTK_BEGIN_LAYOUT(LabelframeLayout)
    TTK_NODE("Labelframe.border", TTK_FILL_BOTH)
TTK_END_LAYOUT

int LumoVex_Init_Labelframe(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Labelframe.border", &LabelframeBorderElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    Ttk_RegisterLayout(theme, "TLabelframe", LabelframeLayout);
    return TCL_OK;
}
