// Shared by the GTK 3 renderer's units: themes switched in-process, real
// GTK 3 widgets drawn offscreen, and pixel comparison.
#ifndef LUMOVEX_GTK3_TEST_SUPPORT_H
#define LUMOVEX_GTK3_TEST_SUPPORT_H

#include <gtk/gtk.h>

#include <ostream>
#include <string>

namespace gtk3test {

struct Theme {
  const char *name;
  bool dark;
  std::string label() const { return std::string(name) + (dark ? ":dark" : ""); }
};

// The themes every table runs in: GTK's two built in, light and dark, and
// two installed ones with their own CSS.
extern const Theme kThemes[4];

// Names the theme in gtest's messages.
void PrintTo(const Theme &theme, std::ostream *out);

void UseTheme(const Theme &theme);

// Settles pending layout and style work.
void Settle();

// A toplevel on the test's Xvfb holding one widget; destroyed with the
// object.  A real X window rather than GtkOffscreenWindow: GDK's X11 focus
// handling needs one.
class Offscreen {
 public:
  explicit Offscreen(GtkWidget *child, int width = -1, int height = -1);
  ~Offscreen();
  GtkWidget *window() const { return window_; }
  // Gives the window keyboard focus as a window manager would, so that
  // gtk_widget_has_visible_focus holds for its focus widget.
  void FocusVisible(GtkWidget *widget);
  void Backdrop();

 private:
  GtkWidget *window_;
};

// CSS over the theme, on the screen, for as long as the object lives.
class ExtraCss {
 public:
  explicit ExtraCss(const char *css);
  ~ExtraCss();

 private:
  GtkCssProvider *provider_ = nullptr;
};

// An enter and a motion event at (x, y) of the widget, as the X server
// would send them when the pointer moves there.
void MovePointer(GtkWidget *widget, int x, int y);

cairo_surface_t *NewSurface(int width, int height);

// The widget drawn as GTK draws it, into a transparent surface of its
// allocation's size in device pixels: at a window scale, that many times
// its logical size, the surface's device scale the window's.
cairo_surface_t *DrawWidget(GtkWidget *widget);

// GDK's window scale for the whole display, as GDK_SCALE or an XSETTINGS
// manager would give it; the tests go back to 1 after.
void SetWindowScale(int scale);

// A copy of part of a surface.
cairo_surface_t *Crop(cairo_surface_t *surface, int x, int y, int width, int height);

struct Difference {
  int pixels = 0;   // pixels differing by more than the tolerance
  int largest = 0;  // largest channel difference seen
  int total = 0;
  std::string describe() const;
};

Difference Compare(cairo_surface_t *a, cairo_surface_t *b, int tolerance);

// Whether a surface holds any pixel that is not fully transparent: a
// comparison of two blank pictures proves nothing.
bool HasInk(cairo_surface_t *surface);

// With LUMOVEX_GTK3_MAP set, a character map of where two pictures
// differ: G where GTK's is more opaque, O where ours is, x colour only.
void PrintMap(cairo_surface_t *want, cairo_surface_t *got);

void WritePng(cairo_surface_t *surface, const std::string &name);

}  // namespace gtk3test

#endif
