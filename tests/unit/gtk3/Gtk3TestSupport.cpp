// gtest first: Xlib's None and Bool macros would break its templates.
#include <gtest/gtest.h>

#include "Gtk3TestSupport.h"
#include "lumoVex_Gtk3.h"

#include <gdk/gdkx.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace gtk3test {

// Adwaita stands here twice, told apart by the dark flag. The size tests run once per entry and
// take their names from label(), so labels must stay distinct even after other characters become
// underscores.
const Theme kThemes[4] = {{"Adwaita", false}, {"Adwaita", true}, {"HighContrast", false}, {"Arc", false}};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of Theme.
void PrintTo(const Theme &theme, std::ostream *out) { *out << theme.label(); }

void UseTheme(const Theme &theme) {
  GtkSettings *settings = gtk_settings_get_default();
  g_object_set(settings, "gtk-theme-name", theme.name, "gtk-application-prefer-dark-theme",
               theme.dark ? TRUE : FALSE, nullptr);
  Settle();
}

void Settle() {
  // FALSE keeps an iteration from blocking, and the cap of 200 stops a source that keeps queueing
  // events from hanging the test. Returning therefore doesn't prove that the queue is empty.
  for (int i = 0; i < 200 && gtk_events_pending(); ++i) gtk_main_iteration_do(FALSE);
}

// The window takes ownership of the child. A size is requested if either dimension is positive,
// and it is a minimum: a child that needs more still gets more.
Offscreen::Offscreen(GtkWidget *child, int width, int height) : window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  gtk_container_add(GTK_CONTAINER(window_), child);
  if (width > 0 || height > 0) gtk_widget_set_size_request(child, width, height);
  gtk_widget_show_all(window_);
  Settle();
}

// Destroying the window destroys the child with it, so widget pointers taken from it must not be
// used afterwards.
Offscreen::~Offscreen() {
  gtk_widget_destroy(window_);
  Settle();
}

void Offscreen::FocusVisible(GtkWidget *widget) {
  gtk_window_set_focus_visible(GTK_WINDOW(window_), TRUE);
  // The focus widget is picked before the event is sent, so that the window's focus-in has a
  // widget to pass the focus to.
  gtk_widget_grab_focus(widget);
  GdkEvent *event = gdk_event_new(GDK_FOCUS_CHANGE);
  // gdk_event_free drops a reference on the event's window, hence the extra one taken here.
  event->focus_change.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(window_)));
  event->focus_change.in = TRUE;
  gtk_widget_send_focus_change(window_, event);
  gdk_event_free(event);
  Settle();
}

void Offscreen::Backdrop() {
  // FALSE adds the backdrop flag to the flags already set instead of replacing them.
  gtk_widget_set_state_flags(window_, GTK_STATE_FLAG_BACKDROP, FALSE);
  Settle();
}

ExtraCss::ExtraCss(const char *css) {
  // Null CSS installs nothing, and the destructor then has nothing to undo.
  if (!css) return;
  provider_ = gtk_css_provider_new();
  EXPECT_TRUE(gtk_css_provider_load_from_data(provider_, css, -1, nullptr));
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider_),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The renderer follows the theme through GtkSettings; CSS put on the
  // screen by hand is the caller's to announce.
  lumovex::gtk3::Invalidate();
  Settle();
}

ExtraCss::~ExtraCss() {
  if (!provider_) return;
  gtk_style_context_remove_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider_));
  g_object_unref(provider_);
  lumovex::gtk3::Invalidate();
  Settle();
}

// Widgets such as buttons and ranges take pointer events on input-only
// windows of their own: the event goes to the one under the point.
GdkWindow *EventWindowAt(GtkWidget *widget, int x, int y, int *windowX, int *windowY) {
  GdkWindow *parent = gtk_widget_get_window(widget);
  // A widget without its own window shares its parent's, whose children may belong to siblings.
  // Only windows owned by the widget or its descendants count, and the first that holds the point
  // wins.
  for (GList *child = gdk_window_peek_children(parent); child; child = child->next) {
    GdkWindow *window = GDK_WINDOW(child->data);
    gpointer owner = nullptr;
    gdk_window_get_user_data(window, &owner);
    if (!owner || !(owner == widget || gtk_widget_is_ancestor(GTK_WIDGET(owner), widget))) continue;
    int wx, wy;
    gdk_window_get_position(window, &wx, &wy);
    // The right and bottom edges are exclusive: a window at x 10 with width 20 holds 10 to 29, and
    // a point at 15 becomes 5 inside it.
    if (x < wx || y < wy || x >= wx + gdk_window_get_width(window) || y >= wy + gdk_window_get_height(window))
      continue;
    *windowX = x - wx;
    *windowY = y - wy;
    return window;
  }
  *windowX = x;
  *windowY = y;
  return parent;
}

void MovePointer(GtkWidget *widget, int x, int y) {
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  int wx, wy;
  GdkWindow *window = EventWindowAt(widget, allocation.x + x, allocation.y + y, &wx, &wy);
  GdkDevice *pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  // The enter comes first, so the widget knows the pointer is inside before it moves.
  for (GdkEventType type : {GDK_ENTER_NOTIFY, GDK_MOTION_NOTIFY}) {
    GdkEvent *event = gdk_event_new(type);
    gdk_event_set_device(event, pointer);
    if (type == GDK_ENTER_NOTIFY) {
      event->crossing.window = GDK_WINDOW(g_object_ref(window));
      event->crossing.x = wx;
      event->crossing.y = wy;
      event->crossing.mode = GDK_CROSSING_NORMAL;
      event->crossing.detail = GDK_NOTIFY_ANCESTOR;
    } else {
      event->motion.window = GDK_WINDOW(g_object_ref(window));
      event->motion.x = wx;
      event->motion.y = wy;
    }
    // The event is dispatched directly, without moving the real pointer.
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
  Settle();
}

cairo_surface_t *NewSurface(int width, int height) {
  // A new image surface starts fully transparent. The caller owns it and must destroy it.
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
}

cairo_surface_t *DrawWidget(GtkWidget *widget) {
  Settle();
  // A state change that queues a resize (taking the default, say) is
  // laid out on the next frame; gtk_widget_draw refuses until then.
  gtk_container_check_resize(GTK_CONTAINER(gtk_widget_get_toplevel(widget)));
  int scale = gtk_widget_get_scale_factor(widget);
  // The surface is in device pixels, while the device scale lets GTK draw in logical ones: a 50x20
  // widget at scale 2 gets 100x40 pixels.
  cairo_surface_t *surface = NewSurface(gtk_widget_get_allocated_width(widget) * scale,
                                        gtk_widget_get_allocated_height(widget) * scale);
  cairo_surface_set_device_scale(surface, scale, scale);
  cairo_t *cr = cairo_create(surface);
  gtk_widget_draw(widget, cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  return surface;
}

void SetWindowScale(int scale) {
  // The scale applies to the whole display and outlasts the test, so callers put it back to 1.
  gdk_x11_display_set_window_scale(gdk_display_get_default(), scale);
  Settle();
}

cairo_surface_t *Crop(cairo_surface_t *surface, int x, int y, int width, int height) {
  cairo_surface_t *part = NewSurface(width, height);
  cairo_t *cr = cairo_create(part);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The negative offset brings source point (x, y) to the crop's origin. Anything beyond the
  // source's edge comes out transparent.
  cairo_set_source_surface(cr, surface, -x, -y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(part);
  return part;
}

std::string Difference::describe() const {
  std::ostringstream out;
  out << pixels << " of " << total << " pixels differ (largest channel difference " << largest << ")";
  return out.str();
}

Difference Compare(cairo_surface_t *a, cairo_surface_t *b, int tolerance) {
  Difference diff;
  int width = cairo_image_surface_get_width(a), height = cairo_image_surface_get_height(a);
  if (width != cairo_image_surface_get_width(b) || height != cairo_image_surface_get_height(b)) {
    // Counts of -1 mark surfaces of different sizes, which can't be compared pixel by pixel.
    diff.pixels = diff.total = -1;
    return diff;
  }
  cairo_surface_flush(a);
  cairo_surface_flush(b);
  const unsigned char *pa = cairo_image_surface_get_data(a), *pb = cairo_image_surface_get_data(b);
  int sa = cairo_image_surface_get_stride(a), sb = cairo_image_surface_get_stride(b);
  diff.total = width * height;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      // A pixel counts once, by its worst channel: differences of 0, 3, 1 and 0 give 3, which is
      // over a tolerance of 2 but not of 3.
      int worst = 0;
      for (int c = 0; c < 4; ++c)
        worst = std::max(worst, std::abs(pa[y * sa + 4 * x + c] - pb[y * sb + 4 * x + c]));
      diff.largest = std::max(diff.largest, worst);
      if (worst > tolerance) ++diff.pixels;
    }
  return diff;
}

bool HasInk(cairo_surface_t *surface) {
  cairo_surface_flush(surface);
  const unsigned char *p = cairo_image_surface_get_data(surface);
  int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  // Pixels are native-endian 32-bit words, so on a little-endian machine byte 3 is alpha. Colour
  // is ignored.
  int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (p[y * stride + 4 * x + 3]) return true;
  return false;
}

void PrintMap(cairo_surface_t *want, cairo_surface_t *got) {
  if (!std::getenv("LUMOVEX_GTK3_MAP")) return;
  int width = cairo_image_surface_get_width(want), height = cairo_image_surface_get_height(want);
  // Both surfaces are read at the size of want, so got must be at least as large.
  const unsigned char *pa = cairo_image_surface_get_data(want), *pb = cairo_image_surface_get_data(got);
  int sa = cairo_image_surface_get_stride(want), sb = cairo_image_surface_get_stride(got);
  for (int y = 0; y < height && y < 60; ++y) {
    std::string row;
    for (int x = 0; x < width && x < 160; ++x) {
      const unsigned char *a = pa + y * sa + 4 * x, *b = pb + y * sb + 4 * x;
      bool same = std::equal(a, a + 4, b);
      // Equal pixels show as # or, if transparent, a dot. G means want has more alpha, O that got
      // has more, and x that only colour differs. No tolerance applies.
      row += same ? (a[3] ? '#' : '.') : (a[3] > b[3] ? 'G' : a[3] < b[3] ? 'O' : 'x');
    }
    std::printf("  %s\n", row.c_str());
  }
}

void WritePng(cairo_surface_t *surface, const std::string &name) {
  const char *dir = std::getenv("LUMOVEX_GTK3_PNG_DIR");
  // Without a directory in the environment nothing is written. The directory must already exist,
  // as cairo doesn't create it.
  if (dir && *dir) cairo_surface_write_to_png(surface, (std::string(dir) + "/" + name + ".png").c_str());
}

}  // namespace gtk3test

int main(int argc, char **argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The tables choose their themes through GtkSettings; GTK_THEME would
  // override every choice.
  g_unsetenv("GTK_THEME");
  // Without a display the run ends with a failure status, before a test can touch GTK.
  if (!gtk_init_check(&argc, &argv)) {
    fprintf(stderr, "no display for GTK 3\n");
    return 1;
  }
  // Transitions would leave a real widget half-way to its new state.
  g_object_set(gtk_settings_get_default(), "gtk-enable-animations", FALSE, nullptr);
  return RUN_ALL_TESTS();
}
