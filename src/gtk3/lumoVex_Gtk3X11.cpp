// Drawing onto an X drawable of the caller's connection.  The cairo Xlib
// surface sends its requests on that Display, so they are ordered with the
// caller's own (a Tk widget's later XCopyArea sees them done) without any
// XSync; GTK's own connection only reads settings.

#include "lumoVex_Gtk3.h"

#include <cairo-xlib.h>

namespace lumovex {
namespace gtk3 {

bool RenderToDrawable(Display *display, Drawable drawable, Visual *visual, int drawableWidth,
                      int drawableHeight, const Request &request) {
  if (!display || !drawable || !visual || drawableWidth <= 0 || drawableHeight <= 0) return false;
  cairo_surface_t *surface =
      cairo_xlib_surface_create(display, drawable, visual, drawableWidth, drawableHeight);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  // The surface has GDK's window scale as its device scale, as GDK gives a
  // scaled window's: what GTK draws at its target's device resolution (the
  // theme's images, blurred shadows) is then made at full resolution rather
  // than scaled up.  The context starts in device pixels, as Render wants.
  const int scale = WindowScale();
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, 1.0 / scale, 1.0 / scale);
  bool drawn = Render(cr, request);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  cairo_surface_destroy(surface);
  return drawn;
}

}  // namespace gtk3
}  // namespace lumovex
