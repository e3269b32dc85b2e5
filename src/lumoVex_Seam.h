/*
 * lumoVex_Seam.h --
 *   The toolkit seam: what the element layer asks a back end to size and
 *   paint, in toolkit-neutral terms, and the operations it asks with.  The
 *   element tables name parts and fill requests from the Ttk state and the
 *   element record; a back end (src/gtk2/ for GTK 2) turns a request into
 *   its toolkit's paint calls and reads.  Nothing here names a GTK, GDK or
 *   GLib type, so the layer above compiles without any toolkit's headers;
 *   Tk's own types (a window, a drawable, a padding) are the element
 *   layer's and may cross.
 *
 *   The part list, state bits, orientation, gap side and shadow are those
 *   of the GTK 3 renderer's interface (lumoVex_Gtk3.h), with the parts and
 *   fields GTK 2's widgets need besides.
 */
#ifndef LUMOVEX_SEAM_H
#define LUMOVEX_SEAM_H

#include <tk.h>
#include <ttkTheme.h>

/* The back end's hidden widgets of one orientation (the cache pair's
 * entries); opaque above the seam. */
typedef struct LumoVex_WidgetCache LumoVex_WidgetCache;

/* What a back end paints: one row of its part table per part. */
enum class LumoVex_Part {
    NoPart,             /* nothing: sized and drawn by no one (X11 has "None") */
    WindowBackground,
    Button,             /* a push button's face, default look and focus */
    ToolButton,
    CheckButton,
    CheckIndicator,
    RadioButton,
    RadioIndicator,
    Entry,
    ComboboxEntry,
    ComboboxButton,
    ComboboxArrow,
    SpinEntry,
    SpinUp,
    SpinDown,
    ScrollbarTrough,
    ScrollbarSlider,
    ScrollbarStepperBack,
    ScrollbarStepperForward,
    ScaleTrough,
    ScaleHighlight,
    ScaleSlider,
    ProgressTrough,
    ProgressBar,
    NotebookHeader,
    NotebookTab,
    NotebookPage,
    PanedSeparator,
    FrameBorder,
    TreeHeader,
    /* GTK 2 only: the room a push button keeps for its focus line, which
     * it does not paint; a check or radio button's focus line round its
     * label (CheckButton and RadioButton being what shows under the
     * whole widget). */
    ButtonFocus,
    CheckFocus,
    RadioFocus,
    SizeGrip,           /* GTK 2 only: a window's resize grip */
    LabelBorder,        /* GTK 2 only: a label's background, with the
                           shadow of its relief round it */
    MenuButton,         /* GTK 2 only: a menu button as a combo box's toggle
                           button, and its separator and arrow */
    MenuButtonIndicator,
    ToolToggleButton,   /* GTK 2 only: a check or radio button in the tool
                           button style, a toggle tool button */
    TreeField,          /* GTK 2 only: the sunken frame round a tree view */
    SpinInset,          /* GTK 2 only: where a spin box's text starts and
                           ends, sized only */
    TreeRow,            /* GTK 2 only: a selected tree row as GTK paints its
                           cells, where the row's colour is GTK's
                           selection colour (the request's background) */
    Count
};

/* State bits: Ttk's meaning.  The bits a Ttk state has sit where Ttk
 * keeps them, so that a draw makes its request's state with a mask
 * (LumoVex_SeamState); the rest lie above Ttk's. */
enum LumoVex_PartStateBits : unsigned {
    LUMOVEX_SEAM_ACTIVE = 1u << 0,         /* pointer over it */
    LUMOVEX_SEAM_DISABLED = 1u << 1,
    LUMOVEX_SEAM_FOCUS = 1u << 2,
    LUMOVEX_SEAM_PRESSED = 1u << 3,
    LUMOVEX_SEAM_SELECTED = 1u << 4,       /* selected or checked */
    LUMOVEX_SEAM_BACKDROP = 1u << 5,       /* the window is not the active one */
    LUMOVEX_SEAM_ALTERNATE = 1u << 6,      /* tri-state */
    LUMOVEX_SEAM_READONLY = 1u << 8,
    LUMOVEX_SEAM_FOCUS_VISIBLE = 1u << 16, /* with focus: the outline is drawn */
    LUMOVEX_SEAM_DEFAULT = 1u << 17,       /* a button that is the default */
    LUMOVEX_SEAM_CAN_DEFAULT = 1u << 18    /* a button that may become it */
};

/* The bits that come from a Ttk state. */
#define LUMOVEX_SEAM_TTK_BITS                                                              \
    (LUMOVEX_SEAM_ACTIVE | LUMOVEX_SEAM_DISABLED | LUMOVEX_SEAM_FOCUS |                  \
     LUMOVEX_SEAM_PRESSED | LUMOVEX_SEAM_SELECTED | LUMOVEX_SEAM_BACKDROP |               \
     LUMOVEX_SEAM_ALTERNATE | LUMOVEX_SEAM_READONLY)

enum class LumoVex_Orient { Horizontal, Vertical };
enum class LumoVex_Side { Top, Bottom, Left, Right };
enum class LumoVex_Shadow { Flat, In, Out, EtchedIn, EtchedOut };
static_assert((int)LumoVex_Orient::Horizontal == 0 && (int)LumoVex_Side::Top == 0 &&
                  (int)LumoVex_Shadow::Flat == 0,
              "a zeroed request is horizontal, gapped at the top and flat");

typedef struct LumoVex_SeamBox {
    int x, y, width, height;
} LumoVex_SeamBox;

/*
 * One request: the part, its state bits, orientation and box, and what
 * else the part's picture depends on that the element layer knows (an
 * element option, a Tk question about the window).  Fields a part does
 * not read stay as LumoVex_SeamRequestOf leaves them.
 */
typedef struct LumoVex_SeamRequest {
    LumoVex_Part part;
    unsigned state;
    LumoVex_Orient orient;
    LumoVex_SeamBox box;
    /* Progress bars: the fraction shown, 0..1; scales: where the value
     * lies between the ends, 0..1. */
    double value;
    /* Scales: the range runs from its maximum (-from above -to). */
    bool inverted;
    /* Scrollbars: the view, first and last visible fractions, when the
     * window tells it. */
    bool viewKnown;
    double first, last;
    /* Notebook tabs and headers: the side of the page the tabs sit on. */
    LumoVex_Side gap;
    LumoVex_Shadow shadow;
    /* Tree headings and notebook tabs: which of how many in their row. */
    int index, count;
    /* Buttons: -relief sunken, which displaces the child in GTK 2. */
    bool sunken;
    /* Label frames: the rows between the window's top and the box, which
     * show the window background behind the label.  Notebook tabs beside
     * the page: how far the tab column's outer edge lies beyond the box.
     * Notebook headers: the tab row's thickness, on the tabs' side of the
     * box (which holds the page and the tab row). */
    int band;
    /* Labels: the border width of a flat label, in pixels, and the
     * background colour under the shadow (16 bits a channel, as XColor). */
    int borderWidth;
    unsigned short background[3];
} LumoVex_SeamRequest;

/* The state bits of a Ttk state; and the Ttk state that a back end whose
 * tables are Ttk state tables reads back from them. */
static inline unsigned LumoVex_SeamState(Ttk_State state) {
    return (unsigned)state & LUMOVEX_SEAM_TTK_BITS;
}

static inline Ttk_State LumoVex_TtkStateOf(unsigned seamState) {
    return (Ttk_State)(seamState & LUMOVEX_SEAM_TTK_BITS);
}

/* The mask of LumoVex_SeamState holds only while the bits sit where Ttk
 * keeps them. */
static_assert(LUMOVEX_SEAM_ACTIVE == TTK_STATE_ACTIVE && LUMOVEX_SEAM_DISABLED == TTK_STATE_DISABLED &&
                  LUMOVEX_SEAM_FOCUS == TTK_STATE_FOCUS && LUMOVEX_SEAM_PRESSED == TTK_STATE_PRESSED &&
                  LUMOVEX_SEAM_SELECTED == TTK_STATE_SELECTED &&
                  LUMOVEX_SEAM_BACKDROP == TTK_STATE_BACKGROUND &&
                  LUMOVEX_SEAM_ALTERNATE == TTK_STATE_ALTERNATE &&
                  LUMOVEX_SEAM_READONLY == TTK_STATE_READONLY,
              "the seam's state bits are Ttk's");

/* A request for `part` in `state` over `box`, every other field neutral. */
/* Zeroed first, which every neutral value is (a draw builds one per
 * element, so it costs a few wide stores, not one per field). */
static inline LumoVex_SeamRequest LumoVex_SeamRequestOf(LumoVex_Part part, Ttk_State state,
                                                        Ttk_Box box) {
    LumoVex_SeamRequest request = {};
    request.part = part;
    request.state = LumoVex_SeamState(state);
    request.box = {box.x, box.y, box.width, box.height};
    request.count = 1;
    return request;
}

/*
 * The back end's operations.
 *
 * LumoVex_SeamSize: the part's own width, height and padding, written only
 * where the back end has them (a part it cannot size now, before the
 * toolkit is up, leaves them); `tkwin` may be null.
 *
 * LumoVex_SeamDraw: paints the request onto `drawable` of `tkwin` at the
 * request's box, with the hidden widgets of `cache`; nothing when the
 * toolkit cannot paint (not up, lost), the box is empty, or the back end
 * paints nothing for the part (a room it only sizes).
 */
void LumoVex_SeamSize(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Tk_Window tkwin, int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr);
void LumoVex_SeamDraw(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Tk_Window tkwin, Drawable drawable);

/* The back end's reads for the script library:
 * ttk::theme::lumovex::priv::viewLook, whose client data is the cache
 * pair (lumoVex_Treeview.cpp documents it). */
Tcl_ObjCmdProc LumoVex_SeamViewLookCmd;

/* Whether the back end is up to paint with `cache` (null: no). */
bool LumoVex_SeamCanPaint(LumoVex_WidgetCache *cache);

/* ---------------------------------------------------------------------
 * The back end's part of a load (src/gtk2/lumoVex_Gtk2Start.cpp and
 * lumoVex_Gtk2Commands.cpp): its toolkit's claim, start and shutdown, and
 * the commands that read the toolkit's settings.
 * --------------------------------------------------------------------- */

/* The theme "lumovex" is made with this parent; its elements stand in for
 * GTK's once GTK is gone. */
#define LUMOVEX_PARENT_THEME "default"

typedef struct LumoVex_BackendCommand {
    const char *name;
    Tcl_ObjCmdProc *proc;
} LumoVex_BackendCommand;

/* Makes the toolkit this thread's, or refuses the load with a message. */
int LumoVex_BackendClaim(Tcl_Interp *interp);
/* TCL_ERROR, with a message, when Tk's screen is one the toolkit cannot
 * paint on. */
int LumoVex_BackendCheckScreen(Tcl_Interp *interp);
/* Gives the claim back when the load failed before the toolkit started. */
void LumoVex_BackendDropUnusedClaim(Tcl_Interp *interp);
/* The interpreter's cache pair, the toolkit started if need be; null when
 * the toolkit cannot be had. */
LumoVex_WidgetCache **LumoVex_BackendStart(Tcl_Interp *interp);
/* Notes in the library's problems the elements the toolkit cannot paint. */
void LumoVex_BackendNoteElements(Tcl_Interp *interp, Ttk_Theme theme);
/* The commands that explain why the toolkit draws a plain look. */
void LumoVex_BackendCreateDiagnose(Tcl_Interp *interp);
/* Sets ttk::theme::lumovex::theme to the toolkit's theme name. */
int LumoVex_BackendPublishThemeName(Tcl_Interp *interp);
/* Shuts the toolkit's widgets down: the last interpreter's count is zero. */
void LumoVex_BackendShutdown(void);
/* The toolkit's commands, created in this order with the cache pair as
 * client data; the name of the last row is null. */
const LumoVex_BackendCommand *LumoVex_BackendCommands(void);
/* ttk::theme::lumovex::initialiseLibrary, made before the script library
 * is sourced. */
Tcl_ObjCmdProc Lumovex_InitialiseLibrary;

#endif
