/*
 * lumoVex_Gtk3Colours.cpp --
 *   currentThemeColour, currentThemeColourKeys, priv::textEmbossed,
 *   priv::frameThickness, priv::bgImageColour and priv::viewLook under
 *   GTK 3.
 *
 * GTK 3 has no GtkStyle of colour arrays; each GTK 2 colour key is read
 * from the CSS node GTK 3 itself draws that role with, built as a widget
 * path of style contexts (each the parent of the next, so that `color` and
 * text-shadow inherit down the chain as in a real widget tree):
 *
 *   key             node                                         property
 *   fg(NORMAL)      window.background > label                    color
 *   fg(PRELIGHT)      ... both nodes :hover                      color
 *   fg(ACTIVE)        ... both nodes :active                     color
 *   fg(INSENSITIVE)   ... both nodes :disabled                   color
 *   fg(SELECTED)    window.background > treeview.view:selected   color
 *   bg(state)       window.background, as fg                     background-color
 *   bg(SELECTED)    window.background > treeview.view:selected   background-color
 *   base(state)     window.background > entry, state on entry    background-color
 *   text(state)     window.background > entry, state on entry    color
 *   base(ACTIVE)    window.background > treeview.view:selected   background-color
 *   text(ACTIVE)    window.background > treeview.view:selected   color
 *   base(SELECTED)  window.background > entry > selection:selected  background-color
 *   text(SELECTED)  window.background > entry > selection:selected  color
 *   light(state)    bg(state) shaded by 1.3, as GTK's GtkStyle does
 *   dark(state)     bg(state) shaded by 0.7
 *   mid(state)      the mean of light(state) and dark(state)
 *   text_aa(state)  the mean of text(state) and base(state)
 *
 * Most themes give a window one background in every state, as GTK 2
 * themes mostly did (Adwaita's bg[PRELIGHT] and bg[ACTIVE] are its
 * bg[NORMAL] under both).  GTK 2 gave base and text in the ACTIVE state to
 * a view's selection while the view lacks the focus; GTK 3 entries are
 * never :active, and the counterpart is the view's selected row without
 * :focus.
 *
 * A background a theme paints as a gradient or an image reads as the
 * node's background-color, the colour under the image (bgImageColour gives
 * the image's mean).  A fully transparent background falls back to the
 * node with gtkstyle-fallback added, as GTK's own GtkStyle does, and then
 * to the window's background.  Colours with alpha are composited over what
 * they show on: text over its field's base, a label over its background,
 * backgrounds over the window's.  Results have GDK's #rrrrggggbbbb form, as
 * under GTK 2.
 *
 * With a widget argument (GtkButton, ...) the fg keys read the colour of a
 * label in that widget's place (in a notebook, ACTIVE is an unselected
 * tab's label, as GTK 2 put those tabs in that state); the other keys
 * answer as without one.
 * Named colours are the theme's @define-color names, a GTK 2 name such as
 * selected_bg_color also found as GTK 3's theme_selected_bg_color.
 */
#include "lumoVex_Gtk3Internal.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

/* ---------------------------------------------------------------------
 * Widget paths.
 * --------------------------------------------------------------------- */

enum { MAX_NODES = 6 };

struct NodeSpec {
    GType (*type)(void) = nullptr;
    const char *name = nullptr;
    const char *cssClass = nullptr;
    const char *extraClass = nullptr;
    const char *before = nullptr;  /* a preceding sibling's node name, or null */
};

/* A place in a widget tree; states go on nodes from `stateFrom` on.  In a
 * notebook place the tab is :checked (the current page's) except for
 * ACTIVE, which GTK 2 gave an unselected tab. */
struct Place {
    NodeSpec nodes[MAX_NODES];
    int count;
    int stateFrom;
    int tabNode;  /* index of a notebook tab, or -1 */
};

/* The states in the order of the colour keys, and GTK 3's flags. */
enum { NORMAL, PRELIGHT, ACTIVE, SELECTED, INSENSITIVE, STATE_COUNT };
static const GtkStateFlags stateFlags[] = {GTK_STATE_FLAG_NORMAL, GTK_STATE_FLAG_PRELIGHT,
                                           GTK_STATE_FLAG_ACTIVE, GTK_STATE_FLAG_SELECTED,
                                           GTK_STATE_FLAG_INSENSITIVE};

#define WINDOW_NODE {gtk_window_get_type, "window", "background"}

static const Place windowPlace = {{WINDOW_NODE}, 1, 0, -1};
static const Place windowLabelPlace = {
    {WINDOW_NODE, {gtk_label_get_type, "label", NULL}}, 2, 0, -1};
static const Place viewPlace = {{WINDOW_NODE, {gtk_tree_view_get_type, "treeview", "view"}},
                                2, 1, -1};
static const Place entryPlace = {{WINDOW_NODE, {gtk_entry_get_type, "entry", NULL}}, 2, 1, -1};
static const Place entrySelectionPlace = {
    {WINDOW_NODE, {gtk_entry_get_type, "entry", NULL}, {gtk_entry_get_type, "selection", NULL}},
    3, 2, -1};
static const Place framePlace = {
    {WINDOW_NODE, {gtk_frame_get_type, "frame", NULL}, {gtk_frame_get_type, "border", NULL}},
    3, 1, -1};

/* Appends `node`, after its sibling when it has one, as in the widget tree
 * GTK builds: sibling selectors (`header + stack`) look at it. */
static void AppendNode(GtkWidgetPath *path, const NodeSpec &node) {
    if (node.before == NULL) {
        gtk_widget_path_append_type(path, node.type());
        gtk_widget_path_iter_set_object_name(path, -1, node.name);
        return;
    }
    GtkWidgetPath *siblings = gtk_widget_path_new();
    gtk_widget_path_append_type(siblings, node.type());
    gtk_widget_path_iter_set_object_name(siblings, 0, node.before);
    gtk_widget_path_append_type(siblings, node.type());
    gtk_widget_path_iter_set_object_name(siblings, 1, node.name);
    gtk_widget_path_append_with_siblings(path, siblings, 1);
    gtk_widget_path_unref(siblings);
}

/* Builds the chain of contexts for `place` in `state`; the caller unrefs
 * the last, which holds its parents. */
static GtkStyleContext *PlaceContext(const Place &place, int state) {
    GtkWidgetPath *path = gtk_widget_path_new();
    GtkStyleContext *parent = NULL;
    for (int i = 0; i < place.count; i++) {
        const NodeSpec &node = place.nodes[i];
        GtkStateFlags flags = i >= place.stateFrom ? stateFlags[state] : GTK_STATE_FLAG_NORMAL;
        if (i == place.tabNode) {
            flags = state == ACTIVE ? GTK_STATE_FLAG_NORMAL
                                    : (GtkStateFlags)(flags | GTK_STATE_FLAG_CHECKED);
        } else if (place.tabNode >= 0 && i > place.tabNode && state == ACTIVE) {
            flags = GTK_STATE_FLAG_NORMAL;
        }
        AppendNode(path, node);
        if (node.cssClass != NULL) {
            gtk_widget_path_iter_add_class(path, -1, node.cssClass);
        }
        if (node.extraClass != NULL) {
            gtk_widget_path_iter_add_class(path, -1, node.extraClass);
        }
        gtk_widget_path_iter_set_state(path, -1, flags);
        GtkStyleContext *context = gtk_style_context_new();
        gtk_style_context_set_path(context, path);
        gtk_style_context_set_parent(context, parent);
        gtk_style_context_set_state(context, flags);
        if (parent != NULL) {
            g_object_unref(parent);  /* the child keeps its own reference */
        }
        parent = context;
    }
    gtk_widget_path_free(path);
    return parent;
}

/* ---------------------------------------------------------------------
 * Colours.
 * --------------------------------------------------------------------- */

struct Rgb {
    double red, green, blue;
};

enum Property { COLOR, BACKGROUND };

static GdkRGBA ReadRgba(GtkStyleContext *context, Property property) {
    GdkRGBA colour = {0, 0, 0, 0};
    GtkStateFlags flags = gtk_style_context_get_state(context);
    if (property == COLOR) {
        gtk_style_context_get_color(context, flags, &colour);
        return colour;
    }
    GdkRGBA *background = NULL;
    gtk_style_context_get(context, flags, "background-color", &background, NULL);
    if (background != NULL) {
        colour = *background;
        gdk_rgba_free(background);
    }
    return colour;
}

static Rgb Over(const GdkRGBA &top, const Rgb &under) {
    double a = top.alpha < 0 ? 0 : top.alpha > 1 ? 1 : top.alpha;
    return {top.red * a + under.red * (1 - a), top.green * a + under.green * (1 - a),
            top.blue * a + under.blue * (1 - a)};
}

/* The window's background, under which every other colour is composited;
 * its own alpha is ignored, as a toplevel is painted opaque. */
static Rgb WindowBackground(void) {
    GtkStyleContext *context = PlaceContext(windowPlace, NORMAL);
    GdkRGBA colour = ReadRgba(context, BACKGROUND);
    g_object_unref(context);
    return {colour.red, colour.green, colour.blue};
}

/*
 * `property` of `place` in `state`.  A fully transparent background is
 * retried with gtkstyle-fallback added to the last node, and then left to
 * the window's background.  That class is the one GTK 3's own GtkStyle
 * emulation adds, for a transparent colour only: themes style it with
 * colours meant for nothing else (Breeze gives its disabled state the
 * insensitive text colour as background), so it is never asked first.
 */
static Rgb PlaceColour(const Place &place, int state, Property property,
                       const Rgb *under = nullptr) {
    GtkStyleContext *context = PlaceContext(place, state);
    GdkRGBA colour = ReadRgba(context, property);
    if (property == BACKGROUND && colour.alpha <= 0) {
        gtk_style_context_add_class(context, "gtkstyle-fallback");
        colour = ReadRgba(context, property);
    }
    g_object_unref(context);
    return Over(colour, under ? *under : WindowBackground());
}

/* GTK's GtkStyle shading: lightness and saturation scaled by k in HLS. */
static void RgbToHls(const Rgb &c, double *h, double *l, double *s) {
    double max = fmax(c.red, fmax(c.green, c.blue));
    double min = fmin(c.red, fmin(c.green, c.blue));
    *l = (max + min) / 2;
    *s = 0;
    *h = 0;
    if (max == min) {
        return;
    }
    double delta = max - min;
    *s = *l <= 0.5 ? delta / (max + min) : delta / (2 - max - min);
    if (c.red == max) {
        *h = (c.green - c.blue) / delta;
    } else if (c.green == max) {
        *h = 2 + (c.blue - c.red) / delta;
    } else {
        *h = 4 + (c.red - c.green) / delta;
    }
    *h *= 60;
    if (*h < 0) {
        *h += 360;
    }
}

static double HueChannel(double m1, double m2, double hue) {
    while (hue > 360) hue -= 360;
    while (hue < 0) hue += 360;
    if (hue < 60) return m1 + (m2 - m1) * hue / 60;
    if (hue < 180) return m2;
    if (hue < 240) return m1 + (m2 - m1) * (240 - hue) / 60;
    return m1;
}

static Rgb HlsToRgb(double h, double l, double s) {
    if (s == 0) {
        return {l, l, l};
    }
    double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    double m1 = 2 * l - m2;
    return {HueChannel(m1, m2, h + 120), HueChannel(m1, m2, h), HueChannel(m1, m2, h - 120)};
}

static Rgb Shade(const Rgb &colour, double k) {
    double h, l, s;
    RgbToHls(colour, &h, &l, &s);
    return HlsToRgb(h, fmin(1.0, fmax(0.0, l * k)), fmin(1.0, fmax(0.0, s * k)));
}

static Rgb Mean(const Rgb &a, const Rgb &b) {
    return {(a.red + b.red) / 2, (a.green + b.green) / 2, (a.blue + b.blue) / 2};
}

/* GDK's #rrrrggggbbbb, the form gdk_color_to_string gives under GTK 2. */
static Tcl_Obj *ColourObj(const Rgb &c) {
    auto channel = [](double v) {
        return (unsigned)lround(fmin(1.0, fmax(0.0, v)) * 65535.0);
    };
    return Tcl_ObjPrintf("#%04x%04x%04x", channel(c.red), channel(c.green), channel(c.blue));
}

/* ---------------------------------------------------------------------
 * Colour keys.
 * --------------------------------------------------------------------- */

enum Group { FG, BG, BASE, TEXT, LIGHT, MID, DARK, TEXT_AA, GROUP_COUNT };
static_assert((int)GROUP_COUNT == (int)LUMOVEX_COLOUR_GROUPS && (int)STATE_COUNT == (int)LUMOVEX_COLOUR_STATES,
              "the colour keys' groups and states in their order");

/* A label in the place a widget keyword names, for the fg keys. */
static const char *const labelContainers[] = {"GtkButton", "GtkCheckButton", "GtkRadioButton",
                                              "GtkToolButton", "GtkNotebook", "GtkTreeView",
                                              NULL};
#define LABEL_NODE {gtk_label_get_type, "label", NULL}
static const Place labelPlaces[] = {
    {{WINDOW_NODE, {gtk_button_get_type, "button", NULL}, LABEL_NODE}, 3, 1, -1},
    {{WINDOW_NODE, {gtk_check_button_get_type, "checkbutton", NULL}, LABEL_NODE}, 3, 1, -1},
    {{WINDOW_NODE, {gtk_radio_button_get_type, "radiobutton", NULL}, LABEL_NODE}, 3, 1, -1},
    {{WINDOW_NODE, {gtk_toolbar_get_type, "toolbar", NULL},
      {gtk_tool_button_get_type, "toolbutton", NULL}, {gtk_button_get_type, "button", NULL},
      LABEL_NODE}, 5, 3, -1},
    {{WINDOW_NODE, {gtk_notebook_get_type, "notebook", NULL},
      {gtk_notebook_get_type, "header", "top"}, {gtk_notebook_get_type, "tabs", NULL},
      {gtk_notebook_get_type, "tab", NULL}, LABEL_NODE}, 6, 4, 4},
    {{WINDOW_NODE, {gtk_tree_view_get_type, "treeview", "view"},
      {gtk_tree_view_get_type, "header", NULL}, {gtk_button_get_type, "button", NULL},
      LABEL_NODE}, 5, 3, -1},
};


static Rgb Background(int state) {
    return state == SELECTED ? PlaceColour(viewPlace, state, BACKGROUND)
                             : PlaceColour(windowPlace, state, BACKGROUND);
}

static Rgb FieldColour(int state, Property property) {
    const Place &place = state == SELECTED ? entrySelectionPlace
                         : state == ACTIVE ? viewPlace
                                           : entryPlace;
    int nodeState = state == ACTIVE ? SELECTED : state;
    if (property == BACKGROUND) {
        return PlaceColour(place, nodeState, BACKGROUND);
    }
    Rgb base = PlaceColour(place, nodeState, BACKGROUND);
    return PlaceColour(place, nodeState, COLOR, &base);
}

static Rgb KeyColour(int group, int state, const Place *label) {
    switch (group) {
    case FG: {
        Rgb under = Background(state);
        if (label != NULL) {
            return PlaceColour(*label, state, COLOR, &under);
        }
        return state == SELECTED ? PlaceColour(viewPlace, state, COLOR, &under)
                                 : PlaceColour(windowLabelPlace, state, COLOR, &under);
    }
    case BG:
        return Background(state);
    case BASE:
        return FieldColour(state, BACKGROUND);
    case TEXT:
        return FieldColour(state, COLOR);
    case LIGHT:
        return Shade(Background(state), 1.3);
    case DARK:
        return Shade(Background(state), 0.7);
    case MID:
        return Mean(Shade(Background(state), 1.3), Shade(Background(state), 0.7));
    default:
        return Mean(FieldColour(state, COLOR), FieldColour(state, BACKGROUND));
    }
}

/* A theme's @define-color name, or GTK 2's name for it (bg_color and
 * GTK 3's theme_bg_color). */
static bool NamedColour(const char *name, Rgb *colour) {
    GtkStyleContext *context = PlaceContext(windowPlace, NORMAL);
    GdkRGBA found;
    gboolean known = gtk_style_context_lookup_color(context, name, &found);
    if (!known && strncmp(name, "theme_", 6) != 0) {
        gchar *themed = g_strconcat("theme_", name, NULL);
        known = gtk_style_context_lookup_color(context, themed, &found);
        g_free(themed);
    }
    g_object_unref(context);
    if (known) {
        *colour = Over(found, WindowBackground());
    }
    return known;
}

/* The label place for a widget argument, or null with the error set. */
static int LabelPlaceOf(Tcl_Interp *interp, Tcl_Obj *widget, const Place **place) {
    int index;
    if (LumoVex_Gtk3Keyword(interp, widget, labelContainers, "widget", "WIDGET", &index) !=
        TCL_OK) {
        return TCL_ERROR;
    }
    *place = &labelPlaces[index];
    return TCL_OK;
}

int LumoVex_Gtk3ThemeColour(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (!LumoVex_Gtk3Ready()) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    if (objc != 2 && objc != 3) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "colour ?widget?");
    }
    const Place *label = NULL;
    if (objc == 3 && LabelPlaceOf(interp, objv[2], &label) != TCL_OK) {
        return TCL_ERROR;
    }
    int group, state;
    Rgb colour;
    if (LumoVex_ParseColourKey(objv[1], &group, &state)) {
        colour = KeyColour(group, state, label);
    } else if (const char *key = Tcl_GetString(objv[1]); !NamedColour(key, &colour)) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("unknown colour \"%s\": must be a key such as"
                                               " bg(NORMAL) or a colour the GTK theme defines",
                                               key));
        LumoVex_SetValueErrorCode(interp, "LOOKUP", "COLOUR", objv[1]);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, ColourObj(colour));
    return TCL_OK;
}

/*
 * GTK 3 cannot list a theme's @define-color names; these are the names
 * GTK 3 themes are asked to define (and those GTK 2 themes used, through
 * their theme_ form), of which the list gives the ones that resolve.
 */
static const char *const wellKnownColours[] = {
    "theme_fg_color", "theme_text_color", "theme_bg_color", "theme_base_color",
    "theme_selected_bg_color", "theme_selected_fg_color", "insensitive_bg_color",
    "insensitive_fg_color", "insensitive_base_color", "theme_unfocused_fg_color",
    "theme_unfocused_text_color", "theme_unfocused_bg_color", "theme_unfocused_base_color",
    "theme_unfocused_selected_bg_color", "theme_unfocused_selected_fg_color",
    "unfocused_insensitive_color", "borders", "unfocused_borders", "warning_color",
    "error_color", "success_color", "content_view_bg", "text_view_bg",
    "fg_color", "bg_color", "base_color", "text_color", "selected_bg_color",
    "selected_fg_color", "tooltip_bg_color", "tooltip_fg_color", NULL};

int LumoVex_Gtk3ColourKeys(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    if (!LumoVex_Gtk3Ready()) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    Tcl_Obj *names = Tcl_NewListObj(0, NULL);
    for (const char *const *name = wellKnownColours; *name; name++) {
        Rgb ignored;
        if (NamedColour(*name, &ignored)) {
            Tcl_ListObjAppendElement(NULL, names, Tcl_NewStringObj(*name, -1));
        }
    }
    Tcl_SetObjResult(interp, names);
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * Emboss, frame thickness, background images.
 * --------------------------------------------------------------------- */

/*
 * GTK 3 offers CSS shadows and background images through no public getter
 * (and records which rule set a property only for its inspector), so both
 * are found by painting: GTK's own rendering against a plain one.
 */

/* An ARGB picture on which `paint` draws, and the box of its painted pixels. */
struct PaintedBox {
    int left = -1, top = -1, right = -1, bottom = -1;
    bool operator==(const PaintedBox &o) const {
        return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
    }
};

enum { SAMPLE_SIZE = 48 };

static PaintedBox BoxOf(cairo_surface_t *surface) {
    PaintedBox box;
    cairo_surface_flush(surface);
    const unsigned char *row = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < SAMPLE_SIZE; y++, row += stride) {
        const guint32 *pixel = (const guint32 *)row;
        for (int x = 0; x < SAMPLE_SIZE; x++) {
            if ((pixel[x] >> 24) == 0) {
                continue;
            }
            if (box.left < 0 || x < box.left) box.left = x;
            if (x > box.right) box.right = x;
            if (box.top < 0) box.top = y;
            box.bottom = y;
        }
    }
    return box;
}

/*
 * The painted box of a sample glyph drawn by gtk_render_layout, which adds
 * the context's text-shadow, or (plain) by Pango alone.
 */
static PaintedBox TextBox(GtkStyleContext *context, bool plain) {
    cairo_surface_t *surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, SAMPLE_SIZE, SAMPLE_SIZE);
    cairo_t *cr = cairo_create(surface);
    PangoLayout *layout = pango_cairo_create_layout(cr);
    pango_layout_set_text(layout, "M", -1);
    PangoFontDescription *font = pango_font_description_from_string("Sans 12px");
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    if (plain) {
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_move_to(cr, SAMPLE_SIZE / 4, SAMPLE_SIZE / 4);
        pango_cairo_show_layout(cr, layout);
    } else {
        gtk_render_layout(context, cr, SAMPLE_SIZE / 4, SAMPLE_SIZE / 4, layout);
    }
    g_object_unref(layout);
    cairo_destroy(cr);
    PaintedBox box = BoxOf(surface);
    cairo_surface_destroy(surface);
    return box;
}

/*
 * Whether a disabled label is drawn embossed as Ttk's -embossed draws it:
 * a crisp text-shadow that falls right and/or down (GTK 2's white copy one
 * pixel down and right), so the painted text reaches further right or down
 * and nowhere further left or up.  No shadow, an upward one, or a blurred
 * one (which spreads every way) answers no.
 */
static bool DisabledTextEmbossed(const Place &place) {
    GtkStyleContext *context = PlaceContext(place, INSENSITIVE);
    PaintedBox shadowed = TextBox(context, false);
    PaintedBox plain = TextBox(context, true);
    g_object_unref(context);
    if (plain.left < 0 || shadowed == plain) {
        return false;
    }
    return shadowed.left >= plain.left && shadowed.top >= plain.top &&
           (shadowed.right > plain.right || shadowed.bottom > plain.bottom);
}

int LumoVex_Gtk3TextEmbossed(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc > 2) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "?widget?");
    }
    if (!LumoVex_Gtk3Ready()) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    const Place *place = &windowLabelPlace;
    if (objc == 2 && LabelPlaceOf(interp, objv[1], &place) != TCL_OK) {
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, Tcl_NewBooleanObj(DisabledTextEmbossed(*place)));
    return TCL_OK;
}

/*
 * "x y": how far in a GtkFrame keeps its child, the border and padding of
 * its `frame > border` node (GTK 2's xthickness and ythickness).  The wider
 * of the two sides counts, as one thickness serves both under GTK 2.
 */
int LumoVex_Gtk3FrameThickness(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "");
    }
    if (!LumoVex_Gtk3Ready()) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    GtkStyleContext *context = PlaceContext(framePlace, NORMAL);
    GtkBorder border, padding;
    gtk_style_context_get_border(context, GTK_STATE_FLAG_NORMAL, &border);
    gtk_style_context_get_padding(context, GTK_STATE_FLAG_NORMAL, &padding);
    g_object_unref(context);
    int x = MAX(border.left + padding.left, border.right + padding.right);
    int y = MAX(border.top + padding.top, border.bottom + padding.bottom);
    Tcl_Obj *thickness = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, thickness, Tcl_NewIntObj(x));
    Tcl_ListObjAppendElement(NULL, thickness, Tcl_NewIntObj(y));
    Tcl_SetObjResult(interp, thickness);
    return TCL_OK;
}

/*
 * The mean colour of what gtk_render_background paints over the window's
 * background (the background colour and any image over it, gradients
 * included); false when every pixel is that colour alone, as with no image.
 */
static bool MeanOfBackgroundImage(GtkStyleContext *context, Rgb *mean) {
    cairo_surface_t *surface =
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, SAMPLE_SIZE, SAMPLE_SIZE);
    cairo_t *cr = cairo_create(surface);
    Rgb under = WindowBackground();
    cairo_set_source_rgb(cr, under.red, under.green, under.blue);
    cairo_paint(cr);
    gtk_render_background(context, cr, 0, 0, SAMPLE_SIZE, SAMPLE_SIZE);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Rgb flat = Over(ReadRgba(context, BACKGROUND), under);
    const guint32 flatPixel = ((guint32)lround(flat.red * 255) << 16) |
                              ((guint32)lround(flat.green * 255) << 8) |
                              (guint32)lround(flat.blue * 255);
    const unsigned char *row = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    double sums[3] = {0, 0, 0};
    bool image = false;
    for (int y = 0; y < SAMPLE_SIZE; y++, row += stride) {
        const guint32 *pixel = (const guint32 *)row;
        for (int x = 0; x < SAMPLE_SIZE; x++) {
            image = image || (pixel[x] & 0xffffff) != flatPixel;
            sums[0] += (pixel[x] >> 16) & 0xff;
            sums[1] += (pixel[x] >> 8) & 0xff;
            sums[2] += pixel[x] & 0xff;
        }
    }
    cairo_surface_destroy(surface);
    double count = 255.0 * SAMPLE_SIZE * SAMPLE_SIZE;
    *mean = {sums[0] / count, sums[1] / count, sums[2] / count};
    return image;
}

/*
 * priv::bgImageColour STATE: the mean colour of the window background's
 * image (a CSS background-image, gradients included) in that state, as
 * #rrggbb; empty when the theme gives the window no image there.
 */
int LumoVex_Gtk3BgImageColour(ClientData, Tcl_Interp *interp, int objc,
                              Tcl_Obj *const objv[]) {
    static const char *const states[] = {"NORMAL", "ACTIVE", "PRELIGHT", "SELECTED",
                                         "INSENSITIVE", NULL};
    static const int stateOfKeyword[] = {NORMAL, ACTIVE, PRELIGHT, SELECTED, INSENSITIVE};
    if (objc != 2) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "state");
    }
    int keyword;
    if (LumoVex_Gtk3Keyword(interp, objv[1], states, "state", "STATE", &keyword) != TCL_OK) {
        return TCL_ERROR;
    }
    if (!LumoVex_Gtk3Ready()) {
        return LumoVex_Gtk3Unavailable(interp);
    }
    GtkStyleContext *context = PlaceContext(windowPlace, stateOfKeyword[keyword]);
    Rgb mean;
    if (MeanOfBackgroundImage(context, &mean)) {
        char text[8];
        snprintf(text, sizeof(text), "#%02x%02x%02x", (int)lround(mean.red * 255),
                 (int)lround(mean.green * 255), (int)lround(mean.blue * 255));
        Tcl_SetObjResult(interp, Tcl_NewStringObj(text, -1));
    }
    g_object_unref(context);
    return TCL_OK;
}

/* ---------------------------------------------------------------------
 * The tree view's and notebook's own look.
 * --------------------------------------------------------------------- */

static const Place notebookPagePlace = {
    {WINDOW_NODE, {gtk_notebook_get_type, "notebook", NULL},
     {gtk_stack_get_type, "stack", NULL, NULL, "header"}},
    3, 1, -1};

/* GTK 2's #rrggbb of the 16-bit channels' high bytes. */
static Tcl_Obj *ShortColourObj(const Rgb &c) {
    auto channel = [](double v) {
        return (unsigned)lround(fmin(1.0, fmax(0.0, v)) * 65535.0) >> 8;
    };
    return Tcl_ObjPrintf("#%02x%02x%02x", channel(c.red), channel(c.green), channel(c.blue));
}

static void PutColour(Tcl_Obj *dict, const char *key, const Rgb &colour) {
    Tcl_DictObjPut(NULL, dict, Tcl_NewStringObj(key, -1), ShortColourObj(colour));
}

/* Sizes read from a theme are kept to 0..1024, as the GTK 2 library's:
 * a row as tall as a hostile theme asks would exceed what X can draw. */
static void PutMetric(Tcl_Obj *dict, const char *key, int value) {
    int clamped = value < 0 ? 0 : value > 1024 ? 1024 : value;
    Tcl_DictObjPut(NULL, dict, Tcl_NewStringObj(key, -1), Tcl_NewIntObj(clamped));
}

/* The selected row of a tree view, with the focus (SELECTED) or without. */
static void PutSelection(Tcl_Obj *look, bool focused) {
    GtkStyleContext *context = PlaceContext(viewPlace, SELECTED);
    if (focused) {
        gtk_style_context_set_state(context,
                                    (GtkStateFlags)(GTK_STATE_FLAG_SELECTED | GTK_STATE_FLAG_FOCUSED));
    }
    GdkRGBA background = ReadRgba(context, BACKGROUND);
    GdkRGBA text = ReadRgba(context, COLOR);
    g_object_unref(context);
    Rgb base = Over(background, WindowBackground());
    PutColour(look, focused ? "base,SELECTED" : "base,ACTIVE", base);
    PutColour(look, focused ? "text,SELECTED" : "text,ACTIVE", Over(text, base));
}

/*
 * priv::viewLook: a dict of the tree view's selection colours with the
 * focus (SELECTED) and without it (ACTIVE), the style properties its row
 * height comes from, and the notebook's page fill (the background of the
 * notebook's `stack` node, the window's where the theme leaves it clear).
 * Empty without GTK.
 */
int LumoVex_Gtk3ViewLook(ClientData clientData, Tcl_Interp *interp, int objc,
                         Tcl_Obj *const objv[]) {
    if (objc != 1) {
        return LumoVex_Gtk3WrongArgs(interp, objv, "");
    }
    if (!LumoVex_Gtk3Ready()) {
        return TCL_OK;
    }
    LumoVex_Gtk3Widgets *widgets = (LumoVex_Gtk3Widgets *)clientData;
    if (widgets->treeview == NULL) {
        widgets->treeview = GTK_WIDGET(g_object_ref_sink(gtk_tree_view_new()));
    }
    gint separator = 4, expander = 14, focusLine = 1;
    gtk_widget_style_get(widgets->treeview, "vertical-separator", &separator, "expander-size",
                         &expander, "focus-line-width", &focusLine, NULL);
    Tcl_Obj *look = Tcl_NewDictObj();
    PutSelection(look, true);
    PutSelection(look, false);
    PutColour(look, "page", PlaceColour(notebookPagePlace, NORMAL, BACKGROUND));
    PutMetric(look, "vertical-separator", separator);
    PutMetric(look, "expander-size", expander);
    PutMetric(look, "focus-line-width", focusLine);
    Tcl_SetObjResult(interp, look);
    return TCL_OK;
}
