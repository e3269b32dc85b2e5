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
 *   lumovextest::gtk_requisition kind
 *       Size request {width height} of a fresh "toolbar" or "combobox" in
 *       a hidden window.
 *   lumovextest::gdk_default_display hide|restore
 *       Takes GDK's default display away (and gives it back), so that a
 *       package initialisation in between makes no widget cache.
 */
#include "helper.h"

#include <cstring>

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
    int count;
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
    Tcl_CreateObjCommand(interp, "lumovextest::gdk_default_display", DefaultDisplayCmd, NULL,
                         NULL);
}
