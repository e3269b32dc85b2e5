/*
 * lumoVex_Gtk2Parts.cpp --
 *   The seam's operations for GTK 2: a part's row found in the families'
 *   tables, its size step run on the hidden widget, its look drawn by the
 *   frame with the request as the paint's record.
 */
#include "lumoVex_Gtk2Parts.h"

#include "lumoVex_Widgets.h"

static const LumoVex_Gtk2PartRow *const families[] = {
    LumoVex_Gtk2ButtonParts,
    LumoVex_Gtk2CheckRadioParts,
    LumoVex_Gtk2ComboboxParts,
    LumoVex_Gtk2EntryParts,
    LumoVex_Gtk2LabelframeParts,
    LumoVex_Gtk2MenubuttonParts,
    LumoVex_Gtk2NotebookParts,
    LumoVex_Gtk2ProgressParts,
    LumoVex_Gtk2ScaleParts,
    LumoVex_Gtk2ScrollbarParts,
    LumoVex_Gtk2BackgroundParts,
    LumoVex_Gtk2PanedParts,
    LumoVex_Gtk2SizeGripParts,
    LumoVex_Gtk2SpinboxParts,
    LumoVex_Gtk2ToolButtonParts,
    LumoVex_Gtk2TreeviewParts,
};

/* Every part's row, indexed when the library loads (the tables are
 * constant), so that a draw finds its row without a guard. */
struct PartIndex {
    const LumoVex_Gtk2PartRow *rowOfPart[(int)LumoVex_Part::Count] = {};
    PartIndex() {
        for (const LumoVex_Gtk2PartRow *family : families) {
            for (const LumoVex_Gtk2PartRow *row = family; row->part != LumoVex_Part::NoPart; row++) {
                rowOfPart[(int)row->part] = row;
            }
        }
    }
};

static const PartIndex partIndex;

static const LumoVex_Gtk2PartRow *RowOf(LumoVex_Part part) {
    const PartIndex &index = partIndex;
    int i = (int)part;
    return i > 0 && i < (int)LumoVex_Part::Count ? index.rowOfPart[i] : NULL;
}

void LumoVex_Gtk2DrawLook(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                          Tk_Window tkwin, Drawable drawable, const LumoVex_ElementLook &look,
                          Ttk_Box box, const LumoVex_FrameCopies *copies) {
    LumoVex_DrawElement(cache, tkwin, drawable, box, LumoVex_TtkStateOf(request.state), look,
                        copies, &request);
}

void LumoVex_SeamDraw(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Tk_Window tkwin, Drawable drawable) {
    const LumoVex_Gtk2PartRow *row = RowOf(request.part);
    if (row == NULL || row->look.paint == NULL) {
        return;
    }
    if (row->draw != NULL) {
        row->draw(*row, cache, request, tkwin, drawable);
        return;
    }
    LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, row->look, LumoVex_Gtk2BoxOf(request),
                         NULL);
}

bool LumoVex_SeamCanPaint(LumoVex_WidgetCache *cache) {
    return cache != NULL && LumoVex_GtkInitialised();
}

void LumoVex_SeamSize(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Tk_Window tkwin, int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr) {
    const LumoVex_Gtk2PartRow *row = RowOf(request.part);
    if (row == NULL || row->size == NULL) {
        return;
    }
    GtkWidget *widget = row->look.getter ? LumoVex_SizingWidget(cache, row->look.getter) : NULL;
    if (widget == NULL && !(row->flags & LUMOVEX_GTK2_SIZE_WITHOUT_GTK)) {
        return;
    }
    LumoVex_Gtk2Sizing sizing = {cache, widget, row, &request, tkwin};
    row->size(sizing, widthPtr, heightPtr, paddingPtr);
}
