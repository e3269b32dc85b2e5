// The GTK 3 renderer's neutral interface: what the element layer asks for
// (a part, its state, orientation and box) and what it gets back (pixels
// on a cairo context or an X drawable, CSS sizes, colours).  No GTK type
// appears here, so the element layer above the toolkit seam compiles
// without GTK 3's headers; only cairo and Xlib, which Tk already brings.
#ifndef LUMOVEX_GTK3_H
#define LUMOVEX_GTK3_H

#include <X11/Xlib.h>
#include <cairo.h>
#include <string>

namespace lumovex {
namespace gtk3 {

// One row per part in the renderer's part table; each names the CSS node
// path the real GTK 3 widget gives that piece.
enum class Part {
  WindowBackground,   // window.background
  Button,             // button.text-button (state Default: has-default)
  ToolButton,         // toolbar > toolbutton > button.flat.text-button
  CheckButton,        // checkbutton: its own box and focus outline
  CheckIndicator,     // checkbutton > check
  RadioButton,        // radiobutton: its own box and focus outline
  RadioIndicator,     // radiobutton > radio
  Entry,              // entry (state ReadOnly: .read-only)
  ComboboxEntry,      // combobox > box.linked > entry.combo
  ComboboxButton,     // combobox > box.linked > button.combo
  ComboboxArrow,      // ... > button.combo > box > arrow
  SpinEntry,          // spinbutton.horizontal > entry
  SpinUp,             // spinbutton.horizontal > button.up
  SpinDown,           // spinbutton.horizontal > button.down
  ScrollbarTrough,    // scrollbar > contents > trough (with the scrollbar box)
  ScrollbarSlider,    // ... > trough > slider
  ScrollbarStepperBack,     // ... > contents > button.up (left or up arrow)
  ScrollbarStepperForward,  // ... > contents > button.down (right or down arrow)
  ScaleTrough,        // scale > contents > trough (with the scale box)
  ScaleHighlight,     // ... > trough > highlight
  ScaleSlider,        // ... > trough > slider
  ProgressTrough,     // progressbar > trough (with the progressbar box)
  ProgressBar,        // ... > trough > progress
  NotebookHeader,     // notebook > header.<side> with its tabs node
  NotebookTab,        // notebook > header.<side> > tabs > tab (Selected: the current one)
  NotebookPage,       // notebook.frame with its stack over the whole box; the
                      // header is painted over it
  PanedSeparator,     // paned > separator
  FrameBorder,        // frame > border (.flat for Shadow::Flat)
  TreeHeader,         // treeview.view > header > button
  ScrolledFrame,      // scrolledwindow.frame: the shadow round a scrolled view
  CheckLabel,         // checkbutton > label: its margins beside the indicator
  RadioLabel,         // radiobutton > label
  Count
};

// State bits, Ttk's meaning first and GTK 3's flag after.
enum State : unsigned {
  Active = 1u << 0,        // pointer over it: PRELIGHT
  Pressed = 1u << 1,       // pressed: ACTIVE
  Disabled = 1u << 2,      // INSENSITIVE
  Selected = 1u << 3,      // selected or checked: CHECKED
  Alternate = 1u << 4,     // INCONSISTENT
  Focus = 1u << 5,         // FOCUSED
  FocusVisible = 1u << 6,  // with Focus: the focus outline is drawn
  Backdrop = 1u << 7,      // the window is not the active one: BACKDROP
  ReadOnly = 1u << 8,      // entries: .read-only
  Default = 1u << 9,       // buttons: has the default (.default)
  CanDefault = 1u << 10    // buttons: may take the default (GTK 3 draws no difference)
};

enum class Orient { Horizontal, Vertical };
enum class Side { Top, Bottom, Left, Right };
// GTK 3 draws every shadow but Flat alike (GtkFrame only adds .flat).
enum class Shadow { Flat, In, Out, EtchedIn, EtchedOut };

struct Box {
  int x = 0, y = 0, width = 0, height = 0;
};

struct Request {
  Part part = Part::WindowBackground;
  unsigned state = 0;
  Orient orient = Orient::Horizontal;
  Box box;
  // Progress bars: the fraction shown, 0..1, which picks .empty and .full.
  double value = 0.0;
  // Notebook tabs and headers: the side of the page the tabs sit on.
  Side gap = Side::Top;
  Shadow shadow = Shadow::In;
  // Tree headings and notebook tabs: which of how many in their row, for
  // themes that round the first and last.
  int index = 0, count = 1;
};

struct Insets {
  int left = 0, right = 0, top = 0, bottom = 0;
  int horizontal() const { return left + right; }
  int vertical() const { return top + bottom; }
};

// A CSS node's box as GTK 3.24 computes it; min-width and min-height bound
// the content box (GTK 3 adds padding, border and margin outside them).
struct CssBox {
  int minWidth = 0, minHeight = 0;
  Insets margin, border, padding;
  Insets outside() const;  // margin + border + padding
};

struct Size {
  int width = 0, height = 0;
};

struct Rgba {
  double red = 0, green = 0, blue = 0, alpha = 0;
};

// Opens GTK 3 on the default display if no one has; false without one.
bool Initialise();

// GDK's window scale: GDK_SCALE, else the XSETTINGS manager's
// Gdk/WindowScalingFactor; 1 without a display.  Every box, size and CSS
// length below is in device pixels: at scale 2 the renderer paints each
// node at twice its CSS size, with the theme's scale-2 images and icons,
// as GTK 3 paints a window of that scale.
int WindowScale();

// Paints the request with the current GTK 3 theme; false for a part that
// has nothing to draw or an empty box.  `cr` draws in device pixels; at a
// window scale, a theme's images come out as GTK's own only on a surface
// whose device scale is the window's (RenderToDrawable makes one), since
// GTK draws them at the target's device resolution.
bool Render(cairo_t *cr, const Request &request);

// Paints onto an X drawable of the caller's own connection through a
// cairo Xlib surface, so the requests arrive in order with the caller's
// other requests on that connection; GTK's connection draws nothing.
bool RenderToDrawable(Display *display, Drawable drawable, Visual *visual,
                      int drawableWidth, int drawableHeight, const Request &request);

// Where what a part holds goes: its own node's content box once its
// nested nodes are placed (a scrollbar's trough content, where the slider
// moves; a progress trough's, where the progress grows).
Box PartContentBox(const Request &request);

// The part's own CSS node box; the request's box is not used, its value
// is (a progress trough's .empty and .full change its progress's CSS).
// A part drawn as nested nodes (a scrollbar's widget node, contents,
// trough) gives node 0 for the outermost; -1 is its own.
CssBox PartCss(const Request &request, int node = -1);
CssBox PartCss(Part part, unsigned state = 0, Orient orient = Orient::Horizontal,
               Side gap = Side::Top);

// The outer size GTK 3 gives the part with no text or image in it: the
// margin box, with what GTK puts inside (the indicator of a check button,
// the slider of a scrollbar or scale, a scrollbar's steppers).
Size PartSize(const Request &request);
Size PartSize(Part part, unsigned state = 0, Orient orient = Orient::Horizontal,
              Side gap = Side::Top);

// Which steppers the theme gives scrollbars (its has-*-stepper style
// properties), in the order GTK lays them: backward, secondary forward,
// the trough, secondary backward, forward.
struct Steppers {
  bool backward = false, secondaryForward = false, secondaryBackward = false, forward = false;
};
Steppers ScrollbarSteppers(Orient orient);

// A theme's named colour (@define-color); false when the theme has none.
bool LookupColor(const std::string &name, Rgba *colour);
Rgba Foreground(Part part, unsigned state = 0);
Rgba Background(Part part, unsigned state = 0);

// Drops every cached style context; they are rebuilt on next use.  Done by
// itself when the theme name, dark preference or icon theme changes; a
// caller that adds its own CSS provider to the screen calls it after.
void Invalidate();

}  // namespace gtk3
}  // namespace lumovex

#endif
