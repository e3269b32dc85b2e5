// The renderer's part sizes against the natural size GTK 3 gives a real
// widget of that kind, to within a pixel, in every theme of the table.

// gtest first: Xlib's None and Bool macros would break its templates.
#include <gtest/gtest.h>

#include "Gtk3TestSupport.h"
#include "lumoVex_Gtk3.h"

#include <cstdlib>
#include <algorithm>
#include <functional>
#include <string>

namespace {

using namespace lumovex::gtk3;

struct Natural {
  int width = -1, height = -1;  // -1: that dimension is not compared
};

struct SizeCase {
  const char *name;
  std::function<GtkWidget *()> make;
  // The renderer's answer for the widget's natural size, built from its
  // part sizes and the real widget's text children where it has them.
  std::function<Natural(GtkWidget *)> ours;
  bool width, height;  // which of GTK's natural sizes to compare
};

Natural Both(Size size) { return Natural{size.width, size.height}; }

// GTK measures in logical pixels, the renderer in device ones: a real
// child's size is taken at the window scale.
int LabelWidth(GtkWidget *button) {
  int minimum, natural;
  gtk_widget_get_preferred_width(gtk_bin_get_child(GTK_BIN(button)), &minimum, &natural);
  return natural * WindowScale();
}

// A gadget round a child widget: the larger of its min-size and the
// child's natural size, with its padding, border and margin.
Natural AroundChild(const CssBox &css, GtkWidget *child) {
  int minimum, width, height;
  gtk_widget_get_preferred_width(child, &minimum, &width);
  gtk_widget_get_preferred_height(child, &minimum, &height);
  width *= WindowScale();
  height *= WindowScale();
  return Natural{std::max(css.minWidth, width) + css.outside().horizontal(),
                 std::max(css.minHeight, height) + css.outside().vertical()};
}

// The toolbar's button, measured: what the case compares is that button.
GtkWidget *ToolbarButton() {
  GtkToolItem *item = gtk_tool_button_new(nullptr, "Label");
  gtk_tool_item_set_is_important(item, TRUE);
  gtk_widget_show_all(GTK_WIDGET(item));
  GtkWidget *toolbar = gtk_toolbar_new();
  gtk_toolbar_set_style(GTK_TOOLBAR(toolbar), GTK_TOOLBAR_TEXT);
  gtk_toolbar_insert(GTK_TOOLBAR(toolbar), item, 0);
  return toolbar;
}

GtkWidget *InnerButton(GtkWidget *toolbar) {
  return gtk_bin_get_child(GTK_BIN(gtk_toolbar_get_nth_item(GTK_TOOLBAR(toolbar), 0)));
}

GtkWidget *ToolbarButtonLabel(GtkWidget *toolbar) { return gtk_bin_get_child(GTK_BIN(InnerButton(toolbar))); }

GtkWidget *TreeHeading() {
  GtkListStore *store = gtk_list_store_new(1, G_TYPE_STRING);
  GtkWidget *view = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
  g_object_unref(store);
  gtk_tree_view_append_column(GTK_TREE_VIEW(view), gtk_tree_view_column_new_with_attributes(
                                                       "Heading", gtk_cell_renderer_text_new(), "text", 0, nullptr));
  return view;
}

GtkWidget *TreeHeadingButton(GtkWidget *view) {
  return gtk_tree_view_column_get_button(gtk_tree_view_get_column(GTK_TREE_VIEW(view), 0));
}

GtkWidget *TreeHeadingChild(GtkWidget *view) { return gtk_bin_get_child(GTK_BIN(TreeHeadingButton(view))); }

// The widget whose natural size a case compares: a toolbar's or tree
// view's button, or the widget itself.
GtkWidget *Measured(const char *name, GtkWidget *widget) {
  if (std::string(name) == "toolbutton") return InnerButton(widget);
  if (std::string(name) == "treeheader") return TreeHeadingButton(widget);
  return widget;
}

GtkWidget *Scrollbar(GtkOrientation orientation) {
  return gtk_scrollbar_new(orientation, gtk_adjustment_new(0, 0, 100, 1, 10, 10));
}

GtkWidget *Scale(GtkOrientation orientation) {
  GtkWidget *scale = gtk_scale_new(orientation, gtk_adjustment_new(0, 0, 100, 1, 10, 0));
  gtk_scale_set_draw_value(GTK_SCALE(scale), FALSE);
  return scale;
}

GtkWidget *Progress(GtkOrientation orientation) {
  GtkWidget *bar = gtk_progress_bar_new();
  gtk_orientable_set_orientation(GTK_ORIENTABLE(bar), orientation);
  return bar;
}

GtkWidget *Paned(GtkOrientation orientation) {
  GtkWidget *paned = gtk_paned_new(orientation);
  gtk_paned_pack1(GTK_PANED(paned), gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0), TRUE, TRUE);
  gtk_paned_pack2(GTK_PANED(paned), gtk_box_new(GTK_ORIENTATION_HORIZONTAL, 0), TRUE, TRUE);
  return paned;
}

const SizeCase kCases[] = {
    {"button", [] { return gtk_button_new_with_label("Label"); },
     [](GtkWidget *w) { return AroundChild(PartCss(Part::Button), gtk_bin_get_child(GTK_BIN(w))); }, true,
     true},
    {"toolbutton", ToolbarButton,
     [](GtkWidget *w) { return AroundChild(PartCss(Part::ToolButton), ToolbarButtonLabel(w)); }, true, true},
    {"treeheader", TreeHeading,
     [](GtkWidget *w) { return AroundChild(PartCss(Part::TreeHeader), TreeHeadingChild(w)); }, true, true},
    // A check button's width: its box, the indicator, and its label.
    {"check", [] { return gtk_check_button_new_with_label("Label"); },
     [](GtkWidget *w) { return Natural{PartSize(Part::CheckButton).width + LabelWidth(w), -1}; }, true,
     false},
    {"radio", [] { return gtk_radio_button_new_with_label(nullptr, "Label"); },
     [](GtkWidget *w) { return Natural{PartSize(Part::RadioButton).width + LabelWidth(w), -1}; }, true,
     false},
    {"scrollbar-h", [] { return Scrollbar(GTK_ORIENTATION_HORIZONTAL); },
     [](GtkWidget *) { return Both(PartSize(Part::ScrollbarTrough, 0, Orient::Horizontal)); }, true, true},
    {"scrollbar-v", [] { return Scrollbar(GTK_ORIENTATION_VERTICAL); },
     [](GtkWidget *) { return Both(PartSize(Part::ScrollbarTrough, 0, Orient::Vertical)); }, true, true},
    {"scale-h", [] { return Scale(GTK_ORIENTATION_HORIZONTAL); },
     [](GtkWidget *) { return Both(PartSize(Part::ScaleTrough, 0, Orient::Horizontal)); }, false, true},
    {"scale-v", [] { return Scale(GTK_ORIENTATION_VERTICAL); },
     [](GtkWidget *) { return Both(PartSize(Part::ScaleTrough, 0, Orient::Vertical)); }, true, false},
    {"progress-h", [] { return Progress(GTK_ORIENTATION_HORIZONTAL); },
     [](GtkWidget *) { return Both(PartSize(Part::ProgressTrough, 0, Orient::Horizontal)); }, true, true},
    {"progress-v", [] { return Progress(GTK_ORIENTATION_VERTICAL); },
     [](GtkWidget *) { return Both(PartSize(Part::ProgressTrough, 0, Orient::Vertical)); }, true, true},
    {"paned-h", [] { return Paned(GTK_ORIENTATION_HORIZONTAL); },
     [](GtkWidget *) { return Natural{PartSize(Part::PanedSeparator, 0, Orient::Horizontal).width, -1}; },
     true, false},
    {"paned-v", [] { return Paned(GTK_ORIENTATION_VERTICAL); },
     [](GtkWidget *) { return Natural{-1, PartSize(Part::PanedSeparator, 0, Orient::Vertical).height}; },
     false, true},
    {"frame", [] { return gtk_frame_new(nullptr); },
     [](GtkWidget *) { return Both(PartSize(Part::FrameBorder)); }, true, true},
};

class Sizes : public ::testing::TestWithParam<gtk3test::Theme> {};

// Each case in a window of the given scale: the renderer's device pixels
// are GTK's natural size times the scale, to within a logical pixel.
void MeasureAsRealWidgets(const gtk3test::Theme &theme, int scale) {
  gtk3test::UseTheme(theme);
  gtk3test::SetWindowScale(scale);
  std::string label = theme.label() + (scale == 1 ? "" : "@" + std::to_string(scale));
  for (const SizeCase &c : kCases) {
    SCOPED_TRACE(c.name);
    GtkWidget *widget = c.make();
    gtk3test::Offscreen window(widget);
    int minimum, natural[2];
    GtkWidget *measured = Measured(c.name, widget);
    gtk_widget_get_preferred_width(measured, &minimum, &natural[0]);
    gtk_widget_get_preferred_height(measured, &minimum, &natural[1]);
    natural[0] *= scale;
    natural[1] *= scale;
    Natural ours = c.ours(widget);
    std::printf("size\t%s\t%s\tgtk %dx%d\tours %dx%d\n", label.c_str(), c.name, natural[0], natural[1],
                ours.width, ours.height);
    if (c.width) {
      EXPECT_NEAR(ours.width, natural[0], scale) << label << " " << c.name << " width";
    }
    if (c.height) {
      EXPECT_NEAR(ours.height, natural[1], scale) << label << " " << c.name << " height";
    }
  }
  gtk3test::SetWindowScale(1);
}

TEST_P(Sizes, PartsMeasureAsRealWidgets) { MeasureAsRealWidgets(GetParam(), 1); }

TEST_P(Sizes, PartsMeasureAsRealWidgetsAtScale2) { MeasureAsRealWidgets(GetParam(), 2); }

INSTANTIATE_TEST_SUITE_P(Themes, Sizes, ::testing::ValuesIn(gtk3test::kThemes),
                         [](const ::testing::TestParamInfo<gtk3test::Theme> &info) {
                           std::string name = info.param.label();
                           for (char &ch : name)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return name;
                         });

}  // namespace
