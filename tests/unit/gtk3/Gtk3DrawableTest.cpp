// Drawing onto an X pixmap through the caller's own Display gives the
// pixels drawing into an image surface gives; bad requests draw nothing.

// gtest first: Xlib's None and Bool macros would break its templates.
#include <gtest/gtest.h>

#include "Gtk3TestSupport.h"
#include "lumoVex_Gtk3.h"

#include <X11/Xutil.h>

namespace {

using namespace lumovex::gtk3;

const int kWidth = 90, kHeight = 40;
const unsigned long kGrey = 0x808080;

Request Make(Part part, Box box, unsigned state = 0) {
  Request request;
  request.part = part;
  request.box = box;
  request.state = state;
  return request;
}

// A few parts side by side over an opaque grey, as a Tk window would be.
const Request kScene[] = {
    Make(Part::Button, Box{2, 2, 40, 30}, Active),
    Make(Part::CheckIndicator, Box{48, 4, 16, 16}, Selected),
    Make(Part::RadioIndicator, Box{66, 4, 16, 16}, Selected | Backdrop),
    Make(Part::Entry, Box{44, 22, 44, 16}),
};

cairo_surface_t *SceneOnImage() {
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  cairo_t *cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0x80 / 255.0, 0x80 / 255.0, 0x80 / 255.0);
  cairo_paint(cr);
  for (const Request &request : kScene) EXPECT_TRUE(Render(cr, request));
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

class Drawable : public ::testing::TestWithParam<gtk3test::Theme> {};

TEST_P(Drawable, PixmapOnCallersDisplayMatchesImageSurface) {
  gtk3test::UseTheme(GetParam());
  // The caller's own connection, as Tk's would be: not GDK's.
  Display *display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  int screen = DefaultScreen(display);
  ASSERT_EQ(DefaultDepth(display, screen), 24);
  Pixmap pixmap = XCreatePixmap(display, RootWindow(display, screen), kWidth, kHeight, 24);
  GC gc = XCreateGC(display, pixmap, 0, nullptr);
  XSetForeground(display, gc, kGrey);
  XFillRectangle(display, pixmap, gc, 0, 0, kWidth, kHeight);
  for (const Request &request : kScene)
    EXPECT_TRUE(RenderToDrawable(display, pixmap, DefaultVisual(display, screen), kWidth, kHeight, request));
  // No XSync: the image request is ordered after the drawing on the same
  // connection.
  XImage *image = XGetImage(display, pixmap, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
  ASSERT_NE(image, nullptr);

  cairo_surface_t *want = SceneOnImage();
  cairo_surface_t *got = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kWidth, kHeight);
  unsigned char *data = cairo_image_surface_get_data(got);
  int stride = cairo_image_surface_get_stride(got);
  int inked = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      unsigned long pixel = XGetPixel(image, x, y) & 0xffffff;
      reinterpret_cast<uint32_t *>(data + y * stride)[x] = uint32_t(pixel) | 0xff000000u;
      if (pixel != kGrey) ++inked;
    }
  cairo_surface_mark_dirty(got);
  // The image is composited by pixman here, the pixmap through XRender in
  // the server (cairo-xlib sends masks and groups as separate operations):
  // a partly covered edge pixel may round two steps apart, nothing more.
  gtk3test::Difference diff = gtk3test::Compare(want, got, 2);
  std::printf("drawable\t%s\t%s\tinked %d\n", GetParam().label().c_str(), diff.describe().c_str(), inked);
  EXPECT_GT(inked, kWidth * kHeight / 10) << "nothing reached the pixmap";
  EXPECT_EQ(diff.pixels, 0) << diff.describe();
  gtk3test::WritePng(want, GetParam().label() + "-drawable-image");
  gtk3test::WritePng(got, GetParam().label() + "-drawable-pixmap");

  cairo_surface_destroy(want);
  cairo_surface_destroy(got);
  XDestroyImage(image);
  XFreeGC(display, gc);
  XFreePixmap(display, pixmap);
  XCloseDisplay(display);
}

INSTANTIATE_TEST_SUITE_P(Themes, Drawable, ::testing::ValuesIn(gtk3test::kThemes),
                         [](const ::testing::TestParamInfo<gtk3test::Theme> &info) {
                           std::string name = info.param.label();
                           for (char &ch : name)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return name;
                         });

TEST(BadRequests, DrawNothingAndSaySo) {
  gtk3test::UseTheme(gtk3test::kThemes[0]);
  cairo_surface_t *surface = gtk3test::NewSurface(20, 20);
  cairo_t *cr = cairo_create(surface);
  const Request cases[] = {
      Make(Part::Button, Box{0, 0, 0, 10}),
      Make(Part::Button, Box{0, 0, 10, -5}),
      Make(Part::Count, Box{0, 0, 10, 10}),
      Make(static_cast<Part>(-1), Box{0, 0, 10, 10}),
  };
  for (const Request &request : cases) EXPECT_FALSE(Render(cr, request));
  EXPECT_FALSE(Render(nullptr, Make(Part::Button, Box{0, 0, 10, 10})));
  cairo_destroy(cr);
  EXPECT_FALSE(gtk3test::HasInk(surface));
  cairo_surface_destroy(surface);

  Request fine = Make(Part::Button, Box{0, 0, 10, 10});
  EXPECT_FALSE(RenderToDrawable(nullptr, 1, nullptr, 10, 10, fine));
  Display *display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr);
  Visual *visual = DefaultVisual(display, DefaultScreen(display));
  EXPECT_FALSE(RenderToDrawable(display, 0, visual, 10, 10, fine));
  EXPECT_FALSE(RenderToDrawable(display, RootWindow(display, 0), visual, 0, 10, fine));
  XCloseDisplay(display);

  // A heading said to be the last of a huge row is drawn as the last of
  // three, without building a path of that many siblings.
  cairo_surface_t *huge = gtk3test::NewSurface(40, 24), *three = gtk3test::NewSurface(40, 24);
  Request last = Make(Part::TreeHeader, Box{0, 0, 40, 24});
  last.count = 2000000000;
  last.index = last.count - 1;
  cr = cairo_create(huge);
  EXPECT_TRUE(Render(cr, last));
  cairo_destroy(cr);
  last.count = 3;
  last.index = 2;
  cr = cairo_create(three);
  EXPECT_TRUE(Render(cr, last));
  cairo_destroy(cr);
  EXPECT_TRUE(gtk3test::HasInk(three));
  EXPECT_EQ(gtk3test::Compare(huge, three, 0).pixels, 0);
  cairo_surface_destroy(huge);
  cairo_surface_destroy(three);

  EXPECT_EQ(PartSize(Part::Count).width, 0);
  EXPECT_EQ(PartCss(Part::Count).minHeight, 0);
}

}  // namespace
