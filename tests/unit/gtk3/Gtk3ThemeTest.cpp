// Colours and theme changes: the renderer's colours are the ones a real
// widget's style context gives, and follow the theme when it changes.

// gtest first: Xlib's None and Bool macros would break its templates.
#include <gtest/gtest.h>

#include "Gtk3TestSupport.h"
#include "lumoVex_Gtk3.h"

#include <string>

namespace {

using namespace lumovex::gtk3;

// Compares the renderer's colours with those GTK reports for a live entry and its window, then
// checks that a theme switch reaches both Background and Render. The parameterised test selects
// the theme before it builds any widget, so both sides answer for the same one. The theme is
// process-wide state, which is why each test sets its own first.
void ExpectSame(const Rgba &ours, const GdkRGBA &gtk, const std::string &what) {
  EXPECT_NEAR(ours.red, gtk.red, 1e-6) << what;
  EXPECT_NEAR(ours.green, gtk.green, 1e-6) << what;
  EXPECT_NEAR(ours.blue, gtk.blue, 1e-6) << what;
  EXPECT_NEAR(ours.alpha, gtk.alpha, 1e-6) << what;
}

// The "background-color" property comes back as an allocated GdkRGBA the caller owns, so the value
// is copied out before it is freed.
GdkRGBA RealBackground(GtkStyleContext *context) {
  GdkRGBA *colour = nullptr;
  gtk_style_context_get(context, gtk_style_context_get_state(context), "background-color", &colour, nullptr);
  GdkRGBA result = *colour;
  gdk_rgba_free(colour);
  return result;
}

class Colours : public ::testing::TestWithParam<gtk3test::Theme> {};

TEST_P(Colours, MatchRealWidgets) {
  gtk3test::UseTheme(GetParam());
  std::string theme = GetParam().label();
  GtkWidget *entry = gtk_entry_new();
  gtk3test::Offscreen window(entry);
  // Both contexts belong to their widgets and are borrowed here, so they stay valid only while the
  // window lives.
  GtkStyleContext *windowStyle = gtk_widget_get_style_context(window.window());
  GtkStyleContext *entryStyle = gtk_widget_get_style_context(entry);

  ExpectSame(Background(Part::WindowBackground), RealBackground(windowStyle), theme + " window background");
  ExpectSame(Background(Part::Entry), RealBackground(entryStyle), theme + " entry background");
  GdkRGBA colour;
  gtk_style_context_get_color(entryStyle, gtk_style_context_get_state(entryStyle), &colour);
  ExpectSame(Foreground(Part::Entry), colour, theme + " entry text");

  // The entry's context now carries the insensitive flag, and passing its own state back makes GTK
  // answer for that; the renderer is told Disabled instead.
  gtk_widget_set_sensitive(entry, FALSE);
  gtk3test::Settle();
  gtk_style_context_get_color(entryStyle, gtk_style_context_get_state(entryStyle), &colour);
  ExpectSame(Foreground(Part::Entry, Disabled), colour, theme + " disabled entry text");

  // Every named colour the real window knows, the renderer knows alike.
  int named = 0;
  for (const char *name : {"theme_bg_color", "theme_fg_color", "theme_base_color", "theme_text_color",
                           "theme_selected_bg_color", "theme_selected_fg_color", "borders",
                           "insensitive_fg_color", "warning_color", "error_color"}) {
    GdkRGBA real;
    Rgba ours;
    bool known = gtk_style_context_lookup_color(windowStyle, name, &real);
    // Agreement is needed both ways: a name GTK lacks must be refused by the renderer too. The
    // colours are compared only when GTK filled in its own.
    EXPECT_EQ(LookupColor(name, &ours), bool(known)) << theme << " " << name;
    if (!known) continue;
    ++named;
    ExpectSame(ours, real, theme + " @" + name);
  }
  // Without this floor a theme that defined none of the ten names would skip every comparison and
  // still pass.
  EXPECT_GT(named, 3) << theme;
  EXPECT_FALSE(LookupColor("lumovex_no_such_colour", nullptr));
}

INSTANTIATE_TEST_SUITE_P(Themes, Colours, ::testing::ValuesIn(gtk3test::kThemes),
                         [](const ::testing::TestParamInfo<gtk3test::Theme> &info) {
                           // gtest accepts only letters, digits and underscores in these names, so
                           // "Adwaita:dark" becomes "Adwaita_dark".
                           std::string name = info.param.label();
                           for (char &ch : name)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return name;
                         });

// The weights add up to 1, so black gives 0 and white 1.
double Luminance(const Rgba &c) { return 0.2126 * c.red + 0.7152 * c.green + 0.0722 * c.blue; }

// The same part asked for before and after a theme change: the cached
// contexts must not keep answering for the old theme.
TEST(ThemeChange, RenderingFollowsTheTheme) {
  gtk3test::UseTheme(gtk3test::Theme{"Adwaita", false});
  double light = Luminance(Background(Part::WindowBackground));
  cairo_surface_t *before = gtk3test::NewSurface(30, 30);
  cairo_t *cr = cairo_create(before);
  // One request serves all three draws, leaving the theme as the only thing that changes.
  Request request;
  request.part = Part::Button;
  request.box = Box{0, 0, 30, 30};
  Render(cr, request);
  cairo_destroy(cr);

  gtk3test::UseTheme(gtk3test::Theme{"Adwaita", true});
  double dark = Luminance(Background(Part::WindowBackground));
  EXPECT_LT(dark, light - 0.3);
  cairo_surface_t *after = gtk3test::NewSurface(30, 30);
  cr = cairo_create(after);
  Render(cr, request);
  cairo_destroy(cr);
  // The surface has 900 pixels, so over two thirds must differ by more than 8 in some channel.
  EXPECT_GT(gtk3test::Compare(before, after, 8).pixels, 600);

  // And back: the light theme's exact pixels again.
  gtk3test::UseTheme(gtk3test::Theme{"Adwaita", false});
  cairo_surface_t *again = gtk3test::NewSurface(30, 30);
  cr = cairo_create(again);
  Render(cr, request);
  cairo_destroy(cr);
  EXPECT_EQ(gtk3test::Compare(before, again, 0).pixels, 0);
  cairo_surface_destroy(before);
  cairo_surface_destroy(after);
  cairo_surface_destroy(again);
}

}  // namespace
