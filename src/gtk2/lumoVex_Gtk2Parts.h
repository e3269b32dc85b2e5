/*
 * lumoVex_Gtk2Parts.h --
 *   The GTK 2 back end's part table: one row per neutral part
 *   (lumoVex_Seam.h) that says how GTK 2 paints and sizes it: the hidden
 *   widget's getter, the paint and describe steps, the frame's preamble
 *   and the part's state table (LumoVex_ElementLook), and the size step.
 *   Each family of parts keeps its rows in its own module, ended by a row
 *   of LumoVex_Part::NoPart; the seam's operations find a part's row here.
 */
#ifndef LUMOVEX_GTK2PARTS_H
#define LUMOVEX_GTK2PARTS_H

#include "lumoVex_Frame.h"
#include "lumoVex_Seam.h"

typedef struct LumoVex_Gtk2PartRow LumoVex_Gtk2PartRow;

/* What a size step works with: the cache entry and its hidden widget (the
 * look's getter's; null only for a row of LUMOVEX_GTK2_SIZE_WITHOUT_GTK),
 * the part's row, the request and the window as Ttk handed it (may be
 * null). */
typedef struct LumoVex_Gtk2Sizing {
    LumoVex_WidgetCache *cache;
    GtkWidget *widget;
    const LumoVex_Gtk2PartRow *row;
    const LumoVex_SeamRequest *request;
    Tk_Window tkwin;
} LumoVex_Gtk2Sizing;

typedef void (LumoVex_Gtk2SizeStep)(const LumoVex_Gtk2Sizing &sizing, int *widthPtr,
                                    int *heightPtr, Ttk_Padding *paddingPtr);

/* A row's flags:
 *   LUMOVEX_GTK2_SIZE_WITHOUT_GTK  the size step runs without a hidden
 *                                  widget too, for the sizes a part has
 *                                  before GTK is up. */
enum {
    LUMOVEX_GTK2_SIZE_WITHOUT_GTK = 0x1
};

/* A part's own draw, for a part the frame draws with another box, copies
 * or look than the row's: it ends in LumoVex_Gtk2DrawLook. */
typedef void (LumoVex_Gtk2DrawStep)(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                                    const LumoVex_SeamRequest &request, Tk_Window tkwin,
                                    Drawable drawable);

struct LumoVex_Gtk2PartRow {
    LumoVex_Part part;
    LumoVex_ElementLook look;   /* look.paint null: the part is only sized */
    LumoVex_Gtk2SizeStep *size; /* null: Ttk's sizes stay */
    unsigned int flags;
    LumoVex_Gtk2DrawStep *draw = NULL;  /* null: the look over the request's box */
};

/* The frame's draw of `look` for the request, over `box`, with `copies`
 * (null: the box alone); the request is the paint's record. */
void LumoVex_Gtk2DrawLook(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                          Tk_Window tkwin, Drawable drawable, const LumoVex_ElementLook &look,
                          Ttk_Box box, const LumoVex_FrameCopies *copies);

/* The request's box as Ttk's. */
static inline Ttk_Box LumoVex_Gtk2BoxOf(const LumoVex_SeamRequest &request) {
    Ttk_Box box = {request.box.x, request.box.y, request.box.width, request.box.height};
    return box;
}

#define LUMOVEX_GTK2_END_OF_PARTS {LumoVex_Part::NoPart, {NULL, NULL, NULL, 0, NULL, NULL}, NULL, 0}

/* The request a part's paint and describe steps were handed: the frame
 * carries it as the paint's record. */
static inline const LumoVex_SeamRequest &LumoVex_PaintRequest(const LumoVex_Paint &paint) {
    return *(const LumoVex_SeamRequest *)paint.record;
}

/* The families' rows. */
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2ButtonParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2CheckRadioParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2ComboboxParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2EntryParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2LabelframeParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2MenubuttonParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2NotebookParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2ProgressParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2ScaleParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2ScrollbarParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2BackgroundParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2PanedParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2SizeGripParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2SpinboxParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2ToolButtonParts[];
extern const LumoVex_Gtk2PartRow LumoVex_Gtk2TreeviewParts[];

#endif
