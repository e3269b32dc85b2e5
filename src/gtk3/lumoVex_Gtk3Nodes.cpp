// Style contexts from CSS node paths, cached per path and state.
//
// GTK 3 matches a path-built context's ancestors against the states and
// classes written into its GtkWidgetPath, not against its parent context,
// which only gives inheritance (color, font).  So each context's path
// carries its ancestors' states, and the cache key is the path with every
// node's state.
//
// Every context carries GDK's window scale, as a widget's does: a theme's
// -gtk-scaled() and -gtk-icontheme() images pick their scale-2 pixels by
// it.  The cache holds contexts of one scale only and is emptied when GDK's
// changes (an XSETTINGS Gdk/WindowScalingFactor, or
// gdk_x11_display_set_window_scale).

#include "lumoVex_Gtk3Nodes.h"
#include "lumoVex_Gtk3.h"

#include <algorithm>
#include <map>
#include <vector>

namespace lumovex {
namespace gtk3 {
namespace {

struct NodeSpec {
  std::string name;
  std::vector<std::string> classes;
  bool widget = false;
  bool ownState = false;
};

struct Step {
  std::vector<NodeSpec> siblings;
  size_t self = 0;
  NodeSpec &node() { return siblings[self]; }
};

std::map<std::string, GtkStyleContext *> &Cache() {
  static std::map<std::string, GtkStyleContext *> cache;
  return cache;
}

// The window scale the cached contexts were made for.
int cachedScale = 1;

// The widget type of a node GTK names after a widget; style properties are
// looked up by it.
GType WidgetType(const std::string &name) {
  static const struct {
    const char *name;
    GType (*type)();
  } types[] = {
      {"window", gtk_window_get_type},          {"button", gtk_button_get_type},
      {"toolbar", gtk_toolbar_get_type},        {"toolbutton", gtk_tool_button_get_type},
      {"checkbutton", gtk_check_button_get_type}, {"radiobutton", gtk_radio_button_get_type},
      {"entry", gtk_entry_get_type},            {"combobox", gtk_combo_box_get_type},
      {"box", gtk_box_get_type},                {"spinbutton", gtk_spin_button_get_type},
      {"scrollbar", gtk_scrollbar_get_type},    {"scale", gtk_scale_get_type},
      {"progressbar", gtk_progress_bar_get_type}, {"notebook", gtk_notebook_get_type},
      {"paned", gtk_paned_get_type},            {"frame", gtk_frame_get_type},
      {"treeview", gtk_tree_view_get_type},
  };
  for (const auto &row : types)
    if (name == row.name) return row.type();
  return G_TYPE_NONE;
}

NodeSpec ParseNode(std::string token) {
  NodeSpec spec;
  while (!token.empty() && (token[0] == '%' || token[0] == '^')) {
    (token[0] == '%' ? spec.widget : spec.ownState) = true;
    token.erase(0, 1);
  }
  size_t dot = token.find('.');
  spec.name = token.substr(0, dot);
  while (dot != std::string::npos) {
    size_t next = token.find('.', dot + 1);
    spec.classes.push_back(token.substr(dot + 1, next == std::string::npos ? next : next - dot - 1));
    dot = next;
  }
  return spec;
}

Step ParseStep(const std::string &text) {
  Step step;
  if (text.empty() || text[0] != '(') {
    step.siblings.push_back(ParseNode(text));
    return step;
  }
  std::string inner = text.substr(1, text.size() - 2);
  size_t start = 0;
  for (;;) {
    size_t bar = inner.find('|', start);
    std::string token = inner.substr(start, bar == std::string::npos ? bar : bar - start);
    if (!token.empty() && token[0] == '*') {
      step.self = step.siblings.size();
      token.erase(0, 1);
    }
    step.siblings.push_back(ParseNode(token));
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
  return step;
}

std::vector<std::string> SplitPath(const std::string &path) {
  std::vector<std::string> texts;
  size_t start = 0;
  for (;;) {
    size_t sep = path.find(" > ", start);
    texts.push_back(path.substr(start, sep == std::string::npos ? sep : sep - start));
    if (sep == std::string::npos) break;
    start = sep + 3;
  }
  return texts;
}

gint AppendNode(GtkWidgetPath *path, const NodeSpec &node) {
  gint index = gtk_widget_path_append_type(path, node.widget ? WidgetType(node.name) : G_TYPE_NONE);
  gtk_widget_path_iter_set_object_name(path, index, node.name.c_str());
  for (const std::string &cls : node.classes) gtk_widget_path_iter_add_class(path, index, cls.c_str());
  return index;
}

// What a container's state gives the nodes inside it.
GtkStateFlags Inherited(GtkStateFlags flags) {
  return GtkStateFlags(flags & (GTK_STATE_FLAG_INSENSITIVE | GTK_STATE_FLAG_BACKDROP |
                                GTK_STATE_FLAG_DIR_LTR));
}

// A gadget that GTK keeps out of its widget's hover and press: a range's
// contents and trough under a hovered slider.
GtkStateFlags Passive(GtkStateFlags flags) {
  return GtkStateFlags(flags & ~(GTK_STATE_FLAG_PRELIGHT | GTK_STATE_FLAG_ACTIVE));
}

// A node always goes in with its siblings, a lone one as an only child:
// GTK matches :first-child, :last-child and :only-child only against a
// path element that has a sibling list, and a real widget's nodes always
// have one (Adwaita rounds a linked box's only button by it).
// The siblings share what the container passes down (a disabled spin
// button's two buttons are both insensitive; Arc styles "button:disabled
// + button"), the node itself has the whole state.
void AppendStep(GtkWidgetPath *path, const Step &step, GtkStateFlags flags) {
  GtkWidgetPath *siblings = gtk_widget_path_new();
  for (const NodeSpec &node : step.siblings) {
    gint at = AppendNode(siblings, node);
    gtk_widget_path_iter_set_state(siblings, at, Inherited(flags));
  }
  gint index = gtk_widget_path_append_with_siblings(path, siblings, step.self);
  gtk_widget_path_unref(siblings);
  gtk_widget_path_iter_set_state(path, index, flags);
}

GtkStyleContext *BuildContext(GtkStyleContext *parent, const Step &step, GtkStateFlags flags) {
  GtkWidgetPath *path = parent ? gtk_widget_path_copy(gtk_style_context_get_path(parent))
                               : gtk_widget_path_new();
  AppendStep(path, step, flags);
  GtkStyleContext *context = gtk_style_context_new();
  gtk_style_context_set_path(context, path);
  gtk_widget_path_unref(path);
  gtk_style_context_set_parent(context, parent);
  for (const std::string &cls : step.siblings[step.self].classes)
    gtk_style_context_add_class(context, cls.c_str());
  gtk_style_context_set_state(context, flags);
  gtk_style_context_set_scale(context, cachedScale);
  return context;
}

void OnThemeChange(GObject *, GParamSpec *, gpointer) { Invalidate(); }

// The theme's CSS provider is replaced when these change; contexts built
// on the old one would keep answering for the old theme.
void WatchSettings() {
  static bool watching = false;
  GtkSettings *settings = gtk_settings_get_default();
  if (watching || !settings) return;
  watching = true;
  for (const char *signal : {"notify::gtk-theme-name", "notify::gtk-application-prefer-dark-theme",
                             "notify::gtk-icon-theme-name"})
    g_signal_connect(settings, signal, G_CALLBACK(OnThemeChange), nullptr);
}

}  // namespace

GtkStateFlags StateFlags(unsigned state) {
  static const struct {
    unsigned bit;
    GtkStateFlags flag;
  } table[] = {
      {Active, GTK_STATE_FLAG_PRELIGHT},      {Pressed, GTK_STATE_FLAG_ACTIVE},
      {Disabled, GTK_STATE_FLAG_INSENSITIVE}, {Selected, GTK_STATE_FLAG_CHECKED},
      {Alternate, GTK_STATE_FLAG_INCONSISTENT}, {Focus, GTK_STATE_FLAG_FOCUSED},
      {Backdrop, GTK_STATE_FLAG_BACKDROP},
  };
  unsigned flags = GTK_STATE_FLAG_DIR_LTR;
  for (const auto &row : table)
    if (state & row.bit) flags |= row.flag;
  return GtkStateFlags(flags);
}

int WindowScale() {
  GdkScreen *screen = gdk_screen_get_default();
  GdkWindow *root = screen ? gdk_screen_get_root_window(screen) : nullptr;
  // GDK X11 keeps one scale for the whole screen, its root window's.
  return root ? std::max(1, gdk_window_get_scale_factor(root)) : 1;
}

GtkStyleContext *NodeContext(const std::string &path, GtkStateFlags flags) {
  WatchSettings();
  int scale = WindowScale();
  if (scale != cachedScale) {
    DropNodeCache();
    cachedScale = scale;
  }
  // Every real widget sits in a toplevel, and inherits its colour and font
  // from the window node: without it currentColor (focus outlines,
  // symbolic icons) would be the CSS initial black.
  bool inWindow = path.compare(0, 7, "%window") != 0;
  std::vector<std::string> texts = SplitPath(inWindow ? "%window.background > " + path : path);
  std::vector<Step> steps;
  std::vector<bool> passive;
  size_t own = inWindow ? 1 : 0;
  for (std::string &text : texts) {
    passive.push_back(!text.empty() && text[0] == '-');
    if (passive.back()) text.erase(0, 1);
    steps.push_back(ParseStep(text));
    if (steps.back().node().ownState) own = steps.size() - 1;
  }
  GtkStyleContext *context = nullptr;
  std::string key;
  for (size_t i = 0; i < steps.size(); ++i) {
    GtkStateFlags nodeFlags = i < own ? Inherited(flags) : passive[i] ? Passive(flags) : flags;
    key += " > " + texts[i] + ":" + std::to_string(unsigned(nodeFlags));
    auto found = Cache().find(key);
    if (found == Cache().end())
      found = Cache().emplace(key, BuildContext(context, steps[i], nodeFlags)).first;
    context = found->second;
  }
  return context;
}

void DropNodeCache() {
  for (auto &entry : Cache()) g_object_unref(entry.second);
  Cache().clear();
}

}  // namespace gtk3
}  // namespace lumovex
