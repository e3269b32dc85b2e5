/*
 * lumoVex_Entry.cpp --
 *   The frame of a text entry: "Entry.field", painted by the hidden
 *   GtkEntry as a GTK entry shadow, with the entry style's thickness as its
 *   padding.  No layout: every layout naming "Entry.field" (the parent
 *   theme's for ttk::entry among them) resolves to it.
 */
#include "lumoVex_Elements.h"
#include "lumoVex_Utilities.h"

typedef struct {
} EntryFieldElement;

static Ttk_ElementOptionSpec EntryFieldElementOptions[] = {
    {NULL, TK_OPTION_BOOLEAN, 0, NULL}
};

/* The entry's own style, not its window's: GTK themes commonly give entries
 * a thicker frame than other widgets. */
static void EntryFieldElementGeometry(void *clientData, void *, Tk_Window, int *, int *,
                                      Ttk_Padding *paddingPtr) {
    GtkWidget *entry = LumoVex_SizingWidget(clientData, LumoVex_GetEntry);
    if (entry == NULL || entry->style == NULL) {
        return;
    }
    *paddingPtr = LumoVex_ThicknessPadding(entry->style);
}

/*
 * GTK's shadow painter draws only the frame, and a new pixmap's content is
 * undefined: the entry's window background goes down first.  The text area
 * comes last, as in a real entry, whose text window lies over the inner
 * edge of the frame (some themes draw an inner shadow there).
 */
static void PaintEntryField(LumoVex_Paint &p) {
    GtkStateType gtkState;
    GtkShadowType gtkShadow;
    LumoVex_StateShadowTableLookup(NULL, p.state, gtkState, gtkShadow,
                                   LUMOVEX_SECTION_ALL | LUMOVEX_SECTION_ENTRY);
    LumoVex_MirrorFocus(p.widget, p.state);
    LumoVex_PaintEntryWindow(p, p.widget, gtkState);
    gtk_paint_shadow(LumoVex_WidgetStyle(p), p.pixmap, gtkState, gtkShadow, NULL, p.widget,
                     "entry", 0, 0, p.width, p.height);
    LumoVex_PaintEntryTextArea(p, p.widget, gtkState);
}

static void EntryFieldElementDraw(void *clientData, void *, Tk_Window tkwin, Drawable d,
                                  Ttk_Box box, Ttk_State state) {
    LumoVex_DrawElement(clientData, tkwin, d, box, state, LumoVex_GetEntry, PaintEntryField,
                        NULL, LumoVex_DescribeNothing);
}

static Ttk_ElementSpec EntryFieldElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(EntryFieldElement),
    EntryFieldElementOptions,
    EntryFieldElementGeometry,
    EntryFieldElementDraw
};

int LumoVex_Init_Entry(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair, Ttk_Theme theme) {
    Ttk_RegisterElement(interp, theme, "Entry.field", &EntryFieldElementSpec,
                        LumoVex_CacheEntry(cachePair, 0));
    return TCL_OK;
}
