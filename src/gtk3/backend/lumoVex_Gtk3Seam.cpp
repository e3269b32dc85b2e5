/*
 * lumoVex_Gtk3Seam.cpp --
 *   The seam's operations for GTK 3: a neutral request becomes a request
 *   of the GTK 3 renderer (lumoVex_Gtk3.h), painted through a cairo Xlib
 *   surface over Tk's own drawable and connection, and sized from the CSS
 *   boxes GTK 3.24 computes.  One row per part says which renderer part
 *   stands for it and how its size reaches Ttk.
 */
#include "lumoVex_Gtk3Backend.h"

#include <algorithm>

namespace g3 = lumovex::gtk3;

namespace {

/* How a part's size reaches Ttk.
 *   Outer:   width and height are the part's margin box with its content;
 *            no padding (indicators, sliders, steppers, separators).
 *   Around:  the part holds Ttk's children: its margin, border and padding
 *            are Ttk's padding, its margin box with nothing inside the
 *            minimum (buttons, entries, tabs, frames).
 *   AroundOuter: as Around, with the padding of the outermost node only
 *            (a spin button, whose buttons sit inside it beside the entry).
 *   Inset:   only padding: the part's own node's margin, border and
 *            padding (where a spin button's entry puts its text).
 *   Nothing: the part takes no room (GTK 3 draws focus inside). */
enum class Sizing { Outer, Around, AroundOuter, Inset, Nothing };

struct PartRow {
    LumoVex_Part part;
    g3::Part gtk3;      /* g3::Part::Count: GTK 3 paints nothing for it */
    Sizing sizing;
    unsigned addState;  /* state bits the GTK 3 widget always has for it */
};

#define NONE g3::Part::Count
/* Columns: neutral part, renderer part, sizing, state added. */
const PartRow partRows[] = {
    {LumoVex_Part::NoPart, NONE, Sizing::Nothing, 0},
    {LumoVex_Part::WindowBackground, g3::Part::WindowBackground, Sizing::Nothing, 0},
    {LumoVex_Part::Button, g3::Part::Button, Sizing::Around, 0},
    {LumoVex_Part::ToolButton, g3::Part::ToolButton, Sizing::Around, 0},
    {LumoVex_Part::CheckButton, g3::Part::CheckButton, Sizing::Around, 0},
    {LumoVex_Part::CheckIndicator, g3::Part::CheckIndicator, Sizing::Outer, 0},
    {LumoVex_Part::RadioButton, g3::Part::RadioButton, Sizing::Around, 0},
    {LumoVex_Part::RadioIndicator, g3::Part::RadioIndicator, Sizing::Outer, 0},
    {LumoVex_Part::Entry, g3::Part::Entry, Sizing::Around, 0},
    {LumoVex_Part::ComboboxEntry, g3::Part::ComboboxEntry, Sizing::Around, 0},
    {LumoVex_Part::ComboboxButton, g3::Part::ComboboxButton, Sizing::Outer, 0},
    {LumoVex_Part::ComboboxArrow, g3::Part::ComboboxArrow, Sizing::Outer, 0},
    {LumoVex_Part::SpinEntry, g3::Part::SpinEntry, Sizing::AroundOuter, 0},
    {LumoVex_Part::SpinUp, g3::Part::SpinUp, Sizing::Outer, 0},
    {LumoVex_Part::SpinDown, g3::Part::SpinDown, Sizing::Outer, 0},
    {LumoVex_Part::ScrollbarTrough, g3::Part::ScrollbarTrough, Sizing::Around, 0},
    {LumoVex_Part::ScrollbarSlider, g3::Part::ScrollbarSlider, Sizing::Outer, 0},
    {LumoVex_Part::ScrollbarStepperBack, g3::Part::ScrollbarStepperBack, Sizing::Outer, 0},
    {LumoVex_Part::ScrollbarStepperForward, g3::Part::ScrollbarStepperForward, Sizing::Outer, 0},
    {LumoVex_Part::ScaleTrough, g3::Part::ScaleTrough, Sizing::Around, 0},
    {LumoVex_Part::ScaleHighlight, g3::Part::ScaleHighlight, Sizing::Outer, 0},
    {LumoVex_Part::ScaleSlider, g3::Part::ScaleSlider, Sizing::Outer, 0},
    {LumoVex_Part::ProgressTrough, g3::Part::ProgressTrough, Sizing::Around, 0},
    /* GtkProgressBar measures its trough without the progress, which it
     * gives the trough's content box: Ttk sizes the bar along. */
    {LumoVex_Part::ProgressBar, g3::Part::ProgressBar, Sizing::Nothing, 0},
    {LumoVex_Part::NotebookHeader, g3::Part::NotebookHeader, Sizing::Around, 0},
    {LumoVex_Part::NotebookTab, g3::Part::NotebookTab, Sizing::Around, 0},
    {LumoVex_Part::NotebookPage, g3::Part::NotebookPage, Sizing::Around, 0},
    {LumoVex_Part::PanedSeparator, g3::Part::PanedSeparator, Sizing::Outer, 0},
    {LumoVex_Part::FrameBorder, g3::Part::FrameBorder, Sizing::Around, 0},
    {LumoVex_Part::TreeHeader, g3::Part::TreeHeader, Sizing::Around, 0},
    /* GTK 3 draws a button's focus inside the button: no room of its own. */
    {LumoVex_Part::ButtonFocus, NONE, Sizing::Nothing, 0},
    /* Round a check or radio button's label: the label node's margins
     * (Adwaita keeps 4 pixels after it). */
    {LumoVex_Part::CheckFocus, g3::Part::CheckLabel, Sizing::Inset, 0},
    {LumoVex_Part::RadioFocus, g3::Part::RadioLabel, Sizing::Inset, 0},
    /* GTK 3.14 took the resize grip out of GtkWindow: the window shows. */
    {LumoVex_Part::SizeGrip, NONE, Sizing::Nothing, 0},
    /* A label with a relief: GTK 3 frames it as a GtkFrame would. */
    {LumoVex_Part::LabelBorder, g3::Part::FrameBorder, Sizing::Around, 0},
    /* A menu button as GtkComboBox's lone toggle button and its arrow. */
    {LumoVex_Part::MenuButton, g3::Part::ComboboxButton, Sizing::Around, LUMOVEX_SEAM_READONLY},
    {LumoVex_Part::MenuButtonIndicator, g3::Part::ComboboxArrow, Sizing::Outer,
     LUMOVEX_SEAM_READONLY},
    {LumoVex_Part::ToolToggleButton, g3::Part::ToolButton, Sizing::Around, 0},
    /* GtkScrolledWindow's sunken frame round a tree view. */
    {LumoVex_Part::TreeField, g3::Part::ScrolledFrame, Sizing::Around, 0},
    /* Where a spin button's text starts: its entry's padding. */
    {LumoVex_Part::SpinInset, g3::Part::SpinEntry, Sizing::Inset, 0},
    /* GTK 3 themes fill a selected row flat: the row's colour stays. */
    {LumoVex_Part::TreeRow, NONE, Sizing::Nothing, 0},
};
#undef NONE
static_assert(sizeof partRows / sizeof partRows[0] == (size_t)LumoVex_Part::Count,
              "one row per neutral part, in the order of LumoVex_Part");

const int SIZE_GRIP_SIZE = 16;

const PartRow &RowOf(LumoVex_Part part) {
    int i = (int)part;
    return partRows[i >= 0 && i < (int)LumoVex_Part::Count ? i : 0];
}

/* The seam's state bits as the renderer's. */
unsigned RendererState(unsigned state) {
    static const struct {
        unsigned seam, gtk3;
    } bits[] = {
        {LUMOVEX_SEAM_ACTIVE, g3::Active},     {LUMOVEX_SEAM_PRESSED, g3::Pressed},
        {LUMOVEX_SEAM_DISABLED, g3::Disabled}, {LUMOVEX_SEAM_SELECTED, g3::Selected},
        {LUMOVEX_SEAM_ALTERNATE, g3::Alternate}, {LUMOVEX_SEAM_FOCUS, g3::Focus},
        {LUMOVEX_SEAM_FOCUS_VISIBLE, g3::FocusVisible}, {LUMOVEX_SEAM_BACKDROP, g3::Backdrop},
        {LUMOVEX_SEAM_READONLY, g3::ReadOnly}, {LUMOVEX_SEAM_DEFAULT, g3::Default},
        {LUMOVEX_SEAM_CAN_DEFAULT, g3::CanDefault},
    };
    unsigned out = 0;
    for (const auto &bit : bits) {
        if (state & bit.seam) {
            out |= bit.gtk3;
        }
    }
    /* Ttk shows a focused widget's focus whichever way it came: GTK 3's
     * keyboard-only focus-visible would hide it after a click. */
    if (out & g3::Focus) {
        out |= g3::FocusVisible;
    }
    return out;
}

g3::Side RendererSide(LumoVex_Side side) {
    switch (side) {
    case LumoVex_Side::Bottom: return g3::Side::Bottom;
    case LumoVex_Side::Left: return g3::Side::Left;
    case LumoVex_Side::Right: return g3::Side::Right;
    default: return g3::Side::Top;
    }
}

}  // namespace

g3::Request LumoVex_Gtk3RequestOf(const LumoVex_SeamRequest &request) {
    const PartRow &row = RowOf(request.part);
    g3::Request out;
    out.part = row.gtk3;
    out.state = RendererState(request.state | row.addState);
    out.orient = request.orient == LumoVex_Orient::Vertical ? g3::Orient::Vertical
                                                            : g3::Orient::Horizontal;
    out.box = {request.box.x, request.box.y, request.box.width, request.box.height};
    out.value = request.value;
    out.gap = RendererSide(request.gap);
    /* Only a label's relief says its shadow; GtkFrame and GtkScrolledWindow
     * frames are drawn with a border (GTK 3 adds .flat for none). */
    out.shadow = request.part == LumoVex_Part::LabelBorder ? (g3::Shadow)(int)request.shadow
                                                            : g3::Shadow::In;
    out.index = request.index;
    out.count = request.count;
    /* A read-only GtkComboBox is one button with its arrow at the end: the
     * field is that button, the arrow element its arrow alone. */
    if (request.state & LUMOVEX_SEAM_READONLY) {
        if (request.part == LumoVex_Part::ComboboxEntry) {
            out.part = g3::Part::ComboboxButton;
        } else if (request.part == LumoVex_Part::ComboboxButton) {
            out.part = g3::Part::ComboboxArrow;
        }
    }
    return out;
}

bool LumoVex_SeamCanPaint(LumoVex_WidgetCache *cache) {
    return cache != NULL && LumoVex_Gtk3Started();
}

void LumoVex_SeamSize(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Tk_Window, int *widthPtr, int *heightPtr, Ttk_Padding *paddingPtr) {
    const PartRow &row = RowOf(request.part);
    if (request.part == LumoVex_Part::SizeGrip) {
        /* Room to take hold of, as GTK 3.12's grip had, painted by no one;
         * logical pixels, as GTK's are. */
        *widthPtr = *heightPtr = SIZE_GRIP_SIZE * g3::WindowScale();
        return;
    }
    if (row.sizing == Sizing::Nothing || !LumoVex_SeamCanPaint(cache)) {
        return;
    }
    g3::Request gtk3 = LumoVex_Gtk3RequestOf(request);
    switch (row.sizing) {
    case Sizing::Outer: LumoVex_Gtk3SizeOuter(gtk3, widthPtr, heightPtr); break;
    case Sizing::Around: LumoVex_Gtk3SizeAround(gtk3, -1, widthPtr, heightPtr, paddingPtr); break;
    case Sizing::AroundOuter: LumoVex_Gtk3SizeAround(gtk3, 0, widthPtr, heightPtr, paddingPtr); break;
    case Sizing::Inset: *paddingPtr = LumoVex_Gtk3OwnInsets(gtk3); break;
    case Sizing::Nothing: break;
    }
}

void LumoVex_SeamDraw(LumoVex_WidgetCache *cache, const LumoVex_SeamRequest &request,
                      Tk_Window tkwin, Drawable drawable) {
    const PartRow &row = RowOf(request.part);
    if (row.gtk3 == g3::Part::Count || row.sizing == Sizing::Inset ||
        !LumoVex_SeamCanPaint(cache) || tkwin == NULL ||
        request.box.width <= 0 || request.box.height <= 0) {
        return;
    }
    /* A label without a relief is only its background. */
    if (request.part == LumoVex_Part::LabelBorder && request.shadow == LumoVex_Shadow::Flat) {
        return;
    }
    /* A menu button's arrow is an element of its own. */
    bool withInside = request.part != LumoVex_Part::MenuButton;
    LumoVex_Gtk3DrawPart(LumoVex_Gtk3RequestOf(request), tkwin, drawable, request.band,
                         withInside);
}
