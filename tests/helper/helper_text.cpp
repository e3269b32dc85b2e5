/*
 * helper_text.cpp -- real GTK widgets showing text, for the text suite.
 *
 *   lumovextest::gtk_text kind text ?-font {family pixels weight slant}?
 *       ?-mnemonic index? ?-wrap pixels? ?-justify left|center|right?
 *       ?-image {width height}? ?-foreground colour?
 *
 * renders a GtkLabel ("label"), a GtkButton, a GtkCheckButton or a
 * GtkNotebook's one tab with that text and returns {width height
 * allocWidth allocHeight pixels x y}: the size the widget (for "tab", the
 * tab's label) asks for, the size it was given, the pixels of that
 * allocation and its place in the outermost widget (the notebook's).  The label's text is in `colour` in every
 * state, so that a suite can pick the text out of the widget's own
 * painting.
 */
#include "helper.h"

#include <cstring>
#include <string>

// Turns one script call into a real GTK widget, paints it offscreen and reads it back. The command
// parses its trailing options into one TextOptions, builds a styled label from them, wraps that
// label in the widget the kind asks for, and puts the result in an offscreen window. GTK's loop
// must then run until layout and painting are done, because allocations and pixels mean nothing
// before that. The only thing in TextOptions that needs freeing is the font description, which the
// command frees on a failed parse or once the label has been built. Nothing is kept between calls.
struct TextOptions {
    PangoFontDescription *font; /* null: the style's */
    int mnemonic;               /* character index, or -1 */
    int wrap;                   /* pixels, 0: no wrapping */
    GtkJustification justify;
    int imageWidth, imageHeight; /* 0: no image */
    GdkColor foreground;
    bool hasForeground;
};

// The description is allocated only after the whole value has been checked, so a false return
// leaves options->font as it was.
static bool ParseFont(Tcl_Interp *interp, Tcl_Obj *value, TextOptions *options) {
    Tcl_Size count;
    Tcl_Obj **words;
    int pixels;
    // The count is tested before words[1] is read, so a short list never indexes past its end.
    if (Tcl_ListObjGetElements(interp, value, &count, &words) != TCL_OK || count != 4 ||
        Tcl_GetIntFromObj(interp, words[1], &pixels) != TCL_OK) {
        Tcl_SetResult(interp, (char *)"font: {family pixels weight slant}", TCL_STATIC);
        return false;
    }
    options->font = pango_font_description_new();
    pango_font_description_set_family(options->font, Tcl_GetString(words[0]));
    // An absolute size is in device units rather than points, so the screen's resolution does not
    // change it. Pango counts in 1/1024 units: 12 pixels are passed as 12288.
    pango_font_description_set_absolute_size(options->font, pixels * PANGO_SCALE);
    // strcmp is nonzero on a mismatch, so any word but exactly "bold" quietly means normal; the
    // slant below works the same way with "italic".
    pango_font_description_set_weight(options->font, strcmp(Tcl_GetString(words[2]), "bold")
                                                         ? PANGO_WEIGHT_NORMAL
                                                         : PANGO_WEIGHT_BOLD);
    pango_font_description_set_style(options->font, strcmp(Tcl_GetString(words[3]), "italic")
                                                        ? PANGO_STYLE_NORMAL
                                                        : PANGO_STYLE_ITALIC);
    return true;
}

// objv starts at the first option, past the kind and text. Options not given keep the caller's
// defaults. A false return may leave some fields already filled in, the font among them, so the
// caller has to free it.
static bool ParseOptions(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[],
                         TextOptions *options) {
    static const char *const names[] = {"-font", "-mnemonic", "-wrap", "-justify", "-image",
                                        "-foreground", NULL};
    // These values index names[], so both lists must keep the same order.
    enum { FONT, MNEMONIC, WRAP, JUSTIFY, IMAGE, FOREGROUND };
    // The index found here is cast straight to GtkJustification, whose order is left 0, right 1,
    // center 2; sorting this table differently would swap the alignments.
    static const char *const justifications[] = {"left", "right", "center", NULL};
    for (int i = 0; i < objc; i += 2) {
        int name, value;
        // Flags of 0 let Tcl accept unique abbreviations: "-w" is -wrap, while "-fo" is refused as
        // ambiguous between -font and -foreground.
        if (Tcl_GetIndexFromObj(interp, objv[i], names, "option", 0, &name) != TCL_OK) {
            return false;
        }
        if (i + 1 >= objc) {
            Tcl_SetResult(interp, (char *)"option without a value", TCL_STATIC);
            return false;
        }
        Tcl_Obj *arg = objv[i + 1];
        Tcl_Size count;
        Tcl_Obj **words;
        switch (name) {
        case FONT:
            if (!ParseFont(interp, arg, options)) {
                return false;
            }
            break;
        case MNEMONIC:
            if (Tcl_GetIntFromObj(interp, arg, &options->mnemonic) != TCL_OK) {
                return false;
            }
            break;
        case WRAP:
            if (Tcl_GetIntFromObj(interp, arg, &options->wrap) != TCL_OK) {
                return false;
            }
            break;
        case JUSTIFY:
            if (Tcl_GetIndexFromObj(interp, arg, justifications, "justify", 0, &value) !=
                TCL_OK) {
                return false;
            }
            options->justify = (GtkJustification)value;
            break;
        case IMAGE:
            if (Tcl_ListObjGetElements(interp, arg, &count, &words) != TCL_OK || count != 2 ||
                Tcl_GetIntFromObj(interp, words[0], &options->imageWidth) != TCL_OK ||
                Tcl_GetIntFromObj(interp, words[1], &options->imageHeight) != TCL_OK) {
                return false;
            }
            break;
        case FOREGROUND:
            if (!gdk_color_parse(Tcl_GetString(arg), &options->foreground)) {
                Tcl_SetResult(interp, (char *)"bad colour", TCL_STATIC);
                return false;
            }
            options->hasForeground = true;
            break;
        }
    }
    return true;
}

/* The text with GTK's mnemonic mark before character `index`, underscores
 * of the text itself doubled. */
static std::string MnemonicText(const char *text, int index) {
    std::string marked;
    int at = 0;
    // `at` counts characters while p moves by whole UTF-8 sequences, so index is a character index
    // even after multibyte text. An index past the end adds no mark.
    for (const char *p = text; *p; p = g_utf8_next_char(p), at++) {
        if (at == index) {
            marked += '_';
        }
        // "a_b" with index 2 becomes "a___b": the first two underscores show as one, the third
        // marks the b.
        if (*p == '_') {
            marked += '_';
        }
        marked.append(p, g_utf8_next_char(p) - p);
    }
    return marked;
}

static GtkWidget *NewLabel(const char *text, const TextOptions &options) {
    GtkWidget *label = gtk_label_new(NULL);
    if (options.mnemonic >= 0) {
        gtk_label_set_text_with_mnemonic(GTK_LABEL(label),
                                         MnemonicText(text, options.mnemonic).c_str());
    } else {
        gtk_label_set_text(GTK_LABEL(label), text);
    }
    if (options.font) {
        // GTK copies the description, which is why TextCmd may free it once the label is built.
        gtk_widget_modify_font(label, options.font);
    }
    if (options.wrap > 0) {
        gtk_label_set_line_wrap(GTK_LABEL(label), TRUE);
        gtk_label_set_line_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
        // The requested width is what the text wraps to; -1 leaves the height to follow from the
        // number of lines.
        gtk_widget_set_size_request(label, options.wrap, -1);
    }
    gtk_label_set_justify(GTK_LABEL(label), options.justify);
    if (options.hasForeground) {
        for (GtkStateType state : {GTK_STATE_NORMAL, GTK_STATE_ACTIVE, GTK_STATE_PRELIGHT,
                                   GTK_STATE_SELECTED, GTK_STATE_INSENSITIVE}) {
            gtk_widget_modify_fg(label, state, &options.foreground);
        }
    }
    return label;
}

static GtkWidget *ColourImage(int width, int height) {
    GdkPixbuf *pixbuf = gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height);
    // A new pixbuf's memory is uninitialised. The value is RGBA, so this is pure green.
    gdk_pixbuf_fill(pixbuf, 0x00ff00ff);
    GtkWidget *image = gtk_image_new_from_pixbuf(pixbuf);
    g_object_unref(pixbuf);
    return image;
}

/* A button's child: the label, or an image left of it as GtkButton puts
 * them (gtk_button_set_image's box, "image-spacing" apart). */
static GtkWidget *ButtonChild(GtkWidget *label, const TextOptions &options) {
    // The width alone decides whether there is an image.
    if (options.imageWidth <= 0) {
        return label;
    }
    gint spacing = 2;
    GtkWidget *probe = gtk_button_new();
    // A new widget has a floating reference; sinking it makes it ours, so the unref below disposes
    // of the probe.
    g_object_ref_sink(probe);
    gtk_widget_ensure_style(probe);
    gtk_widget_style_get(probe, "image-spacing", &spacing, NULL);
    g_object_unref(probe);
    GtkWidget *box = gtk_hbox_new(FALSE, spacing);
    gtk_box_pack_start(GTK_BOX(box), ColourImage(options.imageWidth, options.imageHeight),
                       FALSE, FALSE, 0);
    gtk_box_pack_start(GTK_BOX(box), label, FALSE, FALSE, 0);
    // Zero scales keep the box at its own size and 0.5 centres it: a 60x20 box in a 100x30 space
    // sits at 20,5.
    GtkWidget *align = gtk_alignment_new(0.5, 0.5, 0.0, 0.0);
    gtk_container_add(GTK_CONTAINER(align), box);
    return align;
}

// Handling events can queue redraws and painting can queue events, hence several rounds. The cap
// of 3 x 100 iterations keeps a widget that never goes idle from hanging the test.
static void Settle(void) {
    for (int round = 0; round < 3; round++) {
        for (int i = 0; i < 100 && gtk_events_pending(); i++) {
            gtk_main_iteration_do(FALSE);
        }
        gdk_window_process_all_updates();
    }
}

static int TextCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    static const char *const kinds[] = {"label", "button", "check", "tab", NULL};
    enum { LABEL, BUTTON, CHECK, TAB };
    int kind;
    // objc counts the command, kind and text, then pairs, so it is odd: 3 without options, 5 with
    // one.
    if (objc < 3 || objc % 2 == 0) {
        Tcl_WrongNumArgs(interp, 1, objv, "kind text ?option value ...?");
        return TCL_ERROR;
    }
    TextOptions options = {NULL, -1, 0, GTK_JUSTIFY_LEFT, 0, 0, {0, 0, 0, 0}, false};
    if (Tcl_GetIndexFromObj(interp, objv[1], kinds, "kind", 0, &kind) != TCL_OK ||
        !ParseOptions(interp, objc - 3, objv + 3, &options)) {
        // A good -font followed by a bad option gets here with the font already allocated.
        if (options.font) {
            pango_font_description_free(options.font);
        }
        return TCL_ERROR;
    }
    GtkWidget *label = NewLabel(Tcl_GetString(objv[2]), options);
    // top goes into the window; measured is what gets reported. They differ only for a tab, where
    // top is the notebook and measured stays the label.
    GtkWidget *top = label, *measured = label;
    switch (kind) {
    case BUTTON:
        top = measured = gtk_button_new();
        gtk_container_add(GTK_CONTAINER(top), ButtonChild(label, options));
        break;
    case CHECK:
        top = measured = gtk_check_button_new();
        gtk_container_add(GTK_CONTAINER(top), label);
        break;
    case TAB:
        top = gtk_notebook_new();
        gtk_notebook_append_page(GTK_NOTEBOOK(top), gtk_fixed_new(), label);
        break;
    }
    if (options.font) {
        pango_font_description_free(options.font);
    }
    GtkWidget *window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), top);
    gtk_widget_show_all(window);
    Settle();
    GtkRequisition requisition;
    gtk_widget_size_request(measured, &requisition);
    GtkAllocation a = measured->allocation;
    // Both allocations are in the offscreen window's coordinates, so the difference is the place
    // within top: 0 0 except for a tab.
    int x = a.x - top->allocation.x, y = a.y - top->allocation.y;
    GdkPixmap *pixmap = gtk_offscreen_window_get_pixmap(GTK_OFFSCREEN_WINDOW(window));
    // The pixmap covers the whole window, hence a.x and a.y rather than x and y. It must be read
    // before the window is destroyed; `a` is a copy and outlives it.
    Tcl_Obj *pixels = pixmap ? Helper_ReadGdkPixels(pixmap, a.x, a.y, a.width, a.height) : NULL;
    gtk_widget_destroy(window);
    if (pixels == NULL) {
        Tcl_SetResult(interp, (char *)"offscreen rendering failed", TCL_STATIC);
        return TCL_ERROR;
    }
    Tcl_Obj *result = Tcl_NewListObj(0, NULL);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.width));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(requisition.height));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(a.width));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(a.height));
    // The pixels go in as one nested element, so the result has seven elements.
    Tcl_ListObjAppendElement(NULL, result, pixels);
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(x));
    Tcl_ListObjAppendElement(NULL, result, Tcl_NewIntObj(y));
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

void Helper_InitText(Tcl_Interp *interp) {
    Tcl_CreateObjCommand(interp, "lumovextest::gtk_text", TextCmd, NULL, NULL);
}
