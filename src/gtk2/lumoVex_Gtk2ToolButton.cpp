/*
 * lumoVex_Gtk2ToolButton.cpp --
 *   Tool-bar buttons in GTK 2, painted and sized as the button of a
 *   GtkToolButton inside the hidden GtkToolbar (themes style tool-bar
 *   buttons by their place in the tool bar), or of a GtkToggleToolButton
 *   for check and radio buttons in that style.
 */
#include "lumoVex_Gtk2Parts.h"
#include "lumoVex_Painters.h"
#include "lumoVex_PartStates.h"
#include "lumoVex_Widgets.h"

/*
 * The GtkButton of a tool button in the hidden tool bar, made on first
 * use: a GtkToolButton's first, a GtkToggleToolButton's second (themes
 * style toggle buttons apart).  It is realized so that it has the style of
 * its place, and the tool bar has set its relief (GtkToolbar's
 * "button-relief", none by default).
 */
static GtkWidget *ToolBarItemButton(LumoVex_WidgetCache *cache, int index) {
    GtkWidget *toolbar = LumoVex_GetToolButton(cache);
    if (toolbar == NULL) {
        return NULL;
    }
    GtkToolItem *item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(toolbar), index);
    while (item == NULL) {
        int count = gtk_toolbar_get_n_items(GTK_TOOLBAR(toolbar));
        GtkToolItem *added =
            count == 0 ? gtk_tool_button_new(NULL, NULL) : gtk_toggle_tool_button_new();
        gtk_toolbar_insert(GTK_TOOLBAR(toolbar), added, count);
        gtk_widget_show(GTK_WIDGET(added));
        item = gtk_toolbar_get_nth_item(GTK_TOOLBAR(toolbar), index);
    }
    GtkWidget *button = gtk_bin_get_child(GTK_BIN(item));
    if (button == NULL || !GTK_IS_BUTTON(button)) {
        return NULL;
    }
    if (!GTK_WIDGET_REALIZED(button)) {
        gtk_widget_realize(button);
    }
    return button;
}

static GtkWidget *ToolBarButton(LumoVex_WidgetCache *cache) {
    return ToolBarItemButton(cache, 0);
}
static GtkWidget *ToolBarToggleButton(LumoVex_WidgetCache *cache) {
    return ToolBarItemButton(cache, 1);
}

/* A tool button cannot take focus or become the default; GtkButton still
 * asks for the focus line's room and centres its child in it. */
static void ToolButtonSize(const LumoVex_Gtk2Sizing &s, int *, int *, Ttk_Padding *paddingPtr) {
    *paddingPtr = LumoVex_ButtonChildPadding(LumoVex_GetButtonMetrics(s.widget), false, true,
                                             s.request->sunken);
}

/*
 * _gtk_button_paint with the tool bar's relief: a relief-none button paints
 * its face only while held down or on, or under the pointer; otherwise only
 * what lies under it shows, the window's normal background
 * (NOTE-FRESH-PIXMAP).  A tool button never takes focus: no focus line.
 */
static void PaintToolButtonFace(LumoVex_Paint &p) {
    GTK_WIDGET_UNSET_FLAGS(p.widget, GTK_HAS_DEFAULT);
    bool depressed = p.gtkShadow == GTK_SHADOW_IN;
    if (gtk_button_get_relief(GTK_BUTTON(p.widget)) != GTK_RELIEF_NONE || depressed ||
        p.gtkState == GTK_STATE_PRELIGHT) {
        GdkRectangle face = {0, 0, p.width, p.height};
        LumoVex_PaintButtonFace(p, LumoVex_WidgetStyle(p), LumoVex_GetButtonMetrics(p.widget),
                                face, 0);
    }
}

/* Columns: part; look: getter, paint step, describe step, preamble,
 * state table, part data; size step, flags.  A toggle's is the same
 * paint with the toggle tool button's widget. */
#define TOOL_LOOK(getter)                                                                  \
    {getter, PaintToolButtonFace, LumoVex_DescribeNothing,                                 \
     LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LumoVex_ButtonStates, NULL}
const LumoVex_Gtk2PartRow LumoVex_Gtk2ToolButtonParts[] = {
    {LumoVex_Part::ToolButton, TOOL_LOOK(ToolBarButton), ToolButtonSize, 0},
    {LumoVex_Part::ToolToggleButton, TOOL_LOOK(ToolBarToggleButton), ToolButtonSize, 0},
    LUMOVEX_GTK2_END_OF_PARTS
};
#undef TOOL_LOOK
