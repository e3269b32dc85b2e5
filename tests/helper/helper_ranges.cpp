/*
 * helper_ranges.cpp -- GTK references for the range and container elements.
 *
 *   lumovextest::hidden_widgets
 *       the hidden widgets of every interpreter's cache, each as
 *       {GTypeName hasFocus rangeValue} (the value empty for non-ranges).
 *   lumovextest::gtk_paint type width height ops
 *       paints GTK primitives into a plain pixmap with a fresh widget of the
 *       GType `type` (shown in an offscreen window) and returns the pixels.
 *   lumovextest::render type width height ?-option value ...?
 *       renders a real widget of `type` in an offscreen window; returns
 *       {pixels slider} with the slider's start and end along a range.
 *   lumovextest::request type ?-option value ...?
 *       the size request {width height} of such a widget.
 *   lumovextest::without_default_display script
 *       evaluates script while GDK has no default display.
 */
#include "helper.h"

#include <cstring>
#include <string>

/* ---- the hidden widgets ---- */

static void AppendHiddenWidget(Tcl_Obj *list, GtkWidget *widget) {
    Tcl_Obj *entry = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, entry, Tcl_NewStringObj(G_OBJECT_TYPE_NAME(widget), -1));
    Tcl_ListObjAppendElement(NULL, entry,
                             Tcl_NewBooleanObj(GTK_WIDGET_HAS_FOCUS(widget) ? 1 : 0));
    Tcl_ListObjAppendElement(NULL, entry,
                             GTK_IS_RANGE(widget)
                                 ? Tcl_NewDoubleObj(gtk_range_get_value(GTK_RANGE(widget)))
                                 : Tcl_NewObj());
    Tcl_ListObjAppendElement(NULL, list, entry);
}

/* The package keeps its hidden widgets in a GtkFixed inside a popup window. */
static int HiddenWidgetsCmd(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    GList *toplevels = gtk_window_list_toplevels();
    for (GList *t = toplevels; t; t = t->next) {
        GtkWidget *window = GTK_WIDGET(t->data);
        GtkWidget *child = GTK_IS_BIN(window) ? gtk_bin_get_child(GTK_BIN(window)) : NULL;
        if (GTK_IS_OFFSCREEN_WINDOW(window) || child == NULL || !GTK_IS_FIXED(child)) {
            continue;
        }
        GList *children = gtk_container_get_children(GTK_CONTAINER(child));
        for (GList *c = children; c; c = c->next) {
            AppendHiddenWidget(list, GTK_WIDGET(c->data));
        }
        g_list_free(children);
    }
    g_list_free(toplevels);
    Tcl_SetObjResult(interp, list);
    return TCL_OK;
}

/* ---- names of GTK values ---- */

static int GetName(Tcl_Interp *interp, Tcl_Obj *obj, const char *const names[],
                   const int values[], const char *what, int *result) {
    int index;
    if (Tcl_GetIndexFromObj(interp, obj, names, what, 0, &index) != TCL_OK) {
        return TCL_ERROR;
    }
    *result = values[index];
    return TCL_OK;
}

static int GetState(Tcl_Interp *interp, Tcl_Obj *obj, int *result) {
    static const char *const names[] = {"NORMAL", "ACTIVE", "PRELIGHT", "SELECTED",
                                        "INSENSITIVE", NULL};
    static const int values[] = {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT,
                                 GTK_STATE_SELECTED, GTK_STATE_INSENSITIVE};
    return GetName(interp, obj, names, values, "state", result);
}

static int GetShadow(Tcl_Interp *interp, Tcl_Obj *obj, int *result) {
    static const char *const names[] = {"NONE", "IN", "OUT", "ETCHED_IN", "ETCHED_OUT", NULL};
    static const int values[] = {GTK_SHADOW_NONE, GTK_SHADOW_IN, GTK_SHADOW_OUT,
                                 GTK_SHADOW_ETCHED_IN, GTK_SHADOW_ETCHED_OUT};
    return GetName(interp, obj, names, values, "shadow", result);
}

static int GetOrientation(Tcl_Interp *interp, Tcl_Obj *obj, int *result) {
    static const char *const names[] = {"H", "V", NULL};
    static const int values[] = {GTK_ORIENTATION_HORIZONTAL, GTK_ORIENTATION_VERTICAL};
    return GetName(interp, obj, names, values, "orientation", result);
}

static int GetArrow(Tcl_Interp *interp, Tcl_Obj *obj, int *result) {
    static const char *const names[] = {"UP", "DOWN", "LEFT", "RIGHT", NULL};
    static const int values[] = {GTK_ARROW_UP, GTK_ARROW_DOWN, GTK_ARROW_LEFT, GTK_ARROW_RIGHT};
    return GetName(interp, obj, names, values, "arrow", result);
}

static int GetSide(Tcl_Interp *interp, Tcl_Obj *obj, int *result) {
    static const char *const names[] = {"LEFT", "RIGHT", "TOP", "BOTTOM", NULL};
    static const int values[] = {GTK_POS_LEFT, GTK_POS_RIGHT, GTK_POS_TOP, GTK_POS_BOTTOM};
    return GetName(interp, obj, names, values, "side", result);
}

/* ---- gtk_paint ---- */

struct PaintTarget {
    GtkStyle *style;        /* the window's: backgrounds */
    GtkStyle *widgetStyle;  /* the widget's own: what a real widget paints with */
    GdkPixmap *pixmap;
    GtkWidget *widget;
    int width;
    int height;
};

/* Reads `count` integers from words[first...] into out. */
static int GetInts(Tcl_Interp *interp, Tcl_Obj **words, int first, int count, int out[]) {
    for (int i = 0; i < count; i++) {
        if (Tcl_GetIntFromObj(interp, words[first + i], &out[i]) != TCL_OK) {
            return TCL_ERROR;
        }
    }
    return TCL_OK;
}

/* What a real GtkEntry shows around and inside a frame: its window, whose
 * background GtkEntry sets to the base colour of its state, and the text
 * area inset by its style's thickness, painted as "entry_bg". */
static void PaintEntryWindow(const PaintTarget &t, GtkStateType state) {
    GtkWidget *entry = GTK_IS_BIN(t.widget) ? gtk_bin_get_child(GTK_BIN(t.widget)) : t.widget;
    GtkStyle *style = entry->style;
    gdk_draw_rectangle(t.pixmap, style->base_gc[state], TRUE, 0, 0, t.width, t.height);
    int x = style->xthickness, y = style->ythickness;
    gtk_paint_flat_box(style, t.pixmap, state, GTK_SHADOW_NONE, NULL, entry, "entry_bg", x, y,
                       t.width - 2 * x, t.height - 2 * y);
}

/*
 * One paint operation: {kind args...}.  Kinds and arguments:
 *   bg STATE | entry STATE
 *   box|flat|shadow STATE SHADOW DETAIL x y w h
 *   slider|handle STATE SHADOW DETAIL x y w h H|V
 *   arrow STATE SHADOW DETAIL ARROW x y w h
 *   extension STATE SHADOW DETAIL x y w h GAPSIDE
 *   statusgrip STATE   (GtkStatusbar's grip over the whole target, the part
 *                       it paints short of its frame)
 */
static int PaintOne(Tcl_Interp *interp, const PaintTarget &t, Tcl_Obj *op) {
    static const char *const kinds[] = {"bg", "entry", "box", "flat", "shadow", "slider",
                                        "handle", "arrow", "extension", "statusgrip", NULL};
    enum { BG, ENTRY, BOX, FLAT, SHADOW, SLIDER, HANDLE, ARROW, EXTENSION, STATUSGRIP };
    static const int arity[] = {2, 2, 8, 8, 8, 9, 9, 9, 9, 2};
    Tcl_Obj **w;
    Tcl_Size n;
    int kind, state, shadow = 0, extra = 0, r[4];
    if (Tcl_ListObjGetElements(interp, op, &n, &w) != TCL_OK || n < 2 ||
        Tcl_GetIndexFromObj(interp, w[0], kinds, "paint", 0, &kind) != TCL_OK) {
        return TCL_ERROR;
    }
    if (n != arity[kind]) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("wrong word count in {%s}", Tcl_GetString(op)));
        return TCL_ERROR;
    }
    if (GetState(interp, w[1], &state) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkStateType s = (GtkStateType)state;
    if (kind == BG || kind == ENTRY) {
        if (kind == BG) {
            gtk_style_apply_default_background(t.style, t.pixmap, TRUE, s, NULL, 0, 0, t.width,
                                               t.height);
        } else {
            PaintEntryWindow(t, s);
        }
        return TCL_OK;
    }
    if (kind == STATUSGRIP) {
        gtk_paint_resize_grip(t.widgetStyle, t.pixmap, s, NULL, t.widget, "statusbar",
                              GDK_WINDOW_EDGE_SOUTH_EAST, 0, 0, t.width, t.height);
        return TCL_OK;
    }
    const char *detail = Tcl_GetString(w[3]);
    int first = kind == ARROW ? 5 : 4;
    if (GetShadow(interp, w[2], &shadow) != TCL_OK || GetInts(interp, w, first, 4, r) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkShadowType sh = (GtkShadowType)shadow;
    switch (kind) {
    case BOX:
        gtk_paint_box(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, r[0], r[1], r[2], r[3]);
        break;
    case FLAT:
        gtk_paint_flat_box(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, r[0], r[1], r[2],
                           r[3]);
        break;
    case SHADOW:
        gtk_paint_shadow(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, r[0], r[1], r[2],
                         r[3]);
        break;
    case SLIDER:
    case HANDLE:
        if (GetOrientation(interp, w[8], &extra) != TCL_OK) {
            return TCL_ERROR;
        }
        if (kind == SLIDER) {
            gtk_paint_slider(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, r[0], r[1], r[2],
                             r[3], (GtkOrientation)extra);
        } else {
            gtk_paint_handle(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, r[0], r[1], r[2],
                             r[3], (GtkOrientation)extra);
        }
        break;
    case ARROW:
        if (GetArrow(interp, w[4], &extra) != TCL_OK) {
            return TCL_ERROR;
        }
        /* Filled, as GtkRange paints its steppers' arrows. */
        gtk_paint_arrow(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, (GtkArrowType)extra,
                        TRUE, r[0], r[1], r[2], r[3]);
        break;
    case EXTENSION:
        if (GetSide(interp, w[8], &extra) != TCL_OK) {
            return TCL_ERROR;
        }
        gtk_paint_extension(t.widgetStyle, t.pixmap, s, sh, NULL, t.widget, detail, r[0], r[1], r[2],
                            r[3], (GtkPositionType)extra);
        break;
    }
    return TCL_OK;
}

/* The widget type of a name; the kinds the tests name are registered first,
 * as GLib knows a type only once something asked for it. */
static GType WidgetType(const char *typeName) {
    static GType (*const known[])(void) = {
        gtk_hscrollbar_get_type, gtk_vscrollbar_get_type, gtk_hscale_get_type,
        gtk_vscale_get_type, gtk_progress_bar_get_type, gtk_statusbar_get_type,
        gtk_hpaned_get_type, gtk_vpaned_get_type, gtk_notebook_get_type,
        gtk_combo_box_get_type, gtk_combo_box_entry_get_type, gtk_window_get_type,
        gtk_entry_get_type, gtk_button_get_type, gtk_frame_get_type, gtk_label_get_type};
    for (GType (*get)(void) : known) {
        get();
    }
    GType type = g_type_from_name(typeName);
    return (type != 0 && g_type_is_a(type, GTK_TYPE_WIDGET)) ? type : 0;
}

/* A fresh, realized widget of the named type inside an offscreen window;
 * "GtkWindow" names the window itself. */
static GtkWidget *NewShownWidget(const char *typeName, GtkWidget **windowPtr) {
    GType type = WidgetType(typeName);
    if (type == 0) {
        return NULL;
    }
    GtkWidget *window = gtk_offscreen_window_new();
    *windowPtr = window;
    if (g_type_is_a(type, GTK_TYPE_WINDOW)) {
        gtk_widget_realize(window);
        return window;
    }
    GtkWidget *widget = GTK_WIDGET(g_object_new(type, NULL));
    gtk_container_add(GTK_CONTAINER(window), widget);
    gtk_widget_show_all(window);
    return widget;
}

static int GtkPaintCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int w, h;
    Tcl_Size n;
    Tcl_Obj **ops;
    if (objc != 5 || Tcl_GetIntFromObj(interp, objv[2], &w) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &h) != TCL_OK ||
        Tcl_ListObjGetElements(interp, objv[4], &n, &ops) != TCL_OK) {
        Tcl_WrongNumArgs(interp, 1, objv, "type width height ops");
        return TCL_ERROR;
    }
    GtkWidget *window = NULL;
    GtkWidget *widget = NewShownWidget(Tcl_GetString(objv[1]), &window);
    if (widget == NULL) {
        Tcl_SetResult(interp, (char *)"not a widget type", TCL_STATIC);
        return TCL_ERROR;
    }
    PaintTarget t;
    t.pixmap = gdk_pixmap_new(window->window, w, h, -1);
    t.style = gtk_style_attach(window->style, window->window);
    t.widget = widget;
    t.widgetStyle = widget->style;
    t.width = w;
    t.height = h;
    int code = TCL_OK;
    for (int i = 0; i < n && code == TCL_OK; i++) {
        code = PaintOne(interp, t, ops[i]);
    }
    if (code == TCL_OK) {
        Tcl_SetObjResult(interp, Helper_ReadGdkPixels(t.pixmap, 0, 0, w, h));
    }
    g_object_unref(t.pixmap);
    gtk_widget_destroy(window);
    return code;
}

/* ---- render ---- */

static int sliderStart = -1, sliderEnd = -1;

static gboolean NoteSliderRange(GtkWidget *widget, GdkEventExpose *, gpointer) {
    gtk_range_get_slider_range(GTK_RANGE(widget), &sliderStart, &sliderEnd);
    return FALSE;
}

/* Two empty panes, the handle at `position`. */
static void FillPaned(GtkWidget *paned, int position) {
    gtk_paned_pack1(GTK_PANED(paned), gtk_fixed_new(), TRUE, TRUE);
    gtk_paned_pack2(GTK_PANED(paned), gtk_fixed_new(), TRUE, TRUE);
    gtk_paned_set_position(GTK_PANED(paned), position);
}

/* One page with an empty child and no tabs: GTK then paints the whole
 * notebook as one "notebook" box. */
static void FillNotebook(GtkWidget *notebook) {
    gtk_notebook_append_page(GTK_NOTEBOOK(notebook), gtk_fixed_new(), NULL);
    gtk_notebook_set_show_tabs(GTK_NOTEBOOK(notebook), FALSE);
}

/* A widget's settings before it is shown, from -option value pairs. */
struct RenderOptions {
    int sensitive = 1, position = 0, inverted = 0, vertical = 0, focus = 0, tabs = 0;
    double value = 0.0, fraction = -1.0, page = 0.0;
    int tabSide = GTK_POS_TOP;
    int pageWidth = 0, pageHeight = 0;
    int shadow = -1;
    const char *text = NULL;
    const char *secondText = NULL;
};

/* -pagesize {width height}: the size of a notebook's pages. */
static int GetPageSize(Tcl_Interp *interp, Tcl_Obj *value, RenderOptions &o) {
    Tcl_Size n;
    Tcl_Obj **sizes;
    if (Tcl_ListObjGetElements(interp, value, &n, &sizes) != TCL_OK || n != 2 ||
        Tcl_GetIntFromObj(interp, sizes[0], &o.pageWidth) != TCL_OK ||
        Tcl_GetIntFromObj(interp, sizes[1], &o.pageHeight) != TCL_OK) {
        return TCL_ERROR;
    }
    return TCL_OK;
}

/*
 * Options: -sensitive bool, -value double (ranges), -page double (a range's
 * page size), -inverted bool (ranges),
 * -position int (paned), -fraction double and -vertical bool (progress bar,
 * filled from the bottom), -text string (label of a button, entry text, a
 * label's text, or the active item of a combo box), -tabs side (a notebook with two tabs on
 * that side, LEFT, RIGHT, TOP or BOTTOM, the first current, labelled -text and
 * -secondtext, both -text without it; -pagesize {w h}
 * sizes its pages, or a frame's child), -shadow type
 * (a frame's), -focus bool; a frame's -text is its label.
 */
static int ReadRenderOptions(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[],
                             RenderOptions &o) {
    for (int i = 0; i + 1 < objc; i += 2) {
        const char *option = Tcl_GetString(objv[i]);
        int code = TCL_ERROR;
        if (strcmp(option, "-sensitive") == 0) {
            code = Tcl_GetBooleanFromObj(interp, objv[i + 1], &o.sensitive);
        } else if (strcmp(option, "-value") == 0) {
            code = Tcl_GetDoubleFromObj(interp, objv[i + 1], &o.value);
        } else if (strcmp(option, "-page") == 0) {
            code = Tcl_GetDoubleFromObj(interp, objv[i + 1], &o.page);
        } else if (strcmp(option, "-inverted") == 0) {
            code = Tcl_GetBooleanFromObj(interp, objv[i + 1], &o.inverted);
        } else if (strcmp(option, "-position") == 0) {
            code = Tcl_GetIntFromObj(interp, objv[i + 1], &o.position);
        } else if (strcmp(option, "-fraction") == 0) {
            code = Tcl_GetDoubleFromObj(interp, objv[i + 1], &o.fraction);
        } else if (strcmp(option, "-vertical") == 0) {
            code = Tcl_GetBooleanFromObj(interp, objv[i + 1], &o.vertical);
        } else if (strcmp(option, "-focus") == 0) {
            code = Tcl_GetBooleanFromObj(interp, objv[i + 1], &o.focus);
        } else if (strcmp(option, "-text") == 0) {
            o.text = Tcl_GetString(objv[i + 1]);
            code = TCL_OK;
        } else if (strcmp(option, "-secondtext") == 0) {
            o.secondText = Tcl_GetString(objv[i + 1]);
            code = TCL_OK;
        } else if (strcmp(option, "-shadow") == 0) {
            code = GetShadow(interp, objv[i + 1], &o.shadow);
        } else if (strcmp(option, "-pagesize") == 0) {
            code = GetPageSize(interp, objv[i + 1], o);
        } else if (strcmp(option, "-tabs") == 0) {
            o.tabs = 1;
            code = GetSide(interp, objv[i + 1], &o.tabSide);
        }
        if (code != TCL_OK) {
            Tcl_AppendResult(interp, " bad option ", option, NULL);
            return TCL_ERROR;
        }
    }
    if (objc % 2 != 0) {
        Tcl_SetResult(interp, (char *)"options come in pairs", TCL_STATIC);
        return TCL_ERROR;
    }
    return TCL_OK;
}

/* Two pages of the given size with labelled tabs on `side`, the first
 * current. */
static void FillNotebookTabs(GtkWidget *notebook, const RenderOptions &o) {
    const char *first = o.text ? o.text : "tab";
    const char *labels[] = {first, o.secondText ? o.secondText : first};
    for (const char *label : labels) {
        GtkWidget *page = gtk_fixed_new();
        gtk_widget_set_size_request(page, o.pageWidth, o.pageHeight);
        gtk_notebook_append_page(GTK_NOTEBOOK(notebook), page, gtk_label_new(label));
    }
    int side = o.tabSide;
    gtk_notebook_set_tab_pos(GTK_NOTEBOOK(notebook), (GtkPositionType)side);
}

/* A text combo box (with entry or not) holding `text` as its active item. */
static GtkWidget *NewComboBox(GType type, const char *text) {
    GtkWidget *combo = type == GTK_TYPE_COMBO_BOX_ENTRY ? gtk_combo_box_entry_new_text()
                                                        : gtk_combo_box_new_text();
    gtk_combo_box_append_text(GTK_COMBO_BOX(combo), text ? text : "");
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    if (type == GTK_TYPE_COMBO_BOX_ENTRY) {
        /* A Ttk combobox shows no selection until one is made. */
        GtkWidget *entry = gtk_bin_get_child(GTK_BIN(combo));
        g_object_set(gtk_widget_get_settings(entry), "gtk-entry-select-on-focus", FALSE, NULL);
        gtk_editable_select_region(GTK_EDITABLE(entry), 0, 0);
    }
    return combo;
}

static GtkWidget *NewConfiguredWidget(GType type, const RenderOptions &o) {
    GtkWidget *widget;
    if (type == GTK_TYPE_COMBO_BOX || type == GTK_TYPE_COMBO_BOX_ENTRY) {
        widget = NewComboBox(type, o.text);
    } else if (type == GTK_TYPE_BUTTON && o.text) {
        widget = gtk_button_new_with_label(o.text);
    } else {
        widget = GTK_WIDGET(g_object_new(type, NULL));
    }
    if (GTK_IS_LABEL(widget) && o.text) {
        gtk_label_set_text(GTK_LABEL(widget), o.text);
    }
    if (GTK_IS_ENTRY(widget) && o.text) {
        /* A Ttk entry shows no selection until one is made. */
        g_object_set(gtk_widget_get_settings(widget), "gtk-entry-select-on-focus", FALSE, NULL);
        gtk_entry_set_text(GTK_ENTRY(widget), o.text);
    }
    gtk_widget_set_sensitive(widget, o.sensitive);
    if (GTK_IS_RANGE(widget)) {
        /* The package's hidden ranges span 0 to 1 with no page; a
         * scrollbar's page is its visible fraction. */
        gtk_range_set_adjustment(GTK_RANGE(widget),
                                 GTK_ADJUSTMENT(gtk_adjustment_new(o.value, 0, 1, 0, o.page,
                                                                   o.page)));
        gtk_range_set_inverted(GTK_RANGE(widget), o.inverted);
        g_signal_connect_after(widget, "expose-event", G_CALLBACK(NoteSliderRange), NULL);
    }
    if (GTK_IS_SCALE(widget)) {
        gtk_scale_set_draw_value(GTK_SCALE(widget), FALSE);
    }
    if (GTK_IS_PANED(widget)) {
        FillPaned(widget, o.position);
    }
    if (GTK_IS_NOTEBOOK(widget)) {
        if (o.tabs) {
            FillNotebookTabs(widget, o);
        } else {
            FillNotebook(widget);
        }
    }
    if (GTK_IS_FRAME(widget) && o.shadow >= 0) {
        gtk_frame_set_shadow_type(GTK_FRAME(widget), (GtkShadowType)o.shadow);
    }
    if (GTK_IS_FRAME(widget) && o.text) {
        gtk_frame_set_label(GTK_FRAME(widget), o.text);
    }
    if (GTK_IS_FRAME(widget) && o.pageWidth > 0) {
        GtkWidget *child = gtk_fixed_new();
        gtk_widget_set_size_request(child, o.pageWidth, o.pageHeight);
        gtk_container_add(GTK_CONTAINER(widget), child);
    }
    if (GTK_IS_PROGRESS_BAR(widget)) {
        gtk_progress_bar_set_orientation(GTK_PROGRESS_BAR(widget),
                                         o.vertical ? GTK_PROGRESS_BOTTOM_TO_TOP
                                                    : GTK_PROGRESS_LEFT_TO_RIGHT);
        if (o.fraction >= 0.0) {
            gtk_progress_bar_set_fraction(GTK_PROGRESS_BAR(widget), o.fraction);
        }
    }
    return widget;
}

/* An offscreen window never gets the keyboard focus, so GTK would not mark
 * its focus widget: the flag is set by hand on every expose. */
static gboolean ForceFocus(GtkWidget *widget, GdkEventExpose *, gpointer) {
    GTK_WIDGET_SET_FLAGS(widget, GTK_HAS_FOCUS);
    return FALSE;
}

static void NoteToggleButton(GtkWidget *widget, gpointer data) {
    if (GTK_IS_TOGGLE_BUTTON(widget)) {
        *(GtkWidget **)data = widget;
    }
}

/* The widget that holds the focus: a combo box entry's entry, a combo
 * box's internal toggle button, or the widget itself. */
static void MarkFocus(GtkWidget *widget) {
    GtkWidget *target = widget;
    if (GTK_IS_COMBO_BOX_ENTRY(widget)) {
        target = gtk_bin_get_child(GTK_BIN(widget));
    } else if (GTK_IS_COMBO_BOX(widget)) {
        gtk_container_forall(GTK_CONTAINER(widget), NoteToggleButton, &target);
    }
    gtk_widget_set_can_focus(target, TRUE);
    g_signal_connect(target, "expose-event", G_CALLBACK(ForceFocus), NULL);
    GTK_WIDGET_SET_FLAGS(target, GTK_HAS_FOCUS);
}

static int RenderCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int w, h;
    if (objc < 4 || Tcl_GetIntFromObj(interp, objv[2], &w) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &h) != TCL_OK) {
        Tcl_WrongNumArgs(interp, 1, objv, "type width height ?-option value ...?");
        return TCL_ERROR;
    }
    GType type = WidgetType(Tcl_GetString(objv[1]));
    if (type == 0) {
        Tcl_SetResult(interp, (char *)"not a widget type", TCL_STATIC);
        return TCL_ERROR;
    }
    RenderOptions o;
    if (ReadRenderOptions(interp, objc - 4, objv + 4, o) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *widget = NewConfiguredWidget(type, o);
    sliderStart = sliderEnd = -1;
    if (o.focus) {
        MarkFocus(widget);
    }
    Tcl_Obj *pixels = Helper_RenderOffscreen(widget, w, h);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, pixels);
    Tcl_Obj *slider = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, slider, Tcl_NewIntObj(sliderStart));
    Tcl_ListObjAppendElement(NULL, slider, Tcl_NewIntObj(sliderEnd));
    Tcl_ListObjAppendElement(NULL, result, slider);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* lumovextest::request type ?-option value ...?: {width height}, the size
 * request of a widget configured as render configures it, in a window so
 * that it has the theme's style. */
static int RequestCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc < 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "type ?-option value ...?");
        return TCL_ERROR;
    }
    GType type = WidgetType(Tcl_GetString(objv[1]));
    if (type == 0) {
        Tcl_SetResult(interp, (char *)"not a widget type", TCL_STATIC);
        return TCL_ERROR;
    }
    RenderOptions o;
    if (ReadRenderOptions(interp, objc - 2, objv + 2, o) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkWidget *window = gtk_offscreen_window_new();
    GtkWidget *widget = NewConfiguredWidget(type, o);
    gtk_container_add(GTK_CONTAINER(window), widget);
    gtk_widget_show_all(widget);
    GtkRequisition request;
    gtk_widget_size_request(widget, &request);
    gtk_widget_destroy(window);
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(request.width));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(request.height));
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* ---- status_grip ---- */

/* lumovextest::gtk_status_grip width height: {width height pixels} of the
 * resize grip a real GtkStatusbar of that size paints in its corner: the
 * bottom-right 18-pixel square, 18 at most and no taller than the bar less
 * its thickness, short of the bar's frame by the thickness at the right
 * and bottom (gtkstatusbar.c's grip rectangle and expose handler). */
static int StatusGripCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    int w, h;
    if (objc != 3 || Tcl_GetIntFromObj(interp, objv[1], &w) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[2], &h) != TCL_OK) {
        Tcl_WrongNumArgs(interp, 1, objv, "width height");
        return TCL_ERROR;
    }
    GtkWidget *window = gtk_offscreen_window_new();
    GtkWidget *bar = gtk_statusbar_new();
    gtk_statusbar_set_has_resize_grip(GTK_STATUSBAR(bar), TRUE);
    gtk_widget_set_size_request(bar, w, h);
    gtk_container_add(GTK_CONTAINER(window), bar);
    gtk_widget_show_all(window);
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 100 && gtk_events_pending(); i++) {
            gtk_main_iteration_do(FALSE);
        }
        gdk_window_process_all_updates();
    }
    GtkAllocation a = bar->allocation;
    int gripW = MIN(18, a.width), gripH = MIN(18, a.height - bar->style->ythickness);
    int x = a.x + a.width - gripW, y = a.y + a.height - gripH;
    gripW -= bar->style->xthickness;
    gripH -= bar->style->ythickness;
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *pixels = (pixmap && gripW > 0 && gripH > 0)
                          ? Helper_ReadGdkPixels(pixmap, x, y, gripW, gripH)
                          : NULL;
    gtk_widget_destroy(window);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(gripW));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(gripH));
    Tcl_ListObjAppendElement(NULL, result, pixels);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* ---- without_default_display ---- */

/* With no default display the package cannot make its cache pair, so an
 * interpreter that loads it meanwhile registers its elements without one. */
static int WithoutDefaultDisplayCmd(ClientData, Tcl_Interp *interp, int objc,
                                    Tcl_Obj *const objv[]) {
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "script");
        return TCL_ERROR;
    }
    GdkDisplayManager *manager = gdk_display_manager_get();
    GdkDisplay *display = gdk_display_manager_get_default_display(manager);
    if (display == NULL) {
        Tcl_SetResult(interp, (char *)"no default display", TCL_STATIC);
        return TCL_ERROR;
    }
    gdk_display_manager_set_default_display(manager, NULL);
    int code = Tcl_EvalObjEx(interp, objv[1], 0);
    gdk_display_manager_set_default_display(manager, display);
    return code;
}

void Helper_InitRanges(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::hidden_widgets", HiddenWidgetsCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_paint", GtkPaintCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::render", RenderCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::request", RequestCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_status_grip", StatusGripCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::without_default_display",
                         WithoutDefaultDisplayCmd, NULL, NULL);
}
