/*
 * lumoVex_Painters.h --
 *   The paint helpers the element modules share: fills, a button's face,
 *   check and radio parts, a range's trough and slider, and the style
 *   properties GTK's own widgets size and paint themselves by.
 */
#ifndef LUMOVEX_PAINTERS_H
#define LUMOVEX_PAINTERS_H

#include "lumoVex_Paint.h"
#include "lumoVex_Widgets.h"

/* Fills the whole pixmap with the style's default background in `gtkState`. */
void LumoVex_FillBackground(const LumoVex_Paint &paint, GtkStateType gtkState);

/* Paint steps that only fill the whole pixmap with the normal background
 * (NOTE-FRESH-PIXMAP). */
void LumoVex_PaintNormalBackground(LumoVex_Paint &paint);

/*
 * Check and radio buttons, laid out, sized and painted as GtkCheckButton
 * and GtkRadioButton do it (see the source for the layout).  The indicator
 * element holds the indicator with its spacing; the border fills the
 * widget; the focus element keeps the focus line's room round the label
 * and draws GTK's focus indicator there.  All three paint what GTK shows
 * under the widget, the prelit flat box under the pointer included, over
 * the frame's fill: their looks ask for LUMOVEX_FILL_NORMAL and
 * LUMOVEX_MIRROR_FOCUS, the indicator's for LumoVex_IndicatorStates too.
 * The sizing helpers leave the outputs alone when there is no cache or GTK
 * is not initialised.
 */
void LumoVex_IndicatorGeometry(void *clientData, LumoVex_WidgetGetter *getter, int *widthPtr,
                               int *heightPtr, Ttk_Padding *paddingPtr);
void LumoVex_ToggleBorderGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                  Ttk_Padding *paddingPtr);
void LumoVex_ToggleFocusGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                                 Ttk_Padding *paddingPtr);
void LumoVex_PaintIndicator(LumoVex_Paint &paint, const char *detail, bool radio);
void LumoVex_PaintToggleBorder(LumoVex_Paint &paint, const char *detail);
void LumoVex_PaintToggleFocus(LumoVex_Paint &paint, const char *detail);

/* Gives the widget a size request of width x height unless it has that one
 * already: GTK freezes and thaws the widget's notifications on every call,
 * even when nothing changes. */
void LumoVex_RequestSize(GtkWidget *widget, int width, int height);

/*
 * The style properties by which GtkButton sizes and paints itself
 * (gtk_button_size_request, _gtk_button_paint): its thickness, the room
 * for the default look ("default-border", "default-outside-border"),
 * "inner-border" round the child, the focus line and its padding, and how
 * far a sunk-in button moves its child.  Read again only when the widget's
 * style changes.
 */
typedef struct LumoVex_ButtonMetrics {
    GtkBorder defaultBorder;
    GtkBorder defaultOutsideBorder;
    GtkBorder innerBorder;
    int xthickness, ythickness;
    int focusWidth, focusPad;
    gboolean interiorFocus;
    int displacementX, displacementY;
    gboolean displaceFocus;
} LumoVex_ButtonMetrics;
const LumoVex_ButtonMetrics *LumoVex_GetButtonMetrics(GtkWidget *button);

/* GtkEntry's inner border: its own "inner-border" property when set, else
 * the style's, else GTK's built-in 2 on every side (also for a widget that
 * is no entry). */
GtkBorder LumoVex_EntryInnerBorder(GtkWidget *entry);

/*
 * Where GtkButton puts its child inside its allocation: the thickness, the
 * inner border, the default border of a button that can become the
 * default, the focus line and padding when `focusRoom` (a button that
 * cannot take focus still asks for that room and centres its child in
 * it), and the child displacement of a sunk-in ("depressed") button.
 */
Ttk_Padding LumoVex_ButtonChildPadding(const LumoVex_ButtonMetrics *m, bool canDefault,
                                       bool focusRoom, bool depressed);

/*
 * A button's face as _gtk_button_paint paints it over `area`, with `style`
 * and the metrics `m`, naming the paint's widget: the "button" box in the
 * paint's gtkState and gtkShadow, and, with LUMOVEX_FACE_FOCUS_LINE while
 * the element has focus, GTK's focus line inside the box's thickness and
 * focus padding ("interior-focus") or round the box, which then gives way
 * to it.  LUMOVEX_FACE_DISPLACE_FOCUS moves the line with a sunk-in child
 * when the theme sets "displace-focus"; LUMOVEX_FACE_SKIP_EMPTY leaves out
 * a box the default and focus borders leave no room for (the menu button
 * has always painted it, which GDK stretches over the pixmap).
 */
enum {
    LUMOVEX_FACE_FOCUS_LINE     = 0x1,
    LUMOVEX_FACE_DISPLACE_FOCUS = 0x2,
    LUMOVEX_FACE_SKIP_EMPTY     = 0x4
};
void LumoVex_PaintButtonFace(const LumoVex_Paint &paint, GtkStyle *style,
                             const LumoVex_ButtonMetrics *m, GdkRectangle area,
                             unsigned int face);

/* Sets GTK_HAS_FOCUS on the widget when the Ttk state has focus, clears it otherwise. */
void LumoVex_MirrorFocus(GtkWidget *widget, Ttk_State state);

/*
 * What a real GtkEntry shows over `area` of the pixmap, with `entry`'s
 * style in the paint's Ttk state: its window's base colour, its "entry"
 * frame and its "entry_bg" text area.  An entry whose focus line lies
 * outside its frame keeps `focusRoom` pixels for it on each side and
 * insets its frame by `focusDrawn` (0 or the room) while it draws one;
 * with `focusLine` the line is painted round `area` over the frame, before
 * the text area, which is a window of its own in GTK that the line never
 * covers.
 */
void LumoVex_PaintEntryBase(const LumoVex_Paint &paint, GtkWidget *entry, GdkRectangle area,
                            int focusRoom, int focusDrawn, bool focusLine = false);

/* The fraction of the window's extent along the cache's orientation at
 * which the centre of `box` lies, in [0, 1]; 0 when the extent is 0. */
double LumoVex_ValueFromSlider(LumoVex_WidgetCache *cache, Tk_Window tkwin, Ttk_Box box);

/* Moves the hidden range's adjustment to the slider's fraction; a window of
 * no extent leaves it where it is, so GTK is never handed NaN. */
void LumoVex_PositionRange(GtkWidget *range, LumoVex_WidgetCache *cache, Tk_Window tkwin,
                           Ttk_Box box);

/* GtkRange paints its trough active while it is sensitive, whatever the
 * pointer and focus do. */
GtkStateType LumoVex_RangeTroughState(Ttk_State state);

/* A GtkRange's trough over `trough` in the pixmap: one "trough" box, or,
 * when the theme sets "trough-side-details", the part before `split` (along
 * the orientation) and the part after it: "trough-lower" first unless the
 * range runs from its maximum. */
void LumoVex_PaintRangeTroughParts(const LumoVex_Paint &paint, Ttk_Box trough, int split,
                                   bool lowerFirst);

/* A range trough's padding: the widget's "trough-border" on every side. */
void LumoVex_TroughGeometry(void *clientData, LumoVex_WidgetGetter *getter,
                            Ttk_Padding *paddingPtr);

/* The slider of a GtkRange: moves the hidden range to the slider's place
 * and paints the slider with `detail` (LUMOVEX_FILL_NORMAL, LUMOVEX_MIRROR_FOCUS,
 * the slider's state table). */
void LumoVex_PaintRangeSlider(const LumoVex_Paint &paint, const char *detail);

/*
 * Engines that shape a part by where it lies in its widget (Clearlooks'
 * scale troughs, some steppers and scrollbar sliders, Adwaita's check
 * indicators) read the hidden widget's allocation, which no one ever gives
 * a hidden widget.  LumoVex_AllocateWidget sets it to (x, y, width, height)
 * in the pixmap's coordinates; LumoVex_AllocateAroundBox makes it the whole
 * Tk window with the painted box at its place inside.
 */
void LumoVex_AllocateWidget(GtkWidget *widget, int x, int y, int width, int height);
void LumoVex_AllocateAroundBox(const LumoVex_Paint &paint);

/* Makes the hidden widget insensitive while a disabled element is painted
 * and sensitive otherwise: engines draw a disabled entry or combo box by
 * its widget's sensitivity, not by the state they are handed. */
void LumoVex_MirrorSensitivity(GtkWidget *widget, Ttk_State state);

#endif
