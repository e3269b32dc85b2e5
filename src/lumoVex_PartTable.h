/*
 * lumoVex_PartTable.h --
 *   Elements as rows that name a neutral part (lumoVex_Seam.h): the row
 *   gives the element's name, its spec, which entry of the cache pair it
 *   is drawn with, the part, and how the element record's options fill
 *   the part's request.  The generic draw and size procedures build the
 *   request from the row, the Ttk state and the record, and hand it to the
 *   back end; nothing here knows a toolkit.
 */
#ifndef LUMOVEX_PARTTABLE_H
#define LUMOVEX_PARTTABLE_H

#include "lumoVex_Seam.h"

/* Which entry of the cache pair a row is drawn with. */
enum {
    LUMOVEX_CACHE_FIRST = 0,    /* the horizontal one, the only one for most */
    LUMOVEX_CACHE_SECOND = 1,   /* the vertical one */
    LUMOVEX_CACHE_NONE = 2      /* none: the element takes no space, shows nothing */
};

/* Writes what the element record's options say into the request; `tkwin`
 * (possibly null) for options measured in the window's pixels. */
typedef void (LumoVex_FillRequest)(const void *record, Tk_Window tkwin,
                                   LumoVex_SeamRequest &request);

typedef struct LumoVex_PartRow {
    const char *name;
    Ttk_ElementSpec *spec;   /* null: no options, the generic procedures */
    int cacheIndex;
    LumoVex_Part part;
    LumoVex_FillRequest *fill;  /* null: the record says nothing */
} LumoVex_PartRow;

/* The client data of one registration, freed with the interpreter's Ttk
 * (Ttk_RegisterCleanup).  `shared` is what the table was registered with
 * for the rows' own draw procedures (null for most). */
typedef struct LumoVex_PartData {
    LumoVex_WidgetCache *cache;
    const LumoVex_PartRow *row;
    void *shared;
} LumoVex_PartData;

/* Registers every row of `rows` (ended by a row whose name is null) in
 * `theme`.  Returns TCL_OK, or TCL_ERROR with Ttk's message. */
int LumoVex_RegisterPartTable(Tcl_Interp *interp, Ttk_Theme theme,
                              LumoVex_WidgetCache **cachePair, const LumoVex_PartRow *rows,
                              void *shared = NULL);

/* The generic procedures: the row's part sized and drawn by the back end. */
void LumoVex_PartDraw(void *clientData, void *elementRecord, Tk_Window tkwin, Drawable d,
                      Ttk_Box box, Ttk_State state);
void LumoVex_PartSize(void *clientData, void *elementRecord, Tk_Window tkwin, int *widthPtr,
                      int *heightPtr, Ttk_Padding *paddingPtr);

/* The request a row's draw hands the back end. */
LumoVex_SeamRequest LumoVex_RowRequest(const LumoVex_PartRow *row, const void *record,
                                       Tk_Window tkwin, Ttk_State state, Ttk_Box box);

/* The one option list of elements that read no option, and the record
 * Ttk allocates for them: one that reads no option still gets one slot. */
extern Ttk_ElementOptionSpec LumoVex_NoOptions[];
typedef struct LumoVex_PlainRecord {
    Tcl_Obj *unused;
} LumoVex_PlainRecord;

/* The Ttk_ElementSpec of the generic procedures over a record and its options. */
#define LUMOVEX_PART_SPEC(record, options)                                                 \
    {TK_STYLE_VERSION_2, sizeof(record), options, LumoVex_PartSize, LumoVex_PartDraw}

/* The end of a table. */
#define LUMOVEX_END_OF_PARTS {NULL, NULL, 0, LumoVex_Part::NoPart, NULL}

#endif
