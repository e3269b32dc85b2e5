/*
 * lumoVex_Gtk2Combobox.cpp --
 *   Combobox field and drop-down arrow in GTK 2.  A read-only combobox
 *   looks like a GTK combo box without an entry (a toggle button with the
 *   text, a separator and an arrow, painted with the hidden GtkComboBox's
 *   parts); an editable one like a combo box with an entry (an entry frame
 *   and a toggle button with the arrow, the hidden GtkComboBoxEntry's
 *   parts).
 */
#include "lumoVex_Combo.h"
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Metrics.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

#include <cmath>
#include <cstring>

/* The sizes ask with the read-only bit when the element measures as a
 * read-only combobox, a GtkComboBox; else as a GtkComboBoxEntry. */
static bool MeasuresAsButton(const LumoVex_SeamRequest &request) {
    return (request.state & LUMOVEX_SEAM_READONLY) != 0;
}

/* A read-only combobox is a GtkComboBox; an editable one, enabled or not,
 * a GtkComboBoxEntry. */
static int HasButtonLook(Ttk_State state) {
    return (state & TTK_STATE_READONLY) != 0;
}

/* Maps the state with the look's part's table, the button's or the
 * entry's; the frame mirrors the focus on the look's widget. */
static GtkStateType LookState(const LumoVex_Paint &p, GtkShadowType &gtkShadow) {
    const Ttk_StateTable *table =
        HasButtonLook(p.state) ? LumoVex_ButtonStates : LumoVex_EntryStates;
    /* A read-only combobox is an ordinary GtkComboBox: it refuses typing,
     * not the pointer.  Focus shows as the focus line, not as a state. */
    Ttk_State state = p.state & ~TTK_STATE_FOCUS;
    if (HasButtonLook(state) && !(state & TTK_STATE_DISABLED)) {
        state &= ~TTK_STATE_READONLY;
    }
    GtkStateType gtkState;
    LumoVex_PartState(table, state, gtkState, gtkShadow);
    return gtkState;
}

/* The arrow's side: GtkComboBox makes it "arrow-size" square, or the
 * font's height when that is taller. */
static int ArrowSizeNow(GtkWidget *combo, GtkStyle *style) {
    gint arrowSize = 15;
    gtk_widget_style_get(combo, "arrow-size", &arrowSize, NULL);
    PangoContext *context = gtk_widget_get_pango_context(combo);
    PangoFontMetrics *metrics =
        pango_context_get_metrics(context, style->font_desc, pango_context_get_language(context));
    int fontSize = PANGO_PIXELS(pango_font_metrics_get_ascent(metrics) +
                                pango_font_metrics_get_descent(metrics));
    pango_font_metrics_unref(metrics);
    return LumoVex_Metric(MAX(arrowSize, fontSize));
}

/* The arrow size as last read, for the styles and the screen resolution it
 * was read with: Pango shapes text to answer for the font's metrics, which
 * costs more than the rest of a combo box's redraw. */
typedef struct ArrowSizeRecord {
    GtkStyle *style;
    GtkStyle *childStyle;
    double resolution;
    int size;
} ArrowSizeRecord;

static void ForgetStyle(GtkStyle **style) {
    if (*style) {
        g_object_unref(*style);
        *style = NULL;
    }
}

static void FreeArrowSizeRecord(gpointer data) {
    ArrowSizeRecord *record = (ArrowSizeRecord *)data;
    ForgetStyle(&record->style);
    ForgetStyle(&record->childStyle);
    g_free(record);
}

static int ArrowSize(GtkWidget *combo) {
    static GQuark key = 0;
    if (key == 0) {
        key = g_quark_from_static_string("lumovex-combo-arrow-size");
    }
    GtkWidget *child = gtk_bin_get_child(GTK_BIN(combo));
    GtkStyle *childStyle = child && child->style ? child->style : combo->style;
    double resolution = gdk_screen_get_resolution(gtk_widget_get_screen(combo));
    ArrowSizeRecord *record = (ArrowSizeRecord *)g_object_get_qdata(G_OBJECT(combo), key);
    if (record == NULL) {
        record = g_new0(ArrowSizeRecord, 1);
        g_object_set_qdata_full(G_OBJECT(combo), key, record, FreeArrowSizeRecord);
    }
    if (record->style != combo->style || record->childStyle != childStyle ||
        record->resolution != resolution) {
        record->size = ArrowSizeNow(combo, childStyle);
        ForgetStyle(&record->style);
        ForgetStyle(&record->childStyle);
        record->style = (GtkStyle *)g_object_ref(combo->style);
        record->childStyle = (GtkStyle *)g_object_ref(childStyle);
        record->resolution = resolution;
    }
    return record->size;
}

static int FocusRoom(GtkWidget *widget) {
    gint focusLineWidth = 1, focusPadding = 1;
    gtk_widget_style_get(widget, "focus-line-width", &focusLineWidth, "focus-padding",
                         &focusPadding, NULL);
    return LumoVex_Metric(focusLineWidth) + LumoVex_Metric(focusPadding);
}

/* GtkButton's request round a child: frame, inner border and focus room. */
static int ButtonWidth(GtkWidget *button, int child) {
    GtkBorder inner = LumoVex_GetButtonMetrics(button)->innerBorder;
    return 2 * button->style->xthickness + inner.left + inner.right + 2 * FocusRoom(button) +
           child;
}

/* GtkArrow's picture inside its allocation: "arrow-scaling" of the smaller
 * side, centred. */
static void PaintArrowIn(const LumoVex_Paint &p, GtkWidget *arrow, GtkStateType state,
                         int x, int y, int width, int height) {
    gfloat scaling = 0.7f;
    gtk_widget_style_get(arrow, "arrow-scaling", &scaling, NULL);
    int extent = (int)(MIN(width, height) * scaling);
    int ax = (int)floor(x + (width - extent) * 0.5);
    int ay = (int)floor(y + (height - extent) * 0.5);
    if (extent > 0) {
        gtk_paint_arrow(arrow->style, p.pixmap, state, GTK_SHADOW_NONE, NULL, arrow, "arrow",
                        GTK_ARROW_DOWN, TRUE, ax, ay, extent, extent);
    }
}

/* A toggle button's box: GtkButton paints it with the detail "button",
 * whatever kind of button it is. */
static void PaintToggle(const LumoVex_Paint &p, GtkWidget *button, GtkStateType state,
                        GtkShadowType shadow, int x, int y, int width, int height) {
    gtk_paint_box(button->style, p.pixmap, state, shadow, NULL, button, "button", x, y,
                  width, height);
}

/* The read-only look's toggle button as _gtk_button_paint paints it, with
 * its focus line (LumoVex_PaintButtonFace), the button named as the
 * paint's widget in the look's state and shadow. */
static void PaintToggleFace(const LumoVex_Paint &p, GtkWidget *button, GtkStateType state,
                            GtkShadowType shadow, int x, int y, int width, int height) {
    LumoVex_Paint face = p;
    face.widget = button;
    face.gtkState = state;
    face.gtkShadow = shadow;
    GdkRectangle area = {x, y, width, height};
    LumoVex_PaintButtonFace(face, button->style, LumoVex_GetButtonMetrics(button), area,
                            LUMOVEX_FACE_FOCUS_LINE);
}

/* The width GtkComboBox gives its separator: "separator-width" with
 * "wide-separators", else the style's thickness. */
static int SeparatorAllocation(GtkWidget *separator) {
    gboolean wide = FALSE;
    gint separatorWidth = 0;
    gtk_widget_style_get(separator, "wide-separators", &wide, "separator-width",
                         &separatorWidth, NULL);
    return wide ? separatorWidth : separator->style->xthickness;
}

/* The toggle button at the right of an entry or list combo box, as wide as
 * GtkButton asks round the arrow and as tall as the combo box; its state
 * follows the pointer and the press only. */
static void PaintSideButton(const LumoVex_Paint &p, const LumoVex_ComboParts &parts, int ox, int oy,
                            int w, int h) {
    int arrowSize = ArrowSize(p.widget);
    int buttonWidth = ButtonWidth(parts.button, arrowSize);
    GtkStateType buttonState;
    GtkShadowType buttonShadow;
    LumoVex_PartState(LumoVex_SideButtonStates, p.state, buttonState, buttonShadow);
    int bxPos = ox + w - buttonWidth;
    /* The side button never takes the focus (the entry does), but the same
     * hidden button carries it in the read-only look; clear it, or the look
     * would depend on which look was painted last. */
    LumoVex_MirrorFocus(parts.button, p.state & ~TTK_STATE_FOCUS);
    LumoVex_AllocateWidget(parts.button, bxPos, oy, buttonWidth, h);
    PaintToggle(p, parts.button, buttonState, buttonShadow, bxPos, oy, buttonWidth, h);
    /* GtkButton's child lies inside its frame, inner border and focus room. */
    GtkBorder inner = LumoVex_GetButtonMetrics(parts.button)->innerBorder;
    int focus = FocusRoom(parts.button);
    int childX = parts.button->style->xthickness + inner.left + focus;
    int childY = parts.button->style->ythickness + inner.top + focus;
    int childHeight = h - 2 * (parts.button->style->ythickness + focus) - inner.top -
                      inner.bottom;
    PaintArrowIn(p, parts.arrow, buttonState, bxPos + childX, oy + childY, arrowSize,
                 childHeight);
}

/*
 * A GtkComboBox that "appears-as-list" (as some themes ask) is framed like
 * a list: its cell view on the base colour inside a GtkFrame shadowed in,
 * beside a toggle button holding the arrow, as GtkComboBoxEntry has.
 */
static void PaintListLook(const LumoVex_Paint &p, const LumoVex_ComboParts &parts, int ox, int oy,
                          int w, int h) {
    GtkStateType widgetState = LumoVex_PartGtkState(LumoVex_WidgetStates, p.state);
    int buttonWidth = ButtonWidth(parts.button, ArrowSize(p.widget));
    int frameWidth = w - buttonWidth;
    if (parts.frame != NULL) {
        LumoVex_AllocateWidget(parts.frame, ox, oy, MAX(frameWidth, 1), h);
    }
    if (parts.frame != NULL && frameWidth > 0) {
        GtkStyle *frameStyle = parts.frame->style;
        int tx = frameStyle->xthickness, ty = frameStyle->ythickness;
        if (frameWidth > 2 * tx && h > 2 * ty) {
            gdk_draw_rectangle(p.pixmap, p.widget->style->base_gc[widgetState], TRUE, ox + tx,
                               oy + ty, frameWidth - 2 * tx, h - 2 * ty);
        }
        gtk_paint_shadow(frameStyle, p.pixmap, widgetState, GTK_SHADOW_IN, NULL, parts.frame,
                         "frame", ox, oy, frameWidth, h);
    }
    PaintSideButton(p, parts, ox, oy, w, h);
}

/*
 * The read-only look, over the whole combo box at (ox, oy) in the pixmap,
 * w x h: the toggle button, then inside its frame and focus room the arrow
 * at the right and the separator left of it, as GtkComboBox allocates them.
 */
static void PaintButtonLook(const LumoVex_Paint &p, int ox, int oy, int w, int h) {
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    if (parts.button == NULL || parts.arrow == NULL) {
        return;
    }
    GtkShadowType gtkShadow;
    GtkStateType gtkState = LookState(p, gtkShadow);
    /* The flags are set directly, so the button's own too: engines read a
     * combo box button's state (HighContrast colours its frame by it). */
    LumoVex_MirrorSensitivity(p.widget, p.state);
    LumoVex_MirrorSensitivity(parts.button, p.state);
    gboolean appearsAsList = FALSE;
    gtk_widget_style_get(p.widget, "appears-as-list", &appearsAsList, NULL);
    if (appearsAsList) {
        PaintListLook(p, parts, ox, oy, w, h);
        return;
    }
    LumoVex_AllocateWidget(parts.button, ox, oy, w, h);
    LumoVex_MirrorFocus(parts.button, p.state);
    PaintToggleFace(p, parts.button, gtkState, gtkShadow, ox, oy, w, h);
    int focus = FocusRoom(p.widget);
    int bx = parts.button->style->xthickness + focus;
    int by = parts.button->style->ythickness + focus;
    int arrowWidth = ArrowSize(p.widget);
    int innerHeight = h - 2 * by;
    int arrowX = ox + w - bx - arrowWidth;
    PaintArrowIn(p, parts.arrow, gtkState, arrowX, oy + by, arrowWidth, innerHeight);
    if (parts.separator != NULL && innerHeight > 0) {
        int sepWidth = SeparatorAllocation(parts.separator);
        LumoVex_PaintComboSeparator(p, parts.separator, gtkState, arrowX - sepWidth, oy + by,
                                    sepWidth, innerHeight);
    }
}

/*
 * The editable look: GtkComboBoxEntry's entry, framed in, from the left to
 * its button, which is as wide as GtkButton asks round the arrow and as
 * tall as the combo box.
 */
static void PaintEntryLook(const LumoVex_Paint &p, int ox, int oy, int w, int h) {
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    if (parts.button == NULL || parts.arrow == NULL || parts.entry == NULL) {
        return;
    }
    LumoVex_MirrorSensitivity(p.widget, p.state);
    LumoVex_MirrorSensitivity(parts.entry, p.state);
    LumoVex_MirrorSensitivity(parts.button, p.state);
    LumoVex_MirrorFocus(parts.entry, p.state);
    int buttonWidth = ButtonWidth(parts.button, ArrowSize(p.widget));
    int entryWidth = w - buttonWidth;
    /* Allocated at every paint, even when the button leaves it no room:
     * some engines draw the button by where the entry lies, and a stale
     * allocation from a larger paint would change this one. */
    LumoVex_AllocateWidget(parts.entry, ox, oy, MAX(entryWidth, 1), h);
    if (entryWidth > 0) {
        GdkRectangle area = {ox, oy, entryWidth, h};
        LumoVex_PaintEntryBase(p, parts.entry, area, 0, 0);
    }
    PaintSideButton(p, parts, ox, oy, w, h);
}

/* Paints the whole combo box, the Tk window, shifted so that the element's
 * box is the pixmap, over the window's background (NOTE-FRESH-PIXMAP): the
 * field and the arrow show their parts of one picture. */
static void PaintCombo(LumoVex_Paint &p) {
    int w = p.tkwin ? Tk_Width(p.tkwin) : p.width;
    int h = p.tkwin ? Tk_Height(p.tkwin) : p.height;
    LumoVex_AllocateWidget(p.widget, -p.box.x, -p.box.y, w, h);
    if (HasButtonLook(p.state)) {
        PaintButtonLook(p, -p.box.x, -p.box.y, w, h);
    } else {
        PaintEntryLook(p, -p.box.x, -p.box.y, w, h);
    }
}

/* The look of a combo box is its place in the window.
 * NOTE-COMBO-NO-ROOM: an editable combo box too narrow for its button
 * leaves the entry no room, and Crux then draws the button by what earlier,
 * larger paints left on the combo box's parts: the same look comes out
 * differently by its history, so it is painted afresh, never kept. */
static void DescribeCombo(LumoVex_Paint &p) {
    LumoVex_DescribeWindowPlace(p);
    if (HasButtonLook(p.state)) {
        return;
    }
    LumoVex_ComboParts parts = LumoVex_FindComboParts(p.widget);
    int w = p.tkwin ? Tk_Width(p.tkwin) : p.width;
    if (parts.button == NULL || w <= ButtonWidth(parts.button, ArrowSize(p.widget))) {
        p.keepable = 0;
    }
}

/* The look's widget depends on the state: the rows' looks are the
 * editable one's, a read-only combobox is painted with this one
 * (DrawCombo). */
static const LumoVex_ElementLook ButtonLook = {
    LumoVex_GetReadonlyCombobox, PaintCombo, DescribeCombo,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, NULL, NULL
};

/* The field's and the arrow's draw: a read-only combobox is a GtkComboBox,
 * an editable one, enabled or not, the row's GtkComboBoxEntry. */
static void DrawCombo(const LumoVex_Gtk2PartRow &row, LumoVex_WidgetCache *cache,
                      const LumoVex_SeamRequest &request, Tk_Window tkwin, Drawable drawable) {
    const LumoVex_ElementLook &look =
        (request.state & LUMOVEX_SEAM_READONLY) ? ButtonLook : row.look;
    LumoVex_Gtk2DrawLook(cache, request, tkwin, drawable, look, LumoVex_Gtk2BoxOf(request), NULL);
}

/* ---- field ---- */

/*
 * GtkComboBox without an entry asks for its cell view (the text and the
 * text renderer's padding of 2 on each side) inside its button's thickness
 * and focus room (gtk_combo_box_size_request); the library pads the text
 * area by the focus room, so the field gives the rest.
 */
static const int CELL_PADDING = 2;

static int ReadonlyFieldPadding(LumoVex_WidgetCache *cache, Ttk_Padding *paddingPtr) {
    GtkWidget *combo = LumoVex_GetReadonlyCombobox(cache);
    GtkWidget *button = combo ? LumoVex_FindComboParts(combo).button : NULL;
    if (button == NULL) {
        return 0;
    }
    int x = button->style->xthickness + CELL_PADDING, y = button->style->ythickness + CELL_PADDING;
    *paddingPtr = LumoVex_MetricPadding(x, y, 0, y);
    return 1;
}

/* The text starts inside the frame of GtkComboBoxEntry's entry and its
 * inner border; the button side has no padding of its own, the arrow
 * element is the button. */
static void FieldSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    if (!LumoVex_GtkInitialised()) {
        return;
    }
    if (MeasuresAsButton(*s.request) && ReadonlyFieldPadding(s.cache, paddingPtr)) {
        return;
    }
    GtkWidget *combo = LumoVex_GetComboboxEntry(s.cache);
    if (combo == NULL) {
        return;
    }
    LumoVex_ComboParts parts = LumoVex_FindComboParts(combo);
    GtkWidget *entry = parts.entry ? parts.entry : combo;
    GtkBorder inner = LumoVex_EntryInnerBorder(entry);
    int x = entry->style->xthickness, y = entry->style->ythickness;
    *paddingPtr = LumoVex_MetricPadding(x + inner.left, y + inner.top, 0, y + inner.bottom);
}


/* ---- arrow ---- */

/* GtkComboBoxEntry's button, as GtkButton asks round the arrow; it lies
 * inside the field's top and bottom padding, which it makes up for.  Asks
 * only whether the combo box entry can be had, not whether GTK is up. */
static void DownArrowSize(const LumoVex_Gtk2Sizing &s, int *widthPtr, int *heightPtr,
                      Ttk_Padding *paddingPtr) {
    GtkWidget *combo = LumoVex_GetComboboxEntry(s.cache);
    if (combo == NULL) {
        return;
    }
    LumoVex_ComboParts parts = LumoVex_FindComboParts(combo);
    int arrowSize = ArrowSize(combo);
    *widthPtr = *heightPtr = arrowSize;
    *paddingPtr = Ttk_UniformPadding(0);
    if (parts.button == NULL || parts.entry == NULL) {
        return;
    }
    *widthPtr = LumoVex_Metric(ButtonWidth(parts.button, arrowSize));
    /* A read-only combobox's arrow lies inside the field's padding, no
     * taller than the text beside it. */
    if (!MeasuresAsButton(*s.request)) {
        GtkBorder entryInner = LumoVex_EntryInnerBorder(parts.entry);
        GtkBorder inner = LumoVex_GetButtonMetrics(parts.button)->innerBorder;
        int height = 2 * (parts.button->style->ythickness + FocusRoom(parts.button)) +
                     inner.top + inner.bottom + arrowSize;
        *heightPtr = LumoVex_Metric(height - 2 * parts.entry->style->ythickness -
                                    entryInner.top - entryInner.bottom);
    }
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags, own draw.  Both size steps
 * find their own widgets. */
#define ENTRY_LOOK                                                                         \
    {LumoVex_GetComboboxEntry, PaintCombo, DescribeCombo,                                  \
     LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, NULL, NULL}
const LumoVex_Gtk2PartRow LumoVex_Gtk2ComboboxParts[] = {
    {LumoVex_Part::ComboboxEntry, ENTRY_LOOK, FieldSize,
     LUMOVEX_GTK2_SIZE_WITHOUT_GTK, DrawCombo},
    {LumoVex_Part::ComboboxButton, ENTRY_LOOK, DownArrowSize, LUMOVEX_GTK2_SIZE_WITHOUT_GTK,
     DrawCombo},
    LUMOVEX_GTK2_END_OF_PARTS
};
#undef ENTRY_LOOK
