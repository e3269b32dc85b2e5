// The renderer's pixels against real GTK 3 widgets of the same kind, size
// and state, drawn offscreen, in every theme of the table.  Where a part
// sits inside a widget, its place comes from the renderer's own sizes
// (PartCss, PartSize), never from the real widget, so a wrong size shows
// as wrong pixels.

// gtest first: Xlib's None and Bool macros would break its templates.
#include <gtest/gtest.h>

#include "Gtk3TestSupport.h"
#include "lumoVex_Gtk3.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace lumovex::gtk3;
using gtk3test::Offscreen;

struct Real {
  GtkWidget *root;    // put in the offscreen window
  GtkWidget *target;  // drawn and given the state
};

struct PixelCase {
  const char *name;
  std::function<Real()> make;
  int width, height;  // the root's size request; -1 for its natural size
  unsigned state;
  // Paints the renderer's picture of the target into a box of its size.
  std::function<void(cairo_t *, Box, unsigned)> ours;
};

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

GtkAdjustment *Adjustment(double value, double upper, double page) {
  return gtk_adjustment_new(value, 0, upper, 1, 10, page);
}

// Full page: the slider covers the whole trough.
void PaintScrollbar(cairo_t *cr, Box box, unsigned state, Orient orient) {
  Paint(cr, Part::ScrollbarTrough, box, state, orient);
  Size thickness = PartSize(Part::ScrollbarTrough, state, orient);
  // The trough's margin box: the scrollbar's and contents' insets off,
  // centred across at its natural thickness.
  Size slider = PartSize(Part::ScrollbarSlider, state, orient);
  CssBox trough = PartCss(Part::ScrollbarTrough, state, orient);
  bool horizontal = orient == Orient::Horizontal;
  int across = horizontal ? thickness.height : thickness.width;
  (void)across;
  Box inner = box;
  // Insets of the scrollbar node and of contents are the difference
  // between the whole size and the trough's own margin box.
  int troughAcross = std::max(horizontal ? trough.minHeight : trough.minWidth,
                              horizontal ? slider.height : slider.width) +
                     (horizontal ? trough.outside().vertical() : trough.outside().horizontal());
  int outer = (horizontal ? thickness.height : thickness.width) - troughAcross;
  if (horizontal) {
    inner.y += outer / 2;
    inner.height = troughAcross;
  } else {
    inner.x += outer / 2;
    inner.width = troughAcross;
  }
  Box content = Inside(inner, trough.outside());
  Box sliderBox = content;
  if (horizontal) {
    sliderBox.y = content.y + (content.height - slider.height) / 2;
    sliderBox.height = slider.height;
  } else {
    sliderBox.x = content.x + (content.width - slider.width) / 2;
    sliderBox.width = slider.width;
  }
  Paint(cr, Part::ScrollbarSlider, sliderBox, state, orient);
}

Real MakeScrollbar(GtkOrientation orientation) {
  return Alone(gtk_scrollbar_new(orientation, Adjustment(0, 100, 100)));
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
    {"scrollbar-h-disabled", [] { return MakeScrollbar(GTK_ORIENTATION_HORIZONTAL); }, 120, -1, Disabled,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Horizontal); }},
    {"scrollbar-v-backdrop", [] { return MakeScrollbar(GTK_ORIENTATION_VERTICAL); }, -1, 120, Backdrop,
     [](cairo_t *cr, Box b, unsigned s) { PaintScrollbar(cr, b, s, Orient::Vertical); }},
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
  GtkWidget *target = real.target;
  if (state & Disabled) gtk_widget_set_sensitive(real.root, FALSE);
  if (state & Selected) {
    if (GTK_IS_TOGGLE_BUTTON(target))
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(target), TRUE);
    else
      gtk_widget_set_state_flags(target, GTK_STATE_FLAG_CHECKED, FALSE);
  }
  if (state & Alternate) gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(target), TRUE);
  if (state & Active) gtk_widget_set_state_flags(target, GTK_STATE_FLAG_PRELIGHT, FALSE);
  if (state & Pressed) gtk_widget_set_state_flags(target, GTK_STATE_FLAG_ACTIVE, FALSE);
  if (state & ReadOnly) gtk_editable_set_editable(GTK_EDITABLE(target), FALSE);
  if (state & Default) {
    gtk_widget_set_can_default(target, TRUE);
    gtk_widget_grab_default(target);
  }
  if (state & Focus) window.FocusVisible(target);
  if (state & Backdrop) window.Backdrop();
  gtk3test::Settle();
}

class Pixels : public ::testing::TestWithParam<gtk3test::Theme> {};

// Antialiased edges of the same paths can land one step apart when cairo
// composites a group (icon shadows) in a different order; nothing else
// may differ.
const int kTolerance = 1;

TEST_P(Pixels, PartsMatchRealWidgets) {
  gtk3test::UseTheme(GetParam());
  int matched = 0;
  for (const PixelCase &c : kCases) {
    SCOPED_TRACE(c.name);
    Real real = c.make();
    Offscreen window(real.root, c.width, c.height);
    ApplyState(window, real, c.state);
    cairo_surface_t *want = gtk3test::DrawWidget(real.target);
    int width = cairo_image_surface_get_width(want), height = cairo_image_surface_get_height(want);
    cairo_surface_t *got = gtk3test::NewSurface(width, height);
    cairo_t *cr = cairo_create(got);
    c.ours(cr, Box{0, 0, width, height}, c.state);
    cairo_destroy(cr);
    gtk3test::Difference diff = gtk3test::Compare(want, got, kTolerance);
    std::string label = GetParam().label() + "-" + c.name;
    gtk3test::WritePng(want, label + "-gtk");
    gtk3test::WritePng(got, label + "-ours");
    EXPECT_TRUE(gtk3test::HasInk(want) || !gtk3test::HasInk(got)) << "GTK drew nothing";
    EXPECT_EQ(diff.pixels, 0) << label << " " << width << "x" << height << ": " << diff.describe();
    if (diff.pixels == 0) ++matched;
    std::printf("figure\t%s\t%s\t%dx%d\t%d\t%d\n", GetParam().label().c_str(), c.name, width, height,
                diff.pixels, diff.largest);
    cairo_surface_destroy(want);
    cairo_surface_destroy(got);
  }
  std::printf("figure\t%s\tmatched %d of %zu\n", GetParam().label().c_str(), matched,
              sizeof kCases / sizeof kCases[0]);
}

INSTANTIATE_TEST_SUITE_P(Themes, Pixels, ::testing::ValuesIn(gtk3test::kThemes),
                         [](const ::testing::TestParamInfo<gtk3test::Theme> &info) {
                           std::string name = info.param.label();
                           for (char &ch : name)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return name;
                         });

}  // namespace
