/*
 * lumoVex_Gtk3Paint.cpp --
 *   GTK 3's sizes in Ttk's terms, and its paint onto Tk's drawable.
 *
 *   Ttk lays an element's children out inside the element's padding and
 *   takes the larger of the element's own size and its children's with
 *   that padding; GTK 3's CSS box puts a node's content inside its margin,
 *   border and padding and takes the larger of the content and min-width
 *   and min-height.  So a part that holds Ttk's children gives the sum of
 *   its nodes' margins, borders and paddings as padding, and its margin
 *   box with nothing inside as the minimum.
 *
 *   NOTE-range-placement: Ttk places a scale's slider and a scrollbar's
 *   thumb along the inside of the trough's padding, and a progress bar's
 *   bar inside the trough's; GTK 3 moves them in the trough node's content
 *   box.  The troughs' padding is therefore the insets down to that box.
 *   Across, Ttk stretches a scale's slider over the whole trough; GTK 3
 *   centres it at its own size, which the draw does.
 */
#include "lumoVex_Gtk3Backend.h"
#include "lumoVex_Gtk3Looks.h"

#include <algorithm>

namespace g3 = lumovex::gtk3;

namespace {

/* A theme's CSS may ask for any length: sizes and paddings are kept to
 * what a screen can show, as the GTK 2 back end keeps its metrics, so that
 * Tk never asks the server for a buffer it cannot make. */
const int MAX_LENGTH = 1024;

int Bounded(int length) {
    return std::min(std::max(length, 0), MAX_LENGTH);
}

Ttk_Padding PaddingOf(const g3::Insets &insets) {
    Ttk_Padding padding;
    padding.left = (short)Bounded(insets.left);
    padding.top = (short)Bounded(insets.top);
    padding.right = (short)Bounded(insets.right);
    padding.bottom = (short)Bounded(insets.bottom);
    return padding;
}

g3::Insets Add(g3::Insets a, const g3::Insets &b) {
    a.left += b.left;
    a.right += b.right;
    a.top += b.top;
    a.bottom += b.bottom;
    return a;
}

/* The part's nodes, outermost first, that exist (PartCss answers an empty
 * box past the last); at most three. */
int NodeCount(const g3::Request &request) {
    switch (request.part) {
    case g3::Part::ScrollbarTrough:
    case g3::Part::ScaleTrough: return 3;
    case g3::Part::SpinEntry:
    case g3::Part::ProgressTrough:
    case g3::Part::NotebookHeader:
    case g3::Part::NotebookPage:
    case g3::Part::FrameBorder: return 2;
    default: return 1;
    }
}

g3::Insets NodeInsets(const g3::Request &request, int node) {
    g3::Insets sum;
    int count = NodeCount(request);
    for (int i = 0; i < count; i++) {
        if (node < 0 || node == i) {
            sum = Add(sum, g3::PartCss(request, i).outside());
        }
    }
    return sum;
}

bool Horizontal(const g3::Request &request) {
    return request.orient == g3::Orient::Horizontal;
}

/* NOTE-combo-button: Ttk puts a combo box's arrow button inside the
 * field's padding, GTK 3 beside the entry in their linked box: the button
 * is sized without the entry's insets at its end and across, and drawn
 * over them. */
g3::Insets EntryInsetsAroundButton(const g3::Request &button) {
    g3::Request entry = button;
    entry.part = g3::Part::ComboboxEntry;
    g3::Insets insets = g3::PartCss(entry).outside();
    insets.left = 0;
    return insets;
}

bool EditableComboButton(const g3::Request &request) {
    return request.part == g3::Part::ComboboxButton && !(request.state & g3::ReadOnly);
}

}  // namespace

void LumoVex_Gtk3SizeOuter(const g3::Request &request, int *widthPtr, int *heightPtr) {
    g3::Size size = g3::PartSize(request);
    if (EditableComboButton(request)) {
        g3::Insets entry = EntryInsetsAroundButton(request);
        size.width = std::max(0, size.width - entry.right);
        size.height = std::max(0, size.height - entry.vertical());
    }
    *widthPtr = Bounded(size.width);
    *heightPtr = Bounded(size.height);
}

void LumoVex_Gtk3SizeAround(const g3::Request &request, int node, int *widthPtr,
                            int *heightPtr, Ttk_Padding *paddingPtr) {
    LumoVex_Gtk3SizeOuter(request, widthPtr, heightPtr);
    g3::Insets insets = NodeInsets(request, node);
    /* See NOTE-range-placement. */
    if (request.part == g3::Part::ScaleTrough) {
        if (Horizontal(request)) {
            insets.top = insets.bottom = 0;
        } else {
            insets.left = insets.right = 0;
        }
    }
    *paddingPtr = PaddingOf(insets);
}

Ttk_Padding LumoVex_Gtk3OwnInsets(const g3::Request &request) {
    return PaddingOf(g3::PartCss(request).outside());
}

namespace {

/* The target of the draws: Tk's drawable (Ttk's buffer, as large as the
 * window) on Tk's connection. */
using Target = LumoVex_Gtk3Target;

Target TargetOf(Tk_Window tkwin, Drawable drawable, const g3::Box &box) {
    Target target = {Tk_Display(tkwin), drawable,        Tk_Visual(tkwin), Tk_ScreenNumber(tkwin),
                     Tk_Depth(tkwin),   Tk_Width(tkwin), Tk_Height(tkwin)};
    target.width = std::max(target.width, box.x + box.width);
    target.height = std::max(target.height, box.y + box.height);
    return target;
}

/* Through the look cache (lumoVex_Gtk3Looks.h). */
void Paint(const Target &target, const g3::Request &request) {
    LumoVex_Gtk3PaintLook(target, request);
}

/* GtkRange's highlight runs from the trough's start (its end when the
 * range is inverted) to the middle of the slider, in the trough's content
 * box, where Ttk placed the slider by the value (NOTE-range-placement). */
g3::Box HighlightBox(const g3::Request &trough) {
    g3::Box content = g3::PartContentBox(trough);
    g3::Request slider = trough;
    slider.part = g3::Part::ScaleSlider;
    g3::Size sliderSize = g3::PartSize(slider);
    bool horizontal = Horizontal(trough);
    int length = horizontal ? content.width : content.height;
    int sliderLength = horizontal ? sliderSize.width : sliderSize.height;
    int middle = (int)(trough.value * std::max(0, length - sliderLength)) + sliderLength / 2;
    g3::Box box = content;
    if (horizontal) {
        box.width = std::min(middle, content.width);
    } else {
        box.height = std::min(middle, content.height);
    }
    return box;
}

/* Ttk hands the scale's slider the trough's whole breadth.  GTK centres
 * it in whole logical pixels, which at a window scale are several. */
g3::Box CentredAcross(const g3::Request &request) {
    g3::Size size = g3::PartSize(request);
    g3::Box box = request.box;
    int scale = g3::WindowScale();
    if (Horizontal(request)) {
        int height = std::min(size.height, box.height);
        box.y += (box.height - height) / scale / 2 * scale;
        box.height = height;
    } else {
        int width = std::min(size.width, box.width);
        box.x += (box.width - width) / scale / 2 * scale;
        box.width = width;
    }
    return box;
}

/* A part and, in its content box, the part GTK puts inside it. */
void PaintHolding(const Target &target, const g3::Request &request, g3::Part inside) {
    Paint(target, request);
    g3::Request held = request;
    held.part = inside;
    held.box = g3::PartContentBox(request);
    if (held.box.width > 0 && held.box.height > 0) {
        Paint(target, held);
    }
}

/* The header's margin box: the tab row's band on the tabs' side of the
 * notebook frame's content, reaching into the page's room by the frame's
 * insets on that side, which Ttk counts in the page's padding (see
 * NOTE-notebook-header in lumoVex_Notebook.cpp). */
g3::Box HeaderBox(const g3::Request &header, int band) {
    g3::Request frame = header;
    frame.part = g3::Part::NotebookPage;
    g3::Insets insets = g3::PartCss(frame, 0).outside();
    g3::Box box = header.box;
    box.x += insets.left;
    box.y += insets.top;
    box.width -= insets.horizontal();
    box.height -= insets.vertical();
    switch (header.gap) {
    case g3::Side::Bottom: box.y += box.height - band; box.height = band; break;
    case g3::Side::Left: box.width = band; break;
    case g3::Side::Right: box.x += box.width - band; box.width = band; break;
    default: box.height = band; break;
    }
    return box;
}

/* GtkNotebook's frame goes round header and page together, the header
 * inside it on the tabs' side; the page is painted over its own box next. */
void PaintHeader(const Target &target, const g3::Request &request, int band) {
    g3::Request frame = request;
    frame.part = g3::Part::NotebookPage;
    Paint(target, frame);
    g3::Request header = request;
    header.box = HeaderBox(request, band);
    if (header.box.width > 0 && header.box.height > 0) {
        Paint(target, header);
    }
}

}  // namespace

void LumoVex_Gtk3DrawPart(const g3::Request &request, Tk_Window tkwin, Drawable drawable,
                          int band, bool withInside) {
    Target target = TargetOf(tkwin, drawable, request.box);
    switch (request.part) {
    case g3::Part::ComboboxButton: {
        g3::Request button = request;
        if (EditableComboButton(button)) {
            /* See NOTE-combo-button; GTK 3 shows an editable combo box's
             * focus on its entry alone. */
            g3::Insets entry = EntryInsetsAroundButton(button);
            button.box.y -= entry.top;
            button.box.height += entry.vertical();
            button.box.width += entry.right;
            button.state &= ~(unsigned)(g3::Focus | g3::FocusVisible);
        }
        if (withInside && EditableComboButton(button)) {
            PaintHolding(target, button, g3::Part::ComboboxArrow);
        } else {
            Paint(target, button);
        }
        return;
    }
    case g3::Part::FrameBorder:
        /* A label frame's label sits in the rows above the border, where
         * nothing else paints: the window's background shows there. */
        if (band > 0) {
            g3::Request window = request;
            window.part = g3::Part::WindowBackground;
            window.state &= g3::Backdrop;
            window.box.y -= band;
            window.box.height = band;
            Paint(target, window);
        }
        Paint(target, request);
        return;
    case g3::Part::NotebookHeader:
        PaintHeader(target, request, band);
        return;
    case g3::Part::ScaleTrough: {
        Paint(target, request);
        g3::Request highlight = request;
        highlight.part = g3::Part::ScaleHighlight;
        highlight.box = HighlightBox(request);
        if (highlight.box.width > 0 && highlight.box.height > 0) {
            Paint(target, highlight);
        }
        return;
    }
    case g3::Part::ScaleSlider: {
        g3::Request slider = request;
        slider.box = CentredAcross(request);
        Paint(target, slider);
        return;
    }
    default: Paint(target, request); return;
    }
}
