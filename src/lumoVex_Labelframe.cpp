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
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_BUTTONS);
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                     "frame", 0, 0, p.width, p.box.height);
}

/* Rows the pixmap needs beyond the box's height to hold the band above it. */
static int BandRows(Ttk_Box box) {
    return box.y > box.height ? box.y - box.height : 0;
}

static void LabelframeBorderElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                        Ttk_Box box, Ttk_State state) {
    LumoVex_FrameCopies copies = {BandRows(box), 0, LumoVex_PaintNormalBackground,
                                  box.y, box.x, 0};
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetFrame,
                        PaintLabelframeBorder, &copies);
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
