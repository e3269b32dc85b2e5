/*
 * helper_buttons.cpp -- GTK references for the button-family elements.
 *
 *   lumovextest::gtk_picture kind width height state shadow
 *       Pixels of a real GTK widget of the given kind, rendered in a
 *       GtkOffscreenWindow in the GTK state and shadow named, `width` x
 *       `height` pixels.  Kinds:
 *         button  a GtkButton without child
 *         check   the indicator square of a GtkCheckButton without child
 *         radio   the indicator square of a GtkRadioButton without child
 *         frame   a GtkFrame without label
 *         entry   a GtkEntry (frame drawn with the "shadow-type" given)
 *         arrow   a GtkArrow pointing down on a GtkEventBox of the state
 *       For check and radio, width and height must be the theme's
 *       "indicator-size": only the indicator is compared, GTK draws it at
 *       an offset inside the real widget.
 *   lumovextest::gtk_indicator_place check|radio
 *       {size spacing focusLineWidth focusPadding} of a check or radio
 *       button in a window: what places its indicator.
 *   lumovextest::gtk_requisition kind
 *       Size request {width height} of a fresh "toolbar" or "combobox" in
 *       a hidden window.
 *   lumovextest::gtk_widget kind conditions imageWidth imageHeight
 *       A real GTK widget of the kind (button, check, radio, toolbutton)
 *       whose child is an image of one colour (#00ff00), shown at its own
 *       size request in the conditions listed (prelight, pressed, on,
 *       inconsistent, insensitive, focus, candefault, default).  Returns
 *       {width height pixels}: the widget's size request and its pixels.
 *       A tool button is measured and cut out of the tool bar it sits in,
 *       which paints nothing of its own (the window's background shows).
 *   lumovextest::gtk_combo text conditions
 *       A text GtkComboBox showing `text`, at its own size request, in the
 *       conditions listed (prelight, pressed, focus, insensitive, set on
 *       its toggle button).  Returns {width height pixels cellBox}, the
 *       cell box {x y width height} being where the text cell lies.
 *   lumovextest::gtk_spin conditions
 *       A GtkSpinButton from 0 to 10 showing 5, at its own size request,
 *       in the conditions listed (upprelight, downprelight, uppressed,
 *       downpressed: the pointer over or a press on that arrow button;
 *       insensitive).  Returns {width height pixels panelBox}, the panel
 *       box {x y width height} being where its arrow buttons lie.
 *   lumovextest::gdk_default_display hide|restore
 *       Takes GDK's default display away (and gives it back), so that a
 *       package initialisation in between makes no widget cache.
 */
#include "helper.h"

#include <cstring>
#include <initializer_list>

static const char *const stateNames[] = {"normal", "active", "prelight", "selected",
                                         "insensitive", NULL};
static const char *const shadowNames[] = {"none", "in", "out", "etched_in", "etched_out",
                                          NULL};

/*
 * A check button derives its indicator's state from whether the pointer is
 * over it and whether it is held down (public fields of GtkButton), not
 * from its widget state.  GTK clears "held down" when the window is shown,
 * so the fields are set again right before every expose.
 */
static gboolean ForceIndicatorState(GtkWidget *widget, GdkEventExpose *, gpointer data) {
    GtkStateType state = (GtkStateType)GPOINTER_TO_INT(data);
    GtkButton *button = GTK_BUTTON(widget);
    button->in_button = state == GTK_STATE_PRELIGHT || state == GTK_STATE_ACTIVE;
    button->button_down = state == GTK_STATE_ACTIVE;
    /* Under the pointer the widget itself is prelit, and paints a prelit
     * flat box behind its indicator. */
    GtkStateType widgetState = button->in_button ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL;
    if (GTK_WIDGET_STATE(widget) != widgetState) {
        gtk_widget_set_state(widget, widgetState);
    }
    return FALSE;
}

static void SetButtonState(GtkWidget *widget, GtkStateType state) {
    if (state == GTK_STATE_INSENSITIVE) {
        gtk_widget_set_sensitive(widget, FALSE);
    } else {
        g_signal_connect(widget, "expose-event", G_CALLBACK(ForceIndicatorState),
                         GINT_TO_POINTER(state));
    }
}

static void SetWidgetState(GtkWidget *widget, GtkStateType state) {
    if (state == GTK_STATE_INSENSITIVE) {
        gtk_widget_set_sensitive(widget, FALSE);
    } else {
        gtk_widget_set_state(widget, state);
    }
}

static GtkWidget *NewButton(GtkStateType state, GtkShadowType shadow) {
    GtkWidget *button = gtk_button_new();
    SetWidgetState(button, state);
    /* A pressed button's box is drawn in with its "depressed" bit. */
    GTK_BUTTON(button)->depressed = shadow == GTK_SHADOW_IN;
    return button;
}

static GtkWidget *NewToggle(bool radio, GtkStateType state, GtkShadowType shadow) {
    GtkWidget *toggle = radio ? gtk_radio_button_new(NULL) : gtk_check_button_new();
    /* Set directly: GTK keeps the only radio button of a group active. */
    GTK_TOGGLE_BUTTON(toggle)->active = shadow == GTK_SHADOW_IN;
    gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(toggle),
                                       shadow == GTK_SHADOW_ETCHED_IN);
    SetButtonState(toggle, state);
    return toggle;
}

static GtkWidget *NewFrame(GtkStateType state, GtkShadowType shadow) {
    GtkWidget *frame = gtk_frame_new(NULL);
    gtk_frame_set_shadow_type(GTK_FRAME(frame), shadow);
    SetWidgetState(frame, state);
    return frame;
}

static GtkWidget *NewEntry(GtkStateType state, GtkShadowType shadow) {
    GtkWidget *entry = gtk_entry_new();
    g_object_set(entry, "shadow-type", shadow, NULL);
    SetWidgetState(entry, state);
    return entry;
}

/* An event box paints a flat box of its state under its child. */
static GtkWidget *NewArrow(GtkStateType state, GtkShadowType shadow) {
    GtkWidget *box = gtk_event_box_new();
    GtkWidget *arrow = gtk_arrow_new(GTK_ARROW_DOWN, shadow);
    gtk_container_add(GTK_CONTAINER(box), arrow);
    SetWidgetState(box, state);
    SetWidgetState(arrow, state);
    return box;
}

/* The `size` x `size` square at (x, y) of a `width`-wide list of pixels. */
static Tcl_Obj *CropPixels(Tcl_Obj *pixels, int width, int x, int y, int size) {
    Tcl_Obj **words;
    Tcl_Size count;
    Tcl_ListObjGetElements(NULL, pixels, &count, &words);
    Tcl_Obj *square = Tcl_NewListObj(0, NULL);
    for (int j = y; j < y + size; j++) {
        for (int i = x; i < x + size; i++) {
            int index = j * width + i;
            if (index < count) {
                Tcl_ListObjAppendElement(NULL, square, words[index]);
            }
        }
    }
    Tcl_DecrRefCount(pixels);
    return square;
}

/* The style properties that place a childless check button's indicator,
 * read from one inside a window: GTK gives a widget the theme's style only
 * once it is anchored to a screen. */
struct IndicatorPlace {
    gint size, spacing, focusWidth, focusPad;
};

static IndicatorPlace ReadIndicatorPlace(bool radio) {
    GtkWidget *window = gtk_window_new(GTK_WINDOW_POPUP);
    GtkWidget *toggle = radio ? gtk_radio_button_new(NULL) : gtk_check_button_new();
    gtk_container_add(GTK_CONTAINER(window), toggle);
    gtk_widget_ensure_style(toggle);
    IndicatorPlace place = {0, 0, 0, 0};
    gtk_widget_style_get(toggle, "indicator-size", &place.size, "indicator-spacing",
                         &place.spacing, "focus-line-width", &place.focusWidth,
                         "focus-padding", &place.focusPad, NULL);
    gtk_widget_destroy(window);
    return place;
}

/* GTK draws the indicator `indicator-spacing` plus the focus line and its
 * padding in from the left, centred vertically; the window is made so that
 * the same offset lies on every side. */
static Tcl_Obj *IndicatorPicture(bool radio, int size, GtkStateType state,
                                 GtkShadowType shadow, Tcl_Interp *interp) {
    IndicatorPlace place = ReadIndicatorPlace(radio);
    if (place.size != size) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("the theme's indicator size is %d", place.size));
        return NULL;
    }
    int offset = place.spacing + place.focusWidth + place.focusPad;
    int side = size + 2 * offset;
    Tcl_Obj *pixels = Helper_RenderOffscreen(NewToggle(radio, state, shadow), side, side);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return NULL;
    }
    Tcl_IncrRefCount(pixels);
    return CropPixels(pixels, side, offset, offset, size);
}

static int IndicatorPlaceCmd(ClientData, Tcl_Interp *interp, int objc,
                             Tcl_Obj *const objv[]) {
    static const char *const kinds[] = {"check", "radio", NULL};
    int kind;
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "check|radio");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], kinds, "kind", 0, &kind) != TCL_OK) {
        return TCL_ERROR;
    }
    IndicatorPlace place = ReadIndicatorPlace(kind == 1);
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    for (int value : {place.size, place.spacing, place.focusWidth, place.focusPad}) {
        Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(value));
    }
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

static int PictureCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const kinds[] = {"button", "check", "radio", "frame", "entry", "arrow",
                                        NULL};
    enum { BUTTON, CHECK, RADIO, FRAME, ENTRY, ARROW };
    int kind, width, height, state, shadow;
    if (objc != 6) {
        Tcl_WrongNumArgs(interp, 1, objv, "kind width height state shadow");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], kinds, "kind", 0, &kind) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[2], &width) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &height) != TCL_OK ||
        Tcl_GetIndexFromObj(interp, objv[4], stateNames, "state", 0, &state) != TCL_OK ||
        Tcl_GetIndexFromObj(interp, objv[5], shadowNames, "shadow", 0, &shadow) != TCL_OK) {
        return TCL_ERROR;
    }
    GtkStateType gtkState = (GtkStateType)state;
    GtkShadowType gtkShadow = (GtkShadowType)shadow;
    Tcl_Obj *pixels = NULL;
    switch (kind) {
    case BUTTON:
        pixels = Helper_RenderOffscreen(NewButton(gtkState, gtkShadow), width, height);
        break;
    case CHECK:
    case RADIO:
        if (width != height) {
            Tcl_SetResult(interp, (char *)"an indicator is square", TCL_STATIC);
            return TCL_ERROR;
        }
        pixels = IndicatorPicture(kind == RADIO, width, gtkState, gtkShadow, interp);
        if (pixels == NULL) {
            return TCL_ERROR;
        }
        break;
    case FRAME:
        pixels = Helper_RenderOffscreen(NewFrame(gtkState, gtkShadow), width, height);
        break;
    case ENTRY:
        pixels = Helper_RenderOffscreen(NewEntry(gtkState, gtkShadow), width, height);
        break;
    case ARROW:
        pixels = Helper_RenderOffscreen(NewArrow(gtkState, gtkShadow), width, height);
        break;
    }
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_SetObjResult(interp, pixels);
    return TCL_OK;
}

/* The widgets sit in a hidden window, as the package's own do. */
static int RequisitionCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const kinds[] = {"toolbar", "combobox", NULL};
    int kind;
    if (objc != 2 || Tcl_GetIndexFromObj(interp, objv[1], kinds, "kind", 0, &kind) != TCL_OK) {
        if (objc != 2) {
            Tcl_WrongNumArgs(interp, 1, objv, "kind");
        }
        return TCL_ERROR;
    }
    GtkWidget *window = gtk_window_new(GTK_WINDOW_POPUP);
    GtkWidget *fixed = gtk_fixed_new();
    GtkWidget *widget = kind == 0 ? gtk_toolbar_new() : gtk_combo_box_new();
    gtk_container_add(GTK_CONTAINER(window), fixed);
    gtk_container_add(GTK_CONTAINER(fixed), widget);
    gtk_widget_realize(widget);
    GtkRequisition requisition;
    gtk_widget_size_request(widget, &requisition);
    gtk_widget_destroy(window);
    Tcl_Obj *size = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, size, Tcl_NewIntObj(requisition.width));
    Tcl_ListObjAppendElement(NULL, size, Tcl_NewIntObj(requisition.height));
    Tcl_SetObjResult(interp, size);
    return TCL_OK;
}

enum WidgetCondition {
    PRELIGHT = 1, PRESSED = 2, ON = 4, INCONSISTENT = 8, INSENSITIVE = 16, FOCUS = 32,
    CAN_DEFAULT = 64, HAS_DEFAULT = 128
};

static GtkWidget *ColourImage(int width, int height) {
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    gdk_pixbuf_fill(pixbuf, 0x00ff00ff);
    GtkWidget *image = gtk_image_new_from_pixbuf(pixbuf);
    g_object_unref(pixbuf);
    return image;
}

/*
 * Puts the button in the conditions: the fields GtkButton keeps for the
 * pointer and the mouse button, its "depressed" look and its widget state,
 * as gtk_button_update_state and gtk_toggle_button_update_state would set
 * them.  Run again before each allocation and expose, since showing the
 * window resets them.
 */
static void SetFlag(GtkWidget *widget, int flag, bool on) {
    if (on) {
        GTK_WIDGET_SET_FLAGS(widget, flag);
    } else {
        GTK_WIDGET_UNSET_FLAGS(widget, flag);
    }
}

/* Also the focus and default flags: a shown window gives its first button
 * focus, and with it the default look of a button that can be the default. */
static void ApplyConditions(GtkWidget *widget, int conditions) {
    GtkButton *button = GTK_BUTTON(widget);
    bool indicator = GTK_IS_CHECK_BUTTON(widget);
    SetFlag(widget, GTK_CAN_DEFAULT, (conditions & (CAN_DEFAULT | HAS_DEFAULT)) != 0);
    SetFlag(widget, GTK_HAS_DEFAULT, (conditions & HAS_DEFAULT) != 0);
    SetFlag(widget, GTK_HAS_FOCUS, (conditions & FOCUS) != 0);
    bool on = (conditions & ON) && !(conditions & INCONSISTENT);
    if (conditions & INSENSITIVE) {
        button->in_button = button->button_down = FALSE;
        button->depressed = !indicator && on;
        return;
    }
    button->in_button = (conditions & (PRELIGHT | PRESSED)) != 0;
    button->button_down = (conditions & PRESSED) != 0;
    button->depressed = !indicator && ((conditions & PRESSED) || on);
    GtkStateType state = GTK_STATE_NORMAL;
    if (indicator) {
        state = button->in_button ? GTK_STATE_PRELIGHT : GTK_STATE_NORMAL;
    } else if (conditions & PRESSED) {
        state = GTK_STATE_ACTIVE;
    } else if (conditions & PRELIGHT) {
        state = GTK_STATE_PRELIGHT;
    } else if (on) {
        state = GTK_STATE_ACTIVE;
    }
    if (GTK_WIDGET_STATE(widget) != state) {
        gtk_widget_set_state(widget, state);
    }
}

static gboolean ReapplyConditions(GtkWidget *widget, GdkEvent *, gpointer data) {
    ApplyConditions(widget, GPOINTER_TO_INT(data));
    return FALSE;
}

static void ReapplyBeforeAllocation(GtkWidget *widget, GtkAllocation *, gpointer data) {
    ApplyConditions(widget, GPOINTER_TO_INT(data));
}

/* A tool bar that paints nothing of its own, so that its buttons lie on
 * the window's background as a Ttk tool button lies on its frame's. */
static void ExposeChild(GtkWidget *child, gpointer data) {
    GtkWidget *toolbar = gtk_widget_get_parent(child);
    gtk_container_propagate_expose(GTK_CONTAINER(toolbar), child, (GdkEventExpose *)data);
}

static gboolean ExposeToolbarChildrenOnly(GtkWidget *toolbar, GdkEventExpose *event, gpointer) {
    gtk_container_forall(GTK_CONTAINER(toolbar), ExposeChild, event);
    return TRUE;
}

static void Settle(void) {
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 100 && gtk_events_pending(); i++) {
            gtk_main_iteration_do(FALSE);
        }
        gdk_window_process_all_updates();
    }
}

static int WidgetCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const kinds[] = {"button", "check", "radio", "toolbutton", NULL};
    enum { BUTTON, CHECK, RADIO, TOOLBUTTON };
    static const char *const conditionNames[] = {"prelight", "pressed", "on", "inconsistent",
                                                 "insensitive", "focus", "candefault",
                                                 "default", NULL};
    int kind, imageWidth, imageHeight;
    Tcl_Size count;
    Tcl_Obj **words;
    if (objc != 5) {
        Tcl_WrongNumArgs(interp, 1, objv, "kind conditions imageWidth imageHeight");
        return TCL_ERROR;
    }
    if (Tcl_GetIndexFromObj(interp, objv[1], kinds, "kind", 0, &kind) != TCL_OK ||
        Tcl_ListObjGetElements(interp, objv[2], &count, &words) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[3], &imageWidth) != TCL_OK ||
        Tcl_GetIntFromObj(interp, objv[4], &imageHeight) != TCL_OK) {
        return TCL_ERROR;
    }
    int conditions = 0;
    for (int i = 0; i < count; i++) {
        int index;
        if (Tcl_GetIndexFromObj(interp, words[i], conditionNames, "condition", 0, &index) !=
            TCL_OK) {
            return TCL_ERROR;
        }
        conditions |= 1 << index;
    }
    GtkWidget *image = ColourImage(imageWidth, imageHeight);
    GtkWidget *top, *button;
    switch (kind) {
    case TOOLBUTTON: {
        top = gtk_toolbar_new();
        gtk_toolbar_set_style(GTK_TOOLBAR(top), GTK_TOOLBAR_ICONS);
        gtk_toolbar_set_show_arrow(GTK_TOOLBAR(top), FALSE);
        g_signal_connect(top, "expose-event", G_CALLBACK(ExposeToolbarChildrenOnly), NULL);
        GtkToolItem *item = (conditions & ON) ? gtk_toggle_tool_button_new()
                                              : gtk_tool_button_new(NULL, NULL);
        gtk_tool_button_set_icon_widget(GTK_TOOL_BUTTON(item), image);
        gtk_toolbar_insert(GTK_TOOLBAR(top), item, 0);
        button = gtk_bin_get_child(GTK_BIN(item));
        if (conditions & ON) {
            gtk_toggle_tool_button_set_active(GTK_TOGGLE_TOOL_BUTTON(item), TRUE);
        }
        break;
    }
    case CHECK:
    case RADIO:
        button = kind == CHECK ? gtk_check_button_new() : gtk_radio_button_new(NULL);
        gtk_container_add(GTK_CONTAINER(button), image);
        GTK_TOGGLE_BUTTON(button)->active = (conditions & ON) != 0;
        top = button;
        break;
    default:
        button = (conditions & ON) ? gtk_toggle_button_new() : gtk_button_new();
        gtk_container_add(GTK_CONTAINER(button), image);
        if (conditions & ON) {
            GTK_TOGGLE_BUTTON(button)->active = TRUE;
        }
        top = button;
        break;
    }
    if (conditions & INCONSISTENT) {
        gtk_toggle_button_set_inconsistent(GTK_TOGGLE_BUTTON(button), TRUE);
    }
    if (conditions & INSENSITIVE) {
        gtk_widget_set_sensitive(top, FALSE);
    }
    if (conditions & FOCUS) {
        GTK_WIDGET_SET_FLAGS(button, GTK_CAN_FOCUS);
    }
    ApplyConditions(button, conditions);
    g_signal_connect(button, "expose-event", G_CALLBACK(ReapplyConditions),
                     GINT_TO_POINTER(conditions));
    g_signal_connect(button, "size-allocate", G_CALLBACK(ReapplyBeforeAllocation),
                     GINT_TO_POINTER(conditions));

    GtkWidget *window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), top);
    gtk_widget_show_all(window);
    Settle();
    ApplyConditions(button, conditions);
    gtk_widget_queue_resize(button);
    Settle();
    GtkRequisition requisition;
    gtk_widget_size_request(button, &requisition);
    GtkAllocation a = button->allocation;
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *pixels = pixmap ? Helper_ReadGdkPixels(pixmap, a.x, a.y, a.width, a.height) : NULL;
    gtk_widget_destroy(window);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.width));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.height));
    Tcl_ListObjAppendElement(NULL, result, pixels);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

static void FindToggle(GtkWidget *widget, gpointer data) {
    if (GTK_IS_TOGGLE_BUTTON(widget)) {
        *(GtkWidget **)data = widget;
    }
}

static int ComboCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const conditionNames[] = {"prelight", "pressed", "focus", "insensitive",
                                                 NULL};
    Tcl_Size count;
    Tcl_Obj **words;
    if (objc != 3) {
        Tcl_WrongNumArgs(interp, 1, objv, "text conditions");
        return TCL_ERROR;
    }
    if (Tcl_ListObjGetElements(interp, objv[2], &count, &words) != TCL_OK) {
        return TCL_ERROR;
    }
    int conditions = 0;
    for (int i = 0; i < count; i++) {
        int index;
        if (Tcl_GetIndexFromObj(interp, words[i], conditionNames, "condition", 0, &index) !=
            TCL_OK) {
            return TCL_ERROR;
        }
        conditions |= 1 << index;
    }
    GtkWidget *combo = gtk_combo_box_new_text();
    gtk_combo_box_append_text(GTK_COMBO_BOX(combo), Tcl_GetString(objv[1]));
    gtk_combo_box_set_active(GTK_COMBO_BOX(combo), 0);
    if (conditions & 8) {
        gtk_widget_set_sensitive(combo, FALSE);
    }
    GtkWidget *window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), combo);
    gtk_widget_show_all(window);
    Settle();
    GtkWidget *button = NULL;
    gtk_container_forall(GTK_CONTAINER(combo), FindToggle, &button);
    if (button != NULL) {
        int buttonConditions = ((conditions & 1) ? PRELIGHT : 0) |
                               ((conditions & 2) ? PRESSED : 0) |
                               ((conditions & 4) ? FOCUS : 0) |
                               ((conditions & 8) ? INSENSITIVE : 0);
        g_signal_connect(button, "expose-event", G_CALLBACK(ReapplyConditions),
                         GINT_TO_POINTER(buttonConditions));
        ApplyConditions(button, buttonConditions);
        gtk_widget_queue_draw(combo);
        Settle();
    }
    GtkRequisition requisition;
    gtk_widget_size_request(combo, &requisition);
    GtkAllocation a = combo->allocation;
    GtkAllocation cell = gtk_bin_get_child(GTK_BIN(combo))->allocation;
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *pixels = pixmap ? Helper_ReadGdkPixels(pixmap, a.x, a.y, a.width, a.height) : NULL;
    gtk_widget_destroy(window);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.width));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.height));
    Tcl_ListObjAppendElement(NULL, result, pixels);
    Tcl_Obj *box = Tcl_NewListObj(0, NULL);
    for (int value : {cell.x - a.x, cell.y - a.y, cell.width, cell.height}) {
        Tcl_ListObjAppendElement(NULL, box, Tcl_NewIntObj(value));
    }
    Tcl_ListObjAppendElement(NULL, result, box);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

/* GtkSpinButton paints its arrow buttons by which one the pointer is in
 * and which one is held down (its in_child and click_child, which its own
 * events set): set again right before every expose. */
static gboolean ForceSpinArrows(GtkWidget *widget, GdkEventExpose *, gpointer data) {
    int conditions = GPOINTER_TO_INT(data);
    GtkSpinButton *spin = GTK_SPIN_BUTTON(widget);
    const int noArrow = 2; /* gtkspinbutton.c's NO_ARROW */
    spin->in_child = (conditions & 1) ? GTK_ARROW_UP : (conditions & 2) ? GTK_ARROW_DOWN : noArrow;
    spin->click_child = (conditions & 4) ? GTK_ARROW_UP : (conditions & 8) ? GTK_ARROW_DOWN
                                                                          : noArrow;
    return FALSE;
}

static int SpinCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const conditionNames[] = {"upprelight", "downprelight", "uppressed",
                                                 "downpressed", "insensitive", NULL};
    Tcl_Size count;
    Tcl_Obj **words;
    if (objc != 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "conditions");
        return TCL_ERROR;
    }
    if (Tcl_ListObjGetElements(interp, objv[1], &count, &words) != TCL_OK) {
        return TCL_ERROR;
    }
    int conditions = 0;
    for (int i = 0; i < count; i++) {
        int index;
        if (Tcl_GetIndexFromObj(interp, words[i], conditionNames, "condition", 0, &index) !=
            TCL_OK) {
            return TCL_ERROR;
        }
        conditions |= 1 << index;
    }
    GtkWidget *spin = gtk_spin_button_new_with_range(0, 10, 1);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin), 5);
    if (conditions & 16) {
        gtk_widget_set_sensitive(spin, FALSE);
    }
    g_signal_connect(spin, "expose-event", G_CALLBACK(ForceSpinArrows),
                     GINT_TO_POINTER(conditions));
    GtkWidget *window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), spin);
    gtk_widget_show_all(window);
    Settle();
    gtk_widget_queue_draw(spin);
    Settle();
    GtkRequisition requisition;
    gtk_widget_size_request(spin, &requisition);
    GtkAllocation a = spin->allocation;
    gint px = 0, py = 0, pw = 0, ph = 0;
    GdkWindow *panel = GTK_SPIN_BUTTON(spin)->panel;
    if (panel != NULL) {
        gdk_window_get_position(panel, &px, &py);
        gdk_drawable_get_size(panel, &pw, &ph);
    }
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    Tcl_Obj *pixels = pixmap ? Helper_ReadGdkPixels(pixmap, a.x, a.y, a.width, a.height) : NULL;
    gtk_widget_destroy(window);
    if (pixels == NULL || panel == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.width));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.height));
    Tcl_ListObjAppendElement(NULL, result, pixels);
    Tcl_Obj *box = Tcl_NewListObj(0, NULL);
    for (int value : {px, py, pw, ph}) {
        Tcl_ListObjAppendElement(NULL, box, Tcl_NewIntObj(value));
    }
    Tcl_ListObjAppendElement(NULL, result, box);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

static GdkDisplay *hiddenDisplay = NULL;

static int DefaultDisplayCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const actions[] = {"hide", "restore", NULL};
    int action;
    if (objc != 2 ||
        Tcl_GetIndexFromObj(interp, objv[1], actions, "action", 0, &action) != TCL_OK) {
        if (objc != 2) {
            Tcl_WrongNumArgs(interp, 1, objv, "hide|restore");
        }
        return TCL_ERROR;
    }
    GdkDisplayManager *manager = gdk_display_manager_get();
    if (action == 0 && hiddenDisplay == NULL) {
        hiddenDisplay = gdk_display_get_default();
        gdk_display_manager_set_default_display(manager, NULL);
    } else if (action == 1 && hiddenDisplay != NULL) {
        gdk_display_manager_set_default_display(manager, hiddenDisplay);
        hiddenDisplay = NULL;
    }
    Tcl_SetObjResult(interp, Tcl_NewBooleanObj(gdk_display_get_default() != NULL));
    return TCL_OK;
}

void Helper_InitButtons(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_picture", PictureCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_requisition", RequisitionCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_widget", WidgetCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_combo", ComboCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_spin", SpinCmd, NULL, NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_indicator_place", IndicatorPlaceCmd, NULL,
                         NULL);
    Tcl_CreateObjCommand(interp, "lumovextest::gdk_default_display", DefaultDisplayCmd, NULL,
                         NULL);
}
