/*
 * lumoVex_ElementTable.h --
 *   Elements as rows of their module's table.  A row gives everything the
 *   frame needs to draw and size one element: its name, its element spec
 *   (the options Ttk fills its record from), how it is painted (the
 *   hidden widget's getter, the paint and describe steps, the preamble,
 *   the part's state table, what it paints of the part), its size step,
 *   and which entry of the cache pair it is drawn with.  One registration
 *   loop registers a table, each row with client data of its own that
 *   holds its cache entry and its row; one draw procedure and one
 *   geometry procedure serve every row that names none of its own.
 */
#ifndef LUMOVEX_ELEMENTTABLE_H
#define LUMOVEX_ELEMENTTABLE_H

#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_PartStates.h"
#include "lumoVex_PartTable.h"

typedef struct LumoVex_ElementRow LumoVex_ElementRow;

/*
 * What a size step works with: the row's cache entry and hidden widget
 * (the look's getter's; the step runs only when there is one, which needs
 * GTK up, unless the row says LUMOVEX_SIZE_WITHOUT_GTK), the row, the
 * record and the window, as Ttk hands them.
 */
typedef struct LumoVex_Sizing {
    LumoVex_WidgetCache *cache;
    GtkWidget *widget;
    const LumoVex_ElementRow *row;
    void *record;
    Tk_Window tkwin;
} LumoVex_Sizing;

typedef void (LumoVex_SizeStep)(const LumoVex_Sizing &sizing, int *widthPtr, int *heightPtr,
                                Ttk_Padding *paddingPtr);

/* A row's flags:
 *   LUMOVEX_SIZE_WITHOUT_GTK  the size step runs without a hidden widget
 *                             too (sizing.widget null), for the sizes an
 *                             element has before GTK is up. */
enum {
    LUMOVEX_SIZE_WITHOUT_GTK = 0x1
};

/*
 * A row.  `spec` null is LumoVex_PlainElementSpec: no options, the
 * generic draw and size.  `size` null leaves Ttk's sizes as they are.
 */
struct LumoVex_ElementRow {
    const char *name;
    Ttk_ElementSpec *spec;
    int cacheIndex;
    LumoVex_ElementLook look;
    LumoVex_SizeStep *size;
    unsigned int flags;
};

/* The client data of one registration: freed with the interpreter's Ttk
 * (Ttk_RegisterCleanup).  `shared` is what the table was registered with
 * for the rows' own draw procedures (null for most). */
typedef struct LumoVex_ElementData {
    LumoVex_WidgetCache *cache;
    const LumoVex_ElementRow *row;
    void *shared;
} LumoVex_ElementData;

/* Registers every row of `rows` (ended by a row whose name is null) in
 * `theme`.  Returns TCL_OK, or TCL_ERROR with Ttk's message. */
int LumoVex_RegisterElementTable(Tcl_Interp *interp, Ttk_Theme theme,
                                 LumoVex_WidgetCache **cachePair,
                                 const LumoVex_ElementRow *rows, void *shared = NULL);

/* The generic procedures: the row's look drawn by the frame with the
 * element record, and the row's size step. */
void LumoVex_ElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin, Drawable d,
                         Ttk_Box box, Ttk_State state);
void LumoVex_ElementSize(void *clientData, void *elementRecord, Tk_Window tkwin,
                         int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr);

/* For a row's own draw procedure: draws the row's look with the frame,
 * handing `record` to the paint steps. */
void LumoVex_DrawRow(const LumoVex_ElementData *data, const void *record, Tk_Window tkwin,
                     Drawable d, Ttk_Box box, Ttk_State state,
                     const LumoVex_FrameCopies *copies = NULL);

/* The spec of the rows that need nothing else. */
extern Ttk_ElementSpec LumoVex_PlainElementSpec;

/* A spec of the generic procedures over a record and its options. */
#define LUMOVEX_ELEMENT_SPEC(record, options)                                              \
    {TK_STYLE_VERSION_2, sizeof(record), options, LumoVex_ElementSize, LumoVex_ElementDraw}

/* The end of a table. */
#define LUMOVEX_END_OF_TABLE {NULL, NULL, 0, {NULL, NULL, NULL, 0, NULL, NULL}, NULL, 0}

#endif
