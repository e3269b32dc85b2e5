// The GTK 3 renderer: one table row per part, each giving the CSS node
// paths the real GTK 3.24 widget draws for that piece and what its gadget
// paints inside its content box.  Every node is drawn as GTK 3.24's
// gtk_css_gadget_draw does: the margin box shrunk by the margin gives the
// border box, background then frame go there, the content goes in the
// border box shrunk by border and padding, and a gadget that draws focus
// puts the outline round the border box last.
//
// NOTE-scale: Ttk measures and places in device pixels, GTK 3 in logical
// ones, a window-scale's worth apart.  So every CSS length the walk reads
// is multiplied by the scale (ReadCss), the walk places nodes in device
// pixels, and each render call gets its box divided by the scale on a
// cairo context scaled up by it: borders, builtin images and the theme's
// scale-2 images come out as GTK 3 draws them in a window of that scale.
//
// NOTE-render-calls: GTK 3.24's own widgets no longer use two of the old
// render calls.  gtk_render_activity paints a spinner, so a progress is
// background and frame as GtkProgressBar's gadget draws it; and a notebook
// tab is a full gadget (background and whole frame), where
// gtk_render_extension would leave out the frame on the page's side.

#include "lumoVex_Gtk3.h"
#include "lumoVex_Gtk3Nodes.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

namespace lumovex {
namespace gtk3 {
namespace {

// What a node's gadget draws in its content box.
enum class Content {
  Bare,        // background and frame only
  Slider,      // gtk_render_slider: background and frame, for a range's slider
  Check,       // gtk_render_check: the check builtin or -gtk-icon-source
  Option,      // gtk_render_option
  ArrowBack,   // gtk_render_arrow, left or up by orientation
  ArrowForward,
  ArrowDown,
  IconAdd,     // a symbolic icon from the icon theme, as GtkIconHelper
  IconRemove,
};

// How a nested own node sits in its parent's content box: filling it,
// across at its own size centred or at the end, or (a spin button's
// entry) before the buttons that end the box, or (a scrollbar's trough)
// centred across and between the steppers along.
enum class Cross { Fill, Center, End, BeforeSpinButtons, BetweenSteppers };

// A part is up to three nested nodes: each further node is drawn in the
// content box of the one before (a range's widget node, its contents box,
// its trough).  The last node is the part's own.
struct PartRow {
  Part part;
  const char *paths[3];
  Content content;
  bool drawsFocus;  // gadgets that outline themselves with visible focus
  Cross cross;      // placement of the own node in its parent's content
  Part holds = Part::Count;  // what GTK puts in the own node (a slider)
};

// NOTE-paths: the {o}, {side}, ... fields are filled from the request by
// FillPath; everything else is the node path as GTK 3.24 builds it, with
// the markers lumoVex_Gtk3Nodes.h describes (% widget, ^ where the
// request's state begins, - no hover or press).  A hovered combobox
// button leaves its arrow, a child widget, unhovered.
const PartRow kParts[] = {
    {Part::WindowBackground, {"%window.background"}, Content::Bare, false, Cross::Fill},
    // Ttk buttons carry text: GtkButton adds .text-button for a label child
    // (Adwaita pads those wider).
    {Part::Button, {"%button.text-button{default}"}, Content::Bare, true, Cross::Fill},
    {Part::ToolButton, {"%toolbar.horizontal > %toolbutton > ^%button.flat.text-button"}, Content::Bare, true,
     Cross::Fill},
    {Part::CheckButton, {"%checkbutton.text-button"}, Content::Bare, true, Cross::Fill},
    {Part::CheckIndicator, {"%checkbutton.text-button > (*check|%label)"}, Content::Check, false, Cross::Fill},
    {Part::RadioButton, {"%radiobutton.text-button"}, Content::Bare, true, Cross::Fill},
    {Part::RadioIndicator, {"%radiobutton.text-button > (*radio|%label)"}, Content::Option, false, Cross::Fill},
    {Part::Entry, {"%entry{readonly}"}, Content::Bare, false, Cross::Fill},
    {Part::ComboboxEntry, {"%combobox > %box.linked.horizontal > (*%entry.combo|%button.combo)"}, Content::Bare,
     false, Cross::Fill},
    {Part::ComboboxButton, {"%combobox > %box.linked.horizontal > {combobutton}"}, Content::Bare, true,
     Cross::Fill, Part::ComboboxArrow},
    {Part::ComboboxArrow, {"%combobox > %box.linked.horizontal > {combobutton} > -%box.horizontal > -{arrow}"},
     Content::ArrowDown, false, Cross::Fill},
    {Part::SpinEntry,
     {"%spinbutton.horizontal{readonly}", "%spinbutton.horizontal{readonly} > (*entry|button.down|button.up)"},
     Content::Bare, false, Cross::BeforeSpinButtons},
    {Part::SpinUp, {"%spinbutton.horizontal{readonly} > (entry|button.down|*^button.up)"},
     Content::IconAdd, false, Cross::Fill},
    {Part::SpinDown, {"%spinbutton.horizontal{readonly} > (entry|*^button.down|button.up)"},
     Content::IconRemove, false, Cross::Fill},
    {Part::ScrollbarTrough,
     {"%scrollbar.{o}", "%scrollbar.{o} > -contents", "%scrollbar.{o} > -contents > {trough}"},
     Content::Bare, false, Cross::BetweenSteppers, Part::ScrollbarSlider},
    {Part::ScrollbarSlider, {"%scrollbar.{o} > -contents > -{trough} > slider"}, Content::Slider, false,
     Cross::Fill},
    {Part::ScrollbarStepperBack, {"%scrollbar.{o} > -contents > {stepperback}"},
     Content::ArrowBack, false, Cross::Fill},
    {Part::ScrollbarStepperForward, {"%scrollbar.{o} > -contents > {stepperforward}"},
     Content::ArrowForward, false, Cross::Fill},
    {Part::ScaleTrough, {"%scale.{o}", "%scale.{o} > -contents", "%scale.{o} > -contents > trough"},
     Content::Bare, false, Cross::Center, Part::ScaleSlider},
    {Part::ScaleHighlight, {"%scale.{o} > -contents > trough > (slider|*highlight.top)"}, Content::Bare, false,
     Cross::Fill},
    {Part::ScaleSlider, {"%scale.{o} > -contents > -trough > slider"}, Content::Slider, false,
     Cross::Fill},
    {Part::ProgressTrough, {"%progressbar.{o}", "%progressbar.{o} > trough{fill}"}, Content::Bare,
     false, Cross::End},  // gtkprogressbar.c measures a trough without its progress
    {Part::ProgressBar, {"%progressbar.{o} > trough{fill} > progress{ends}"}, Content::Bare, false,
     Cross::Fill},
    {Part::NotebookHeader,
     {"%notebook.frame > {header-self}", "%notebook.frame > {header-self} > tabs"},
     Content::Bare, false, Cross::Fill},
    {Part::NotebookTab, {"%notebook.frame > {header-self} > tabs > {tab}"}, Content::Bare, true,
     Cross::Fill},
    {Part::NotebookPage, {"%notebook.frame", "%notebook.frame > {stack-self}"}, Content::Bare, false,
     Cross::Fill},
    {Part::PanedSeparator, {"%paned.{o} > separator"}, Content::Bare, false, Cross::Fill},
    {Part::FrameBorder, {"%frame", "%frame > border{flat}"}, Content::Bare, false, Cross::Fill},
    {Part::TreeHeader, {"%treeview.view > header > {header}"}, Content::Bare, true, Cross::Fill},
    // GtkScrolledWindow with a shadow draws its own node with .frame round
    // the view (themes style .frame, not always frame > border).
    {Part::ScrolledFrame, {"%scrolledwindow.frame"}, Content::Bare, false, Cross::Fill},
    {Part::CheckLabel, {"%checkbutton.text-button > (check|*%label)"}, Content::Bare, false, Cross::Fill},
    {Part::RadioLabel, {"%radiobutton.text-button > (radio|*%label)"}, Content::Bare, false, Cross::Fill},
};

const PartRow *FindRow(Part part) {
  for (const PartRow &row : kParts)
    if (row.part == part) return &row;
  return nullptr;
}

int PathDepth(const PartRow &row) {
  int depth = 0;
  while (depth < 3 && row.paths[depth]) ++depth;
  return depth;
}

const char *SideName(Side side) {
  switch (side) {
    case Side::Bottom: return "bottom";
    case Side::Left: return "left";
    case Side::Right: return "right";
    default: return "top";
  }
}

// "(tab|*tab|tab)": the requested one of its row of siblings.
// A long row is written as its first, one middle and its last: themes
// style the ends, and the path and the cache stay small whatever count the
// caller passes.
std::string SiblingGroup(const std::string &node, const Request &request) {
  int count = std::max(1, request.count);
  int index = std::min(std::max(0, request.index), count - 1);
  if (count > 3) {
    index = index == 0 ? 0 : index == count - 1 ? 2 : 1;
    count = 3;
  }
  std::string group = "(";
  for (int i = 0; i < count; ++i) {
    if (i) group += '|';
    group += (i == index ? "*" : "") + node;
  }
  return group + ")";
}

std::string FillPath(const char *path, const Request &request);
GtkStyleContext *ContextFor(const char *path, const Request &request);

// gtkrange.c: a scrollbar's contents are steppers a and b, the trough,
// steppers c and d, as many as the theme's has-*-stepper style properties
// ask for.
std::string ContentsChildren(const Request &request, int self) {
  Steppers steppers = ScrollbarSteppers(request.orient);
  const struct {
    bool shown;
    const char *node;
  } children[] = {{steppers.backward, "button.up"},
                  {steppers.secondaryForward, "button.down"},
                  {true, "trough"},
                  {steppers.secondaryBackward, "button.up"},
                  {steppers.forward, "button.down"}};
  // A stepper the theme hides is still drawn where asked, as an only child.
  if (!children[self].shown) return children[self].node;
  std::string group = "(";
  for (int i = 0; i < 5; ++i) {
    if (!children[i].shown) continue;
    if (group.size() > 1) group += '|';
    group += (i == self ? "*" : "") + std::string(children[i].node);
  }
  return group + ")";
}

// The request's share of the node path: orientation, the tabs' side, and
// the classes GTK widgets add for a state (.default, .read-only, a
// progress bar's .empty/.full and the end its progress starts from).
std::string FieldValue(const std::string &field, const Request &request) {
  bool horizontal = request.orient == Orient::Horizontal;
  if (field == "o") return horizontal ? "horizontal" : "vertical";
  if (field == "side") return SideName(request.gap);
  if (field == "default") return request.state & Default ? ".default" : "";
  if (field == "readonly") return request.state & ReadOnly ? ".read-only" : "";
  if (field == "flat") return request.shadow == Shadow::Flat ? ".flat" : "";
  if (field == "fill")
    return request.value <= 0.0 ? ".empty" : request.value >= 1.0 ? ".full" : "";
  // GTK 3.24 sets a progress's end classes when the bar is made, not when
  // its fraction changes: a real full bar still has only its start class.
  if (field == "ends") return horizontal ? ".left" : ".top";
  // A read-only combobox is a lone toggle button; an editable one puts
  // its entry first in the linked box.
  if (field == "trough" || field == "stepperback" || field == "stepperforward")
    return ContentsChildren(request, field == "trough" ? 2 : field == "stepperback" ? 0 : 4);
  // gtknotebook.c puts the header before the stack for tabs on the top or
  // left, after it for the bottom or right.
  if (field == "header-self" || field == "stack-self") {
    std::string header = std::string(field == "header-self" ? "*" : "") + "header." + SideName(request.gap);
    std::string stack = field == "stack-self" ? "*stack" : "stack";
    bool first = request.gap == Side::Top || request.gap == Side::Left;
    return "(" + (first ? header + "|" + stack : stack + "|" + header) + ")";
  }
  if (field == "tab") return SiblingGroup("^tab", request);
  if (field == "header") return SiblingGroup("^%button", request);
  if (field == "arrow") return request.state & ReadOnly ? "(%cellview|*arrow)" : "arrow";
  if (field == "combobutton")
    return request.state & ReadOnly ? "^%button.combo" : "(%entry.combo|*^%button.combo)";
  return "";
}

std::string FillPath(const char *path, const Request &request) {
  std::string out;
  for (const char *p = path; *p; ++p) {
    if (*p != '{') {
      out += *p;
      continue;
    }
    const char *end = std::strchr(p, '}');
    out += FieldValue(std::string(p + 1, end), request);
    p = end;
  }
  return out;
}

// NOTE-context-memo: sizes and paints ask for the same few contexts over
// and over (every Ttk layout sizes every element), and filling a path and
// parsing it costs more than the paint of a kept look.  So the context a
// path table entry gives is remembered by the entry and by what FillPath
// and StateFlags read of the request; Invalidate forgets it with the
// contexts themselves.
struct ContextKey {
  const char *path;
  unsigned state;
  int orient, gap, shadow, fill, index, count;
  bool operator==(const ContextKey &o) const {
    return std::memcmp(this, &o, sizeof o) == 0;
  }
};

struct ContextKeyHash {
  size_t operator()(const ContextKey &key) const {
    size_t hash = std::hash<const void *>()(key.path);
    for (int value : {int(key.state), key.orient, key.gap, key.shadow, key.fill, key.index, key.count})
      hash = hash * 1000003u ^ size_t(unsigned(value));
    return hash;
  }
};

std::unordered_map<ContextKey, GtkStyleContext *, ContextKeyHash> &Remembered() {
  static auto &remembered = *new std::unordered_map<ContextKey, GtkStyleContext *, ContextKeyHash>;
  return remembered;
}

ContextKey KeyOf(const char *path, const Request &request) {
  ContextKey key;
  std::memset(&key, 0, sizeof key);  // padding too: keys compare as memory
  key.path = path;
  key.state = request.state;
  key.orient = int(request.orient);
  key.gap = int(request.gap);
  key.shadow = int(request.shadow);
  key.fill = request.value <= 0.0 ? 0 : request.value >= 1.0 ? 2 : 1;
  key.index = request.index;
  key.count = request.count;
  return key;
}

// The remembered contexts and boxes are of one window scale: a new scale
// makes the node cache drop the contexts they point to.
void ForgetOnNewScale() {
  static int rememberedScale = 0;
  int scale = WindowScale();
  if (scale != rememberedScale) {
    if (rememberedScale != 0) Invalidate();
    rememberedScale = scale;
  }
}

GtkStyleContext *ContextFor(const char *path, const Request &request) {
  ForgetOnNewScale();
  ContextKey key = KeyOf(path, request);
  auto found = Remembered().find(key);
  if (found != Remembered().end()) return found->second;
  GtkStyleContext *context = NodeContext(FillPath(path, request), StateFlags(request.state));
  Remembered().emplace(key, context);
  return context;
}

Insets ToInsets(const GtkBorder &border, int scale) {
  Insets insets;
  insets.left = border.left * scale;
  insets.right = border.right * scale;
  insets.top = border.top * scale;
  insets.bottom = border.bottom * scale;
  return insets;
}

// A context's boxes, read once: its style changes only with the theme, a
// setting or CSS put over the theme, all of which end in Invalidate
// (NOTE-context-memo).
std::unordered_map<GtkStyleContext *, CssBox> &ReadBoxes() {
  static auto &boxes = *new std::unordered_map<GtkStyleContext *, CssBox>;
  return boxes;
}

CssBox ReadCssAfresh(GtkStyleContext *context);

CssBox ReadCss(GtkStyleContext *context) {
  auto found = ReadBoxes().find(context);
  if (found != ReadBoxes().end()) return found->second;
  CssBox box = ReadCssAfresh(context);
  ReadBoxes().emplace(context, box);
  return box;
}

// The node's CSS box in device pixels (NOTE-scale).
CssBox ReadCssAfresh(GtkStyleContext *context) {
  const int scale = WindowScale();
  GtkStateFlags flags = gtk_style_context_get_state(context);
  CssBox box;
  GtkBorder border;
  gtk_style_context_get_margin(context, flags, &border);
  box.margin = ToInsets(border, scale);
  gtk_style_context_get_border(context, flags, &border);
  box.border = ToInsets(border, scale);
  gtk_style_context_get_padding(context, flags, &border);
  box.padding = ToInsets(border, scale);
  gtk_style_context_get(context, flags, "min-width", &box.minWidth, "min-height", &box.minHeight,
                        nullptr);
  box.minWidth *= scale;
  box.minHeight *= scale;
  return box;
}

// A device-pixel box in the logical units of the scaled cairo context the
// render calls draw on (NOTE-scale); an odd device size is a half logical
// pixel, still whole device pixels.
struct Area {
  double x, y, width, height;
};

Area Logical(const Box &box) {
  const double scale = WindowScale();
  return Area{box.x / scale, box.y / scale, box.width / scale, box.height / scale};
}

Box Shrink(Box box, const Insets &by) {
  box.x += by.left;
  box.y += by.top;
  box.width -= by.horizontal();
  box.height -= by.vertical();
  return box;
}

Insets Plus(const Insets &a, const Insets &b) {
  Insets sum;
  sum.left = a.left + b.left;
  sum.right = a.right + b.right;
  sum.top = a.top + b.top;
  sum.bottom = a.bottom + b.bottom;
  return sum;
}

// GtkIconHelper's size for the themed icons of a spin button: menu size.
const int kIconSize = 16;

// The content size a gadget asks for when CSS gives no min-width or
// min-height, in device pixels: check indicators use the widget's
// indicator-size style property, themed icons their menu size.
int DefaultContentSize(GtkStyleContext *context, Content content) {
  switch (content) {
    case Content::Check:
    case Content::Option: {
      GtkStyleContext *widget = gtk_style_context_get_parent(context);
      gint size = 16;
      if (widget) gtk_style_context_get_style(widget, "indicator-size", &size, nullptr);
      return size * WindowScale();
    }
    case Content::IconAdd:
    case Content::IconRemove: return kIconSize * WindowScale();
    default: return 0;  // builtin icons (arrows) have no size of their own
  }
}

double ArrowAngle(Content content, Orient orient) {
  bool horizontal = orient == Orient::Horizontal;
  switch (content) {
    case Content::ArrowBack: return horizontal ? 1.5 * G_PI : 0.0;
    case Content::ArrowForward: return horizontal ? 0.5 * G_PI : G_PI;
    default: return G_PI;
  }
}

// GtkIconHelper: the themed icon at menu size, recoloured for the node's
// state, centred in the content box.  At a window scale it loads the
// icon's pixels at that scale and paints them as a surface of that device
// scale, which covers the logical size.
void DrawIcon(GtkStyleContext *context, cairo_t *cr, const Box &content, const char *name) {
  const int scale = WindowScale();
  GtkIconTheme *theme = gtk_icon_theme_get_default();
  // The flags GtkIconHelper passes; a direction flag picks -ltr variants.
  GtkIconInfo *info = gtk_icon_theme_lookup_icon_for_scale(
      theme, name, kIconSize, scale,
      GtkIconLookupFlags(GTK_ICON_LOOKUP_USE_BUILTIN | GTK_ICON_LOOKUP_DIR_LTR));
  if (!info) return;
  GdkPixbuf *pixbuf = gtk_icon_info_load_symbolic_for_context(info, context, nullptr, nullptr);
  g_object_unref(info);
  if (!pixbuf) return;
  cairo_surface_t *icon = gdk_cairo_surface_create_from_pixbuf(pixbuf, scale, nullptr);
  g_object_unref(pixbuf);
  // Centred in whole device pixels, as GTK centres in whole logical ones.
  int width = cairo_image_surface_get_width(icon), height = cairo_image_surface_get_height(icon);
  Box at{content.x + (content.width - width) / 2, content.y + (content.height - height) / 2, width, height};
  Area area = Logical(at);
  gtk_render_icon_surface(context, cr, icon, area.x, area.y);
  cairo_surface_destroy(icon);
}

void DrawContent(GtkStyleContext *context, cairo_t *cr, const Box &box, Content content,
                 Orient orient) {
  Area area = Logical(box);
  switch (content) {
    case Content::Bare:
    case Content::Slider: break;
    case Content::Check:
      gtk_render_check(context, cr, area.x, area.y, area.width, area.height);
      break;
    case Content::Option:
      gtk_render_option(context, cr, area.x, area.y, area.width, area.height);
      break;
    case Content::ArrowBack:
    case Content::ArrowForward:
    case Content::ArrowDown: {
      // gtk_render_arrow paints a square; a builtin icon gadget fills its
      // content box, so the square is centred in it.
      double size = std::min(area.width, area.height);
      gtk_render_arrow(context, cr, ArrowAngle(content, orient), area.x + (area.width - size) / 2.0,
                       area.y + (area.height - size) / 2.0, size);
      break;
    }
    case Content::IconAdd: DrawIcon(context, cr, box, "list-add-symbolic"); break;
    case Content::IconRemove: DrawIcon(context, cr, box, "list-remove-symbolic"); break;
  }
}

// A gadget with nothing inside measured as GTK's builtin icon does: its
// min-size, or without one its default size.
Size NodeOuterSize(const CssBox &css, int fallback) {
  Insets outside = css.outside();
  Size size;
  size.width = std::max(0, std::max(css.minWidth, css.minWidth > 0 ? 0 : fallback) + outside.horizontal());
  size.height = std::max(0, std::max(css.minHeight, css.minHeight > 0 ? 0 : fallback) + outside.vertical());
  return size;
}

// The margin-box size of a part's nodes from the index'th inward, with
// what the own node holds: the size GTK measures for them.
Size NestedSize(const PartRow &row, const Request &request, int from);

// GTK centres in whole logical pixels: at scale 2 an odd logical space
// leaves its odd pixel after the node, never splits it.
int CentreOffset(int space) {
  const int scale = WindowScale();
  return space / scale / 2 * scale;
}

Box AcrossAtOwnSize(const PartRow &row, const Request &request, const Box &parentContent, bool centre) {
  Size want = NestedSize(row, request, PathDepth(row) - 1);
  Box box = parentContent;
  if (request.orient == Orient::Horizontal) {
    int height = std::min(want.height, box.height);
    box.y += centre ? CentreOffset(box.height - height) : box.height - height;
    box.height = height;
  } else {
    int width = std::min(want.width, box.width);
    box.x += centre ? CentreOffset(box.width - width) : box.width - width;
    box.width = width;
  }
  return box;
}

// The own node's margin box inside its parent's content box: filling it,
// or across at its measured size, centred (a range's trough) or at the end
// (a progress bar's).
Box PlaceOwn(const PartRow &row, const Request &request, const Box &parentContent) {
  if (row.cross == Cross::Fill) return parentContent;
  if (row.cross == Cross::BetweenSteppers) {
    Box box = AcrossAtOwnSize(row, request, parentContent, true);
    Steppers steppers = ScrollbarSteppers(request.orient);
    bool horizontal = request.orient == Orient::Horizontal;
    Request stepper = request;
    stepper.part = Part::ScrollbarStepperBack;
    Size back = PartSize(stepper);
    stepper.part = Part::ScrollbarStepperForward;
    Size forward = PartSize(stepper);
    int before = (steppers.backward ? 1 : 0) * (horizontal ? back.width : back.height) +
                 (steppers.secondaryForward ? 1 : 0) * (horizontal ? forward.width : forward.height);
    int after = (steppers.secondaryBackward ? 1 : 0) * (horizontal ? back.width : back.height) +
                (steppers.forward ? 1 : 0) * (horizontal ? forward.width : forward.height);
    if (horizontal) {
      box.x += before;
      box.width = std::max(0, box.width - before - after);
    } else {
      box.y += before;
      box.height = std::max(0, box.height - before - after);
    }
    return box;
  }
  if (row.cross == Cross::BeforeSpinButtons) {
    Box box = parentContent;
    for (Part button : {Part::SpinUp, Part::SpinDown}) {
      Request buttonRequest = request;
      buttonRequest.part = button;
      box.width -= PartSize(buttonRequest).width;
    }
    box.width = std::max(0, box.width);
    return box;
  }
  return AcrossAtOwnSize(row, request, parentContent, row.cross == Cross::Center);
}

bool WantsFocusOutline(unsigned state) {
  return (state & Focus) && (state & FocusVisible);
}

}  // namespace

namespace {

// The steppers each orientation's scroll bar node asks for, read once
// (NOTE-context-memo); `known` is cleared by Invalidate.
struct KnownSteppers {
  bool known[2] = {false, false};
  Steppers steppers[2];
};

KnownSteppers &Known() {
  static KnownSteppers known;
  return known;
}

}  // namespace

Steppers ScrollbarSteppers(Orient orient) {
  Steppers steppers;
  if (!gdk_display_get_default()) return steppers;
  int which = orient == Orient::Horizontal ? 0 : 1;
  if (Known().known[which]) return Known().steppers[which];
  Request request;
  request.orient = orient;
  GtkStyleContext *scrollbar = ContextFor("%scrollbar.{o}", request);
  gboolean a = FALSE, b = FALSE, c = FALSE, d = FALSE;
  gtk_style_context_get_style(scrollbar, "has-backward-stepper", &a, "has-secondary-forward-stepper", &b,
                              "has-secondary-backward-stepper", &c, "has-forward-stepper", &d, nullptr);
  steppers.backward = a;
  steppers.secondaryForward = b;
  steppers.secondaryBackward = c;
  steppers.forward = d;
  Known().known[which] = true;
  Known().steppers[which] = steppers;
  return steppers;
}

Insets CssBox::outside() const { return Plus(Plus(margin, border), padding); }

bool Initialise() {
  if (gdk_display_get_default()) return true;
  return gtk_init_check(nullptr, nullptr);
}

namespace {

// Walks a part's nested nodes as GTK lays them out, painting each when
// given a cairo context; returns the own node's content box.
Box WalkNodes(const PartRow &row, const Request &request, cairo_t *cr) {
  int depth = PathDepth(row);
  Box marginBox = request.box;
  for (int i = 0; i < depth; ++i) {
    GtkStyleContext *context = ContextFor(row.paths[i], request);
    bool own = i == depth - 1;
    if (i > 0 && own) marginBox = PlaceOwn(row, request, marginBox);
    CssBox css = ReadCss(context);
    Box border = Shrink(marginBox, css.margin);
    Box content = Shrink(border, Plus(css.border, css.padding));
    Area area = Logical(border);
    if (cr && own && row.content == Content::Slider) {
      gtk_render_slider(context, cr, area.x, area.y, area.width, area.height,
                        request.orient == Orient::Horizontal ? GTK_ORIENTATION_HORIZONTAL
                                                             : GTK_ORIENTATION_VERTICAL);
    } else if (cr) {
      gtk_render_background(context, cr, area.x, area.y, area.width, area.height);
      gtk_render_frame(context, cr, area.x, area.y, area.width, area.height);
      if (own && content.width > 0 && content.height > 0)
        DrawContent(context, cr, content, row.content, request.orient);
      if (own && row.drawsFocus && WantsFocusOutline(request.state))
        gtk_render_focus(context, cr, area.x, area.y, area.width, area.height);
    }
    marginBox = content;
  }
  return marginBox;
}

}  // namespace

bool Render(cairo_t *cr, const Request &request) {
  const PartRow *row = FindRow(request.part);
  if (!row || !cr || request.box.width <= 0 || request.box.height <= 0) return false;
  if (!gdk_display_get_default()) return false;
  cairo_save(cr);
  // The walk's device pixels in logical units (NOTE-scale).
  const double scale = WindowScale();
  cairo_scale(cr, scale, scale);
  WalkNodes(*row, request, cr);
  cairo_restore(cr);
  return true;
}

Box PartContentBox(const Request &request) {
  const PartRow *row = FindRow(request.part);
  if (!row || !gdk_display_get_default()) return Box();
  return WalkNodes(*row, request, nullptr);
}

CssBox PartCss(const Request &request, int node) {
  const PartRow *row = FindRow(request.part);
  if (!row || !gdk_display_get_default()) return CssBox();
  int depth = PathDepth(*row);
  if (node < 0 || node >= depth) node = depth - 1;
  return ReadCss(ContextFor(row->paths[node], request));
}

namespace {

Request PartOnly(Part part, unsigned state, Orient orient, Side gap) {
  Request request;
  request.part = part;
  request.state = state;
  request.orient = orient;
  request.gap = gap;
  return request;
}

}  // namespace

CssBox PartCss(Part part, unsigned state, Orient orient, Side gap) {
  return PartCss(PartOnly(part, state, orient, gap));
}

namespace {

// Negative margins can shrink a measured size, never below nothing.
Size Grow(Size size, const Insets &by) {
  size.width = std::max(0, size.width + by.horizontal());
  size.height = std::max(0, size.height + by.vertical());
  return size;
}

Size Max(Size a, Size b) { return Size{std::max(a.width, b.width), std::max(a.height, b.height)}; }


Size CssMin(const CssBox &css) { return Size{css.minWidth, css.minHeight}; }

// gtkprogressbar.c: where CSS gives no min-size, a trough takes the
// widget's min-*-bar-* style properties both ways and its progress across
// only (Arc sets only those).
CssBox WithBarStyleMinimum(CssBox css, const PartRow &row, const Request &request) {
  GtkStyleContext *progressbar = ContextFor("%progressbar.{o}", request);
  bool horizontal = request.orient == Orient::Horizontal;
  gint width = 0, height = 0;
  gtk_style_context_get_style(progressbar,
                              horizontal ? "min-horizontal-bar-width" : "min-vertical-bar-width", &width,
                              horizontal ? "min-horizontal-bar-height" : "min-vertical-bar-height", &height,
                              nullptr);
  bool trough = row.part == Part::ProgressTrough;
  if (css.minWidth <= 0 && (trough || !horizontal)) css.minWidth = width * WindowScale();
  if (css.minHeight <= 0 && (trough || horizontal)) css.minHeight = height * WindowScale();
  return css;
}

// The own node's CSS as its widget measures it.
CssBox OwnCss(const PartRow &row, const Request &request, GtkStyleContext *context) {
  CssBox css = ReadCss(context);
  if (row.part == Part::ProgressTrough || row.part == Part::ProgressBar)
    css = WithBarStyleMinimum(css, row, request);
  return css;
}

// Outward from the own node: each node's content is the larger of what it
// holds and its min-size, and padding, border and margin go round that.
Size NestedSize(const PartRow &row, const Request &request, int from) {
  int depth = PathDepth(row);
  Size size;
  if (row.holds != Part::Count) {
    Request held = request;
    held.part = row.holds;
    size = PartSize(held);
  }
  for (int i = depth - 1; i >= from; --i) {
    GtkStyleContext *context = ContextFor(row.paths[i], request);
    bool own = i == depth - 1;
    CssBox css = own ? OwnCss(row, request, context) : ReadCss(context);
    if (own && row.holds == Part::Count) {
      size = NodeOuterSize(css, DefaultContentSize(context, row.content));
      continue;
    }
    size = Grow(Max(size, CssMin(css)), css.outside());
  }
  return size;
}

}  // namespace

Size PartSize(const Request &request) {
  const PartRow *row = FindRow(request.part);
  if (!row || !gdk_display_get_default()) return Size();
  if (request.part == Part::CheckButton || request.part == Part::RadioButton) {
    Request indicator = request;
    indicator.part = request.part == Part::CheckButton ? Part::CheckIndicator : Part::RadioIndicator;
    CssBox css = PartCss(request);
    return Grow(Max(PartSize(indicator), CssMin(css)), css.outside());
  }
  return NestedSize(*row, request, 0);
}

Size PartSize(Part part, unsigned state, Orient orient, Side gap) {
  return PartSize(PartOnly(part, state, orient, gap));
}

namespace {

GtkStyleContext *OwnContext(Part part, unsigned state) {
  const PartRow *row = FindRow(part);
  if (!row || !gdk_display_get_default()) return nullptr;
  Request request;
  request.part = part;
  request.state = state;
  return ContextFor(row->paths[PathDepth(*row) - 1], request);
}

Rgba ToRgba(const GdkRGBA &colour) { return Rgba{colour.red, colour.green, colour.blue, colour.alpha}; }

}  // namespace

bool LookupColor(const std::string &name, Rgba *colour) {
  GtkStyleContext *context = OwnContext(Part::WindowBackground, 0);
  GdkRGBA found;
  if (!context || !gtk_style_context_lookup_color(context, name.c_str(), &found)) return false;
  if (colour) *colour = ToRgba(found);
  return true;
}

Rgba Foreground(Part part, unsigned state) {
  GtkStyleContext *context = OwnContext(part, state);
  if (!context) return Rgba();
  GdkRGBA colour;
  gtk_style_context_get_color(context, gtk_style_context_get_state(context), &colour);
  return ToRgba(colour);
}

Rgba Background(Part part, unsigned state) {
  GtkStyleContext *context = OwnContext(part, state);
  if (!context) return Rgba();
  GdkRGBA *colour = nullptr;
  gtk_style_context_get(context, gtk_style_context_get_state(context), "background-color", &colour,
                        nullptr);
  Rgba result = colour ? ToRgba(*colour) : Rgba();
  if (colour) gdk_rgba_free(colour);
  return result;
}

void Invalidate() {
  Remembered().clear();
  ReadBoxes().clear();
  Known() = KnownSteppers();
  DropNodeCache();
}

}  // namespace gtk3
}  // namespace lumovex
