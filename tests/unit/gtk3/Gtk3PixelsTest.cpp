// The renderer's pixels against real GTK 3 widgets of the same kind, size
// and state, drawn offscreen, in every theme of the table.  Where a part
// sits inside a widget, its place comes from the renderer's own sizes
// (PartCss, PartSize), never from the real widget, so a wrong size shows
// as wrong pixels.

// gtest first: Xlib's None and Bool macros would break its templates.
#include <gtest/gtest.h>

#include "Gtk3TestSupport.h"
#include "lumoVex_Gtk3.h"

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumovex::gtk3;
using gtk3test::Offscreen;

struct Real {
  GtkWidget *root;    // put in the window
  GtkWidget *target;  // drawn and given the state; null for the window
  // How long its own animations run before it shows the state it was given.
  int settleMs = 0;
  // Whether a pointer is moved to its middle.
  bool pointerInside = false;
};

struct PixelCase {
  const char *name;
  std::function<Real()> make;
  int width, height;  // the root's size request; -1 for its natural size
  unsigned state;
  // Paints the renderer's picture of the target into a box of its size.
  std::function<void(cairo_t *, Box, unsigned)> ours;
  // Where the comparison looks, when the widget also draws text the
  // renderer leaves to the element layer; empty for everywhere.
  std::function<Box(Box, unsigned)> region = nullptr;
  // CSS added over the theme while the case runs.
  const char *css = nullptr;
};

// Half of a device length as GTK halves it, in whole logical pixels.
int Half(int length) { return length / WindowScale() / 2 * WindowScale(); }

Box Inside(Box box, const Insets &by) {
  return Box{box.x + by.left, box.y + by.top, box.width - by.horizontal(), box.height - by.vertical()};
}

void Paint(cairo_t *cr, Part part, Box box, unsigned state, Orient orient = Orient::Horizontal,
           double value = 0.0, Shadow shadow = Shadow::In) {
  Request request;
  request.part = part;
  request.state = state;
  request.orient = orient;
  request.box = box;
  request.value = value;
  request.shadow = shadow;
  Render(cr, request);
}

Real Alone(GtkWidget *widget) { return Real{widget, widget}; }

// The first radio button of a group starts checked; one with a partner
// outside the window can be cleared.
Real Radio() {
  GtkWidget *radio = gtk_radio_button_new_with_label(nullptr, "");
  GtkWidget *partner = gtk_radio_button_new_from_widget(GTK_RADIO_BUTTON(radio));
  g_object_ref_sink(partner);
  gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(partner), TRUE);
  g_object_set_data_full(G_OBJECT(radio), "partner", partner, g_object_unref);
  return Alone(radio);
}

// A check or radio button with an empty label: the indicator starts the
// content box, centred across it.
void PaintIndicatorButton(cairo_t *cr, Box box, unsigned state, Part button, Part indicator) {
  Paint(cr, button, box, state);
  Box content = Inside(box, PartCss(button, state).outside());
  Size size = PartSize(indicator, state);
  Paint(cr, indicator, Box{content.x, content.y + (content.height - size.height) / 2, size.width, size.height},
        state);
}

GtkAdjustment *Adjustment(double value, double upper, double page);

Real Toolbutton() {
  GtkWidget *toolbar = gtk_toolbar_new();
  GtkToolItem *item = gtk_tool_button_new(nullptr, "");
  gtk_toolbar_insert(GTK_TOOLBAR(toolbar), item, 0);
  // A toolbar reads gtk-enable-animations only once it is on a screen, so
  // an item put in before that still slides into place.
  return Real{toolbar, gtk_bin_get_child(GTK_BIN(item)), 400};
}

Real TreeHeader() {
  GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
  GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  GtkTreeViewColumn *column = gtk_tree_view_column_new_with_attributes(
      "", gtk_cell_renderer_text_new(), "text", 0, nullptr);
  gtk_tree_view_column_set_min_width(column, 60);
  gtk_tree_view_append_column(GTK_TREE_VIEW(view), column);
  return Real{view, gtk_tree_view_column_get_button(column)};
}

Real Progress(GtkOrientation orientation, double fraction) {
  GtkWidget *bar = gtk_progress_bar_new();
  gtk_orientable_set_orientation(GTK_ORIENTABLE(bar), orientation);
  gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(bar), fraction);
  return Alone(bar);
}

Request PartRequest(Part part, Box box, unsigned state, Orient orient, double value = 0.0) {
  Request request;
  request.part = part;
  request.box = box;
  request.state = state;
  request.orient = orient;
  request.value = value;
  return request;
}

// gtkprogressbar.c: the progress is its min-size plus the fraction of the
// rest of the trough's content, centred across.
void PaintProgress(cairo_t *cr, Box box, unsigned state, Orient orient, double fraction) {
  Paint(cr, Part::ProgressTrough, box, state, orient, fraction);
  Box inside = PartContentBox(PartRequest(Part::ProgressTrough, box, state, orient, fraction));
  Size progress = PartSize(PartRequest(Part::ProgressBar, Box(), state, orient, fraction));
  Box bar = inside;
  if (orient == Orient::Horizontal) {
    bar.width = progress.width + int((inside.width - progress.width) * fraction);
    bar.height = progress.height;
    bar.y = inside.y + (inside.height - progress.height) / 2;
  } else {
    bar.height = progress.height + int((inside.height - progress.height) * fraction);
    bar.width = progress.width;
    bar.x = inside.x + (inside.width - progress.width) / 2;
  }
  Paint(cr, Part::ProgressBar, bar, state, orient, fraction);
}

Real Scale(GtkOrientation orientation) {
  GtkWidget *scale = gtk_scale_new(orientation, Adjustment(0, 100, 0));
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  gtk_scale_set_has_origin(GTK_SCALE(scale), FALSE);
  return Alone(scale);
}

const int kPanePosition = 40;

Real Paned(GtkOrientation orientation) {
  GtkWidget *paned = gtk_paned_new(orientation);
  gtk_paned_pack1(GTK_PANED(paned), gtk_drawing_area_new(), TRUE, TRUE);
  gtk_paned_pack2(GTK_PANED(paned), gtk_drawing_area_new(), TRUE, TRUE);
  gtk_paned_set_position(GTK_PANED(paned), kPanePosition);
  return Alone(paned);
}

// The separator follows the first pane, across the whole paned, as thick
// as its CSS makes it.
void PaintPaned(cairo_t *cr, Box box, unsigned state, Orient orient) {
  Size handle = PartSize(Part::PanedSeparator, state, orient);
  Box at = box;
  // The position is GTK's logical pixels.
  int position = kPanePosition * WindowScale();
  if (orient == Orient::Horizontal) {
    at.x += position;
    at.width = handle.width;
  } else {
    at.y += position;
    at.height = handle.height;
  }
  Paint(cr, Part::PanedSeparator, at, state, orient);
}

// A read-only combobox is its toggle button; the arrow ends the button's
// content box at its own width, the cell view before it draws nothing.
Real Combobox() {
  GtkWidget *combo = gtk_combo_box_text_new();
  // With no rows GTK makes the button insensitive.
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), "");
  return Real{combo, combo};
}

void PaintCombobox(cairo_t *cr, Box box, unsigned state) {
  Request request = PartRequest(Part::ComboboxButton, box, state, Orient::Horizontal);
  Render(cr, request);
  Box inside = PartContentBox(request);
  Size arrow = PartSize(Part::ComboboxArrow, state);
  Paint(cr, Part::ComboboxArrow,
        Box{inside.x + inside.width - arrow.width, inside.y, arrow.width, inside.height}, state);
}

// gtkspinbutton.c: the entry takes what the buttons leave, down then up
// at the end, each as wide as it measures, all as tall as the content box.
Real SpinButton() {
  // Made at its lowest value its down button would be insensitive.
  GtkWidget *spin = gtk_spin_button_new_with_range(-10, 10, 1);
  gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin), 0);
  return Alone(spin);
}

Box SpinButtonBox(Box box, unsigned state, Part part) {
  Request whole = PartRequest(Part::SpinEntry, box, state, Orient::Horizontal);
  Box content = Inside(box, PartCss(whole, 0).outside());
  int up = PartSize(Part::SpinUp, state).width, down = PartSize(Part::SpinDown, state).width;
  int right = content.x + content.width;
  if (part == Part::SpinUp) return Box{right - up, content.y, up, content.height};
  return Box{right - up - down, content.y, down, content.height};
}

void PaintSpinButton(cairo_t *cr, Box box, unsigned state, unsigned upState, unsigned downState) {
  Paint(cr, Part::SpinEntry, box, state);
  Paint(cr, Part::SpinDown, SpinButtonBox(box, state, Part::SpinDown), state | downState);
  Paint(cr, Part::SpinUp, SpinButtonBox(box, state, Part::SpinUp), state | upState);
}

// The buttons and the frame round them; the entry's digits are text, the
// element layer's to draw.
Box SpinButtonsRegion(Box box, unsigned state) {
  Box down = SpinButtonBox(box, state, Part::SpinDown);
  return Box{down.x, box.y, box.x + box.width - down.x, box.height};
}

// A notebook with one page whose tab label is an empty 30x12 area.
const int kTabLabelWidth = 30, kTabLabelHeight = 12;

Real Notebook(GtkPositionType side = GTK_POS_TOP) {
  GtkWidget *notebook = gtk_notebook_new();
  gtk_notebook_set_tab_pos(GTK_NOTEBOOK(notebook), side);
  GtkWidget *label = gtk_drawing_area_new();
  gtk_widget_set_size_request(label, kTabLabelWidth, kTabLabelHeight);
  gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_box_new(GTK_ORIENTATION_VERTICAL, 0), label);
  return Alone(notebook);
}

// gtknotebook.c with the tabs on top: the header at the top of the
// notebook's content box, as tall as the tab it holds; the tab at the
// start of the tabs' content, its label's size plus its own insets.
void PaintNotebook(cairo_t *cr, Box box, unsigned state, Side side = Side::Top) {
  Request page = PartRequest(Part::NotebookPage, box, state, Orient::Horizontal);
  page.gap = side;
  Render(cr, page);
  Request header = PartRequest(Part::NotebookHeader, box, state, Orient::Horizontal);
  Request tab = PartRequest(Part::NotebookTab, box, state | Selected, Orient::Horizontal);
  header.gap = tab.gap = side;
  CssBox tabCss = PartCss(tab);
  // The label's size is GTK's logical pixels.
  int tabWidth = std::max(tabCss.minWidth, kTabLabelWidth * WindowScale()) + tabCss.outside().horizontal();
  int tabHeight = std::max(tabCss.minHeight, kTabLabelHeight * WindowScale()) + tabCss.outside().vertical();
  Box content = Inside(box, PartCss(PartRequest(Part::NotebookPage, box, state, Orient::Horizontal), 0).outside());
  int headerHeight = PartCss(header, 0).outside().vertical() + PartCss(header, 1).outside().vertical() + tabHeight;
  int headerTop = side == Side::Top ? content.y : content.y + content.height - headerHeight;
  header.box = Box{content.x, headerTop, content.width, headerHeight};
  Render(cr, header);
  Box tabs = PartContentBox(header);
  tab.box = Box{tabs.x, tabs.y, tabWidth, tabs.height};
  Render(cr, tab);
}

// An editable combobox: the entry takes what the button leaves.
Real ComboboxWithEntry() {
  GtkWidget *combo = gtk_combo_box_text_new_with_entry();
  gtk_combo_box_text_append_text(GTK_COMBO_BOX_TEXT(combo), "");
  return Alone(combo);
}

void PaintComboboxWithEntry(cairo_t *cr, Box box, unsigned state) {
  Size button = PartSize(Part::ComboboxButton, state);
  Box entry{box.x, box.y, box.width - button.width, box.height};
  Box at{box.x + entry.width, box.y, button.width, box.height};
  Paint(cr, Part::ComboboxEntry, entry, state);
  Paint(cr, Part::ComboboxButton, at, state);
  Request arrow = PartRequest(Part::ComboboxArrow, at, state, Orient::Horizontal);
  Box inside = PartContentBox(PartRequest(Part::ComboboxButton, at, state, Orient::Horizontal));
  Size size = PartSize(arrow);
  arrow.box = Box{inside.x + inside.width - size.width, inside.y, size.width, inside.height};
  Render(cr, arrow);
}

// Three columns; the case's one is drawn, with its place in the row.
Real TreeHeaderOfThree(int which) {
  Real real = TreeHeader();
  for (int i = 0; i < 2; ++i) {
    GtkTreeViewColumn *column = gtk_tree_view_column_new_with_attributes(
        "", gtk_cell_renderer_text_new(), "text", 0, nullptr);
    gtk_tree_view_column_set_min_width(column, 60);
    gtk_tree_view_append_column(GTK_TREE_VIEW(real.root), column);
  }
  real.target = gtk_tree_view_column_get_button(gtk_tree_view_get_column(GTK_TREE_VIEW(real.root), which));
  return real;
}

void PaintHeaderOfThree(cairo_t *cr, Box box, unsigned state, int which) {
  Request request = PartRequest(Part::TreeHeader, box, state, Orient::Horizontal);
  request.index = which;
  request.count = 3;
  Render(cr, request);
}

// A scale with its origin shown, at 40 of 0..100.
const double kScaleValue = 40;

Real ScaleWithOrigin(GtkOrientation orientation) {
  GtkWidget *scale = gtk_scale_new(orientation, Adjustment(kScaleValue, 100, 0));
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  return Alone(scale);
}

// gtkrange.c: the slider travels the trough's content and half its own
// length past either end; the highlight runs from the content's start to
// the slider's middle.  GTK places it in whole logical pixels.
void PaintScaleWithOrigin(cairo_t *cr, Box box, unsigned state, Orient orient) {
  const int scale = WindowScale();
  Paint(cr, Part::ScaleTrough, box, state, orient);
  Box inside = PartContentBox(PartRequest(Part::ScaleTrough, box, state, orient));
  Size slider = PartSize(Part::ScaleSlider, state, orient);
  double fraction = kScaleValue / 100;
  Box at = inside, highlight = inside;
  if (orient == Orient::Horizontal) {
    int left = inside.x - Half(slider.width), right = inside.x + inside.width + Half(slider.width);
    at.x = left + scale * int((right - left - slider.width) / scale * fraction);
    at.width = slider.width;
    at.y = inside.y + Half(inside.height - slider.height);
    at.height = slider.height;
    highlight.width = std::max(at.x + Half(at.width) - inside.x, PartSize(Part::ScaleHighlight, state, orient).width);
  } else {
    int top = inside.y - Half(slider.height), bottom = inside.y + inside.height + Half(slider.height);
    at.y = top + scale * int((bottom - top - slider.height) / scale * fraction);
    at.height = slider.height;
    at.x = inside.x + Half(inside.width - slider.width);
    at.width = slider.width;
    highlight.height = std::max(at.y + Half(at.height) - inside.y, PartSize(Part::ScaleHighlight, state, orient).height);
  }
  Paint(cr, Part::ScaleHighlight, highlight, state, orient);
  Paint(cr, Part::ScaleSlider, at, state, orient);
}

GtkAdjustment *Adjustment(double value, double upper, double page) {
  return gtk_adjustment_new(value, 0, upper, 1, 10, page);
}

// gtkrange.c: the slider centred across the trough's content; along it,
// a scrollbar's full page covers the content, and a scale's slider at the
// lowest value overhangs its start by half its length.
void PaintRange(cairo_t *cr, Box box, unsigned state, Orient orient, Part trough, Part slider) {
  Paint(cr, trough, box, state, orient);
  Box inside = PartContentBox(PartRequest(trough, box, state, orient));
  Size size = PartSize(slider, state, orient);
  bool scale = trough == Part::ScaleTrough;
  Box at = inside;
  if (orient == Orient::Horizontal) {
    at.y = inside.y + Half(inside.height - size.height);
    at.height = size.height;
    if (scale) {
      at.x = inside.x - Half(size.width);
      at.width = size.width;
    }
  } else {
    at.x = inside.x + Half(inside.width - size.width);
    at.width = size.width;
    if (scale) {
      at.y = inside.y - Half(size.height);
      at.height = size.height;
    }
  }
  Paint(cr, slider, at, state, orient);
}

void PaintScrollbar(cairo_t *cr, Box box, unsigned state, Orient orient) {
  PaintRange(cr, box, state, orient, Part::ScrollbarTrough, Part::ScrollbarSlider);
}

// Steppers at both ends of the contents box, across all of it, each as
// long as it measures; the trough between them.  The page fills the
// range, so GTK makes both steppers insensitive.
void PaintScrollbarWithSteppers(cairo_t *cr, Box box, unsigned state, Orient orient) {
  PaintScrollbar(cr, box, state, orient);
  Request trough = PartRequest(Part::ScrollbarTrough, box, state, orient);
  Box contents = Inside(Inside(box, PartCss(trough, 0).outside()), PartCss(trough, 1).outside());
  bool horizontal = orient == Orient::Horizontal;
  for (Part part : {Part::ScrollbarStepperBack, Part::ScrollbarStepperForward}) {
    Size size = PartSize(part, state, orient);
    Box at = contents;
    bool back = part == Part::ScrollbarStepperBack;
    if (horizontal) {
      at.width = size.width;
      if (!back) at.x = contents.x + contents.width - size.width;
    } else {
      at.height = size.height;
      if (!back) at.y = contents.y + contents.height - size.height;
    }
    Paint(cr, part, at, state | Disabled, orient);
  }
}

const char *kSteppers =
    "scrollbar { -GtkScrollbar-has-backward-stepper: true; -GtkScrollbar-has-forward-stepper: true; }";

void PaintScale(cairo_t *cr, Box box, unsigned state, Orient orient) {
  PaintRange(cr, box, state, orient, Part::ScaleTrough, Part::ScaleSlider);
}

Real MakeScrollbar(GtkOrientation orientation) {
  return Alone(gtk_scrollbar_new(orientation, Adjustment(0, 100, 100)));
}

// GTK finds what is under the pointer from motion events; the case's
// Active state only marks the widget.
Real HoveredScrollbar(GtkOrientation orientation) {
  Real real = MakeScrollbar(orientation);
  real.pointerInside = true;
  return real;
}

const PixelCase kCases[] = {
    {"button", [] { return Alone(gtk_button_new()); }, 64, 34, 0,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"button-active", [] { return Alone(gtk_button_new()); }, 64, 34, Active,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"button-pressed", [] { return Alone(gtk_button_new()); }, 64, 34, Pressed | Active,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"button-disabled", [] { return Alone(gtk_button_new()); }, 64, 34, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"button-backdrop", [] { return Alone(gtk_button_new()); }, 64, 34, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"button-default", [] { return Alone(gtk_button_new()); }, 64, 34, Default,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"button-focus", [] { return Alone(gtk_button_new()); }, 64, 34, Focus | FocusVisible,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Button, b, s); }},
    {"check", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"check-checked", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Selected,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"check-mixed", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Alternate,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"check-hover-checked", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Active | Selected,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"check-disabled-checked", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Disabled | Selected,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"check-backdrop-checked", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Backdrop | Selected,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"check-focus", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Focus | FocusVisible,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"radio", Radio, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::RadioButton, Part::RadioIndicator); }},
    {"radio-checked", Radio, -1, -1, Selected,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::RadioButton, Part::RadioIndicator); }},
    {"radio-mixed", Radio, -1, -1, Alternate,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::RadioButton, Part::RadioIndicator); }},
    {"radio-disabled", Radio, -1, -1, Disabled | Selected,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::RadioButton, Part::RadioIndicator); }},
    {"entry", [] { return Alone(gtk_entry_new()); }, 120, 36, 0,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Entry, b, s); }},
    {"entry-disabled", [] { return Alone(gtk_entry_new()); }, 120, 36, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Entry, b, s); }},
    {"entry-readonly", [] { return Alone(gtk_entry_new()); }, 120, 36, ReadOnly,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Entry, b, s); }},
    {"entry-backdrop", [] { return Alone(gtk_entry_new()); }, 120, 36, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::Entry, b, s); }},
    {"scrollbar-h", [] { return MakeScrollbar(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Horizontal); }},
    {"scrollbar-v", [] { return MakeScrollbar(GTK_ORIENTATION_VERTICAL); }, -1, 120, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Vertical); }},
    // The pointer over the slider, which fills the scrollbar: the widget
    // node and the slider take the hover, contents and trough do not.
    {"scrollbar-h-hover", [] { return HoveredScrollbar(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, Active,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Horizontal); }},
    {"scrollbar-v-hover", [] { return HoveredScrollbar(GTK_ORIENTATION_VERTICAL); }, -1, 120, Active,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Vertical); }},
    {"combobox-hover", [] { Real real = Combobox(); real.pointerInside = true; return real; }, 120, -1,
     ReadOnly | Active,
     [](cairo_t *cr, Box b, unsigned s) { PaintCombobox(cr, b, s); }},
    {"scrollbar-h-disabled", [] { return MakeScrollbar(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Horizontal); }},
    {"scrollbar-v-backdrop", [] { return MakeScrollbar(GTK_ORIENTATION_VERTICAL); }, -1, 120, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Vertical); }},
    {"scale-h", [] { return Scale(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScale(cr, b, s, Orient::Horizontal); }},
    {"scale-v", [] { return Scale(GTK_ORIENTATION_VERTICAL); }, -1, 120, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScale(cr, b, s, Orient::Vertical); }},
    {"scale-h-disabled", [] { return Scale(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { PaintScale(cr, b, s, Orient::Horizontal); }},
    {"scale-h-backdrop", [] { return Scale(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintScale(cr, b, s, Orient::Horizontal); }},
    {"progress-h-0", [] { return Progress(GTK_ORIENTATION_HORIZONTAL, 0.0); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintProgress(cr, b, s, Orient::Horizontal, 0.0); }},
    {"progress-h-40", [] { return Progress(GTK_ORIENTATION_HORIZONTAL, 0.4); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintProgress(cr, b, s, Orient::Horizontal, 0.4); }},
    {"progress-h-100", [] { return Progress(GTK_ORIENTATION_HORIZONTAL, 1.0); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintProgress(cr, b, s, Orient::Horizontal, 1.0); }},
    {"progress-v-40", [] { return Progress(GTK_ORIENTATION_VERTICAL, 0.4); }, -1, 120, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintProgress(cr, b, s, Orient::Vertical, 0.4); }},
    {"progress-v-100-backdrop", [] { return Progress(GTK_ORIENTATION_VERTICAL, 1.0); }, -1, 120, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintProgress(cr, b, s, Orient::Vertical, 1.0); }},
    {"toolbutton", Toolbutton, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::ToolButton, b, s); }},
    {"toolbutton-active", Toolbutton, -1, -1, Active,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::ToolButton, b, s); }},
    {"toolbutton-pressed", Toolbutton, -1, -1, Active | Pressed,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::ToolButton, b, s); }},
    {"treeheader", TreeHeader, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::TreeHeader, b, s); }},
    {"treeheader-active", TreeHeader, -1, -1, Active,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::TreeHeader, b, s); }},
    {"treeheader-backdrop", TreeHeader, -1, -1, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::TreeHeader, b, s); }},
    {"window", [] { return Real{gtk_box_new(GTK_ORIENTATION_VERTICAL, 0), nullptr}; }, 50, 40, 0,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::WindowBackground, b, s); }},
    {"window-backdrop", [] { return Real{gtk_box_new(GTK_ORIENTATION_VERTICAL, 0), nullptr}; }, 50, 40,
     Backdrop, [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::WindowBackground, b, s); }},
    {"paned-h", [] { return Paned(GTK_ORIENTATION_HORIZONTAL); }, 120, 40, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintPaned(cr, b, s, Orient::Horizontal); }},
    {"paned-v", [] { return Paned(GTK_ORIENTATION_VERTICAL); }, 40, 120, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintPaned(cr, b, s, Orient::Vertical); }},
    {"combobox", Combobox, 120, -1, ReadOnly,
     [](cairo_t *cr, Box b, unsigned s) { PaintCombobox(cr, b, s); }},
    {"combobox-disabled", Combobox, 120, -1, ReadOnly | Disabled,
     [](cairo_t *cr, Box b, unsigned s) { PaintCombobox(cr, b, s); }},
    {"spinbutton", SpinButton, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintSpinButton(cr, b, s, 0, 0); }, SpinButtonsRegion},
    {"spinbutton-disabled", SpinButton, 120, -1, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { PaintSpinButton(cr, b, s, 0, 0); }, SpinButtonsRegion},
    {"spinbutton-backdrop", SpinButton, 120, -1, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintSpinButton(cr, b, s, 0, 0); }, SpinButtonsRegion},
    {"notebook", [] { return Notebook(); }, 120, 80, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintNotebook(cr, b, s); }},
    {"notebook-bottom", [] { return Notebook(GTK_POS_BOTTOM); }, 120, 80, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintNotebook(cr, b, s, Side::Bottom); }},
    {"notebook-backdrop", [] { return Notebook(); }, 120, 80, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintNotebook(cr, b, s); }},
    {"scrollbar-h-steppers", [] { return MakeScrollbar(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbarWithSteppers(cr, b, s, Orient::Horizontal); },
     nullptr, kSteppers},
    {"scrollbar-v-steppers", [] { return MakeScrollbar(GTK_ORIENTATION_VERTICAL); }, -1, 120, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbarWithSteppers(cr, b, s, Orient::Vertical); },
     nullptr, kSteppers},
    {"scrollbar-h-steppers-disabled", [] { return MakeScrollbar(GTK_ORIENTATION_HORIZONTAL); }, 120, -1,
     Disabled, [](cairo_t *cr, Box b, unsigned s) { PaintScrollbarWithSteppers(cr, b, s, Orient::Horizontal); },
     nullptr, kSteppers},
    {"combobox-entry", ComboboxWithEntry, 140, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintComboboxWithEntry(cr, b, s); }},
    {"combobox-entry-disabled", ComboboxWithEntry, 140, -1, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { PaintComboboxWithEntry(cr, b, s); }},
    {"treeheader-first-of-3", [] { return TreeHeaderOfThree(0); }, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintHeaderOfThree(cr, b, s, 0); }},
    {"treeheader-middle-of-3", [] { return TreeHeaderOfThree(1); }, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintHeaderOfThree(cr, b, s, 1); }},
    {"treeheader-last-of-3", [] { return TreeHeaderOfThree(2); }, -1, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintHeaderOfThree(cr, b, s, 2); }},
    {"check-pressed", [] { return Alone(gtk_check_button_new_with_label("")); }, -1, -1, Active | Pressed,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::CheckButton, Part::CheckIndicator); }},
    {"radio-hover", Radio, -1, -1, Active,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::RadioButton, Part::RadioIndicator); }},
    {"radio-focus", Radio, -1, -1, Selected | Focus | FocusVisible,
     [](cairo_t *cr, Box b, unsigned s) { PaintIndicatorButton(cr, b, s, Part::RadioButton, Part::RadioIndicator); }},
    {"frame-etched",
     [] {
       GtkWidget *frame = gtk_frame_new(nullptr);
       gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_ETCHED_IN);
       return Alone(frame);
     },
     80, 60, 0,
     [](cairo_t *cr, Box b, unsigned s) {
       Paint(cr, Part::FrameBorder, b, s, Orient::Horizontal, 0.0, Shadow::EtchedIn);
     }},
    {"scale-h-origin", [] { return ScaleWithOrigin(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScaleWithOrigin(cr, b, s, Orient::Horizontal); }},
    {"scale-v-origin", [] { return ScaleWithOrigin(GTK_ORIENTATION_VERTICAL); }, -1, 120, 0,
     [](cairo_t *cr, Box b, unsigned s) { PaintScaleWithOrigin(cr, b, s, Orient::Vertical); }},
    {"scale-h-origin-backdrop", [] { return ScaleWithOrigin(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintScaleWithOrigin(cr, b, s, Orient::Horizontal); }},
    {"frame-in", [] { return Alone(gtk_frame_new(nullptr)); }, 80, 60, 0,
     [](cairo_t *cr, Box b, unsigned s) { Paint(cr, Part::FrameBorder, b, s); }},
    {"frame-none",
     [] {
       GtkWidget *frame = gtk_frame_new(nullptr);
       gtk_frame_set_shadow_type(GTK_FRAME(frame), GTK_SHADOW_NONE);
       return Alone(frame);
     },
     80, 60, 0,
     [](cairo_t *cr, Box b, unsigned s) {
       Paint(cr, Part::FrameBorder, b, s, Orient::Horizontal, 0.0, Shadow::Flat);
     }},
};

// The real widget in the case's state, as a GTK application would set it.
void ApplyState(Offscreen &window, const Real &real, unsigned state) {
  GtkWidget *target = real.target ? real.target : window.window();
  if (state & Disabled) gtk_widget_set_sensitive(real.root, FALSE);
  if (state & Selected) {
    if (GTK_IS_TOGGLE_BUTTON(target))
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(target), TRUE);
    else
      gtk_widget_set_state_flags(target, GTK_STATE_FLAG_CHECKED, FALSE);
  }
  if (state & Alternate) gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(target), TRUE);
  if (real.pointerInside)
    gtk3test::MovePointer(target, gtk_widget_get_allocated_width(target) / 2,
                          gtk_widget_get_allocated_height(target) / 2);
  else if (state & Active)
    gtk_widget_set_state_flags(target, GTK_STATE_FLAG_PRELIGHT, FALSE);
  if (state & Pressed) gtk_widget_set_state_flags(target, GTK_STATE_FLAG_ACTIVE, FALSE);
  if ((state & ReadOnly) && GTK_IS_EDITABLE(target))
    gtk_editable_set_editable(GTK_EDITABLE(target), FALSE);
  if (state & Default) {
    gtk_widget_set_can_default(target, TRUE);
    gtk_widget_grab_default(target);
  }
  if (state & Focus) window.FocusVisible(target);
  if (state & Backdrop) window.Backdrop();
  if (real.settleMs) g_usleep(real.settleMs * 1000);
  gtk3test::Settle();
}

class Pixels : public ::testing::TestWithParam<gtk3test::Theme> {};

// The renderer makes the same GTK calls on the same boxes as the widget:
// every pixel must come out the same.
const int kTolerance = 0;

// The whole table in a window of the given scale; the renderer's boxes
// and sizes are then device pixels, twice GTK's logical ones at scale 2.
void MatchRealWidgets(const gtk3test::Theme &theme, int scale) {
  gtk3test::UseTheme(theme);
  gtk3test::SetWindowScale(scale);
  std::string at = scale == 1 ? "" : "@" + std::to_string(scale);
  int matched = 0;
  const char *only = std::getenv("LUMOVEX_GTK3_CASE");
  for (const PixelCase &c : kCases) {
    // LUMOVEX_GTK3_CASE=a,b runs those cases alone, for a closer look.
    if (only && ("," + std::string(only) + ",").find("," + std::string(c.name) + ",") == std::string::npos)
      continue;
    SCOPED_TRACE(c.name);
    gtk3test::ExtraCss extra(c.css);
    Real real = c.make();
    Offscreen window(real.root, c.width, c.height);
    ApplyState(window, real, c.state);
    cairo_surface_t *want = gtk3test::DrawWidget(real.target ? real.target : window.window());
    int width = cairo_image_surface_get_width(want), height = cairo_image_surface_get_height(want);
    // Ours as RenderToDrawable paints: on a surface of the window's
    // device scale (GTK loads scaled images by it), in device pixels.
    cairo_surface_t *got = gtk3test::NewSurface(width, height);
    cairo_surface_set_device_scale(got, scale, scale);
    cairo_t *cr = cairo_create(got);
    cairo_scale(cr, 1.0 / scale, 1.0 / scale);
    c.ours(cr, Box{0, 0, width, height}, c.state);
    cairo_destroy(cr);
    if (c.region) {
      Box region = c.region(Box{0, 0, width, height}, c.state);
      cairo_surface_t *croppedWant = gtk3test::Crop(want, region.x, region.y, region.width, region.height);
      cairo_surface_t *croppedGot = gtk3test::Crop(got, region.x, region.y, region.width, region.height);
      cairo_surface_destroy(want);
      cairo_surface_destroy(got);
      want = croppedWant;
      got = croppedGot;
    }
    gtk3test::Difference diff = gtk3test::Compare(want, got, kTolerance);
    std::string label = theme.label() + at + "-" + c.name;
    gtk3test::WritePng(want, label + "-gtk");
    gtk3test::WritePng(got, label + "-ours");
    EXPECT_TRUE(gtk3test::HasInk(want) || !gtk3test::HasInk(got)) << "GTK drew nothing";
    EXPECT_EQ(diff.pixels, 0) << label << " " << width << "x" << height << ": " << diff.describe();
    if (diff.pixels == 0)
      ++matched;
    else
      gtk3test::PrintMap(want, got);
    std::printf("figure\t%s%s\t%s\t%dx%d\t%d\t%d\n", theme.label().c_str(), at.c_str(), c.name, width,
                height, diff.pixels, diff.largest);
    cairo_surface_destroy(want);
    cairo_surface_destroy(got);
  }
  std::printf("figure\t%s%s\tmatched %d of %zu\n", theme.label().c_str(), at.c_str(), matched,
              sizeof kCases / sizeof kCases[0]);
  gtk3test::SetWindowScale(1);
}

TEST_P(Pixels, PartsMatchRealWidgets) { MatchRealWidgets(GetParam(), 1); }

// GDK_SCALE=2: each node at twice its CSS size, the theme's images and
// icons at scale 2, as GTK draws a window of that scale.
TEST_P(Pixels, PartsMatchRealWidgetsAtScale2) { MatchRealWidgets(GetParam(), 2); }

INSTANTIATE_TEST_SUITE_P(Themes, Pixels, ::testing::ValuesIn(gtk3test::kThemes),
                         [](const ::testing::TestParamInfo<gtk3test::Theme> &info) {
                           std::string name = info.param.label();
                           for (char &ch : name)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return name;
                         });

}  // namespace
