/*
 * lumoVex_ToolButton.cpp --
 *   Tool-bar buttons: "Toolbutton.border", painted and sized as the button
 *   of a GtkToolButton inside the hidden GtkToolbar (themes style tool-bar
 *   buttons by their place in the tool bar); and the "TToolbutton" layout,
 *   which has no focus ring.
 */
#include "lumoVex_ButtonElement.h"
#include "lumoVex_ElementTable.h"
#include "lumoVex_Elements.h"
#include "gtk2/lumoVex_Frame.h"
#include "gtk2/lumoVex_Painters.h"
#include "gtk2/lumoVex_PartStates.h"
#include "gtk2/lumoVex_Widgets.h"

#include <cstring>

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

/* Check and radio buttons in the tool-button style are GTK's toggle tool
 * buttons. */
static bool IsToggle(Tk_Window tkwin) {
    const char *widgetClass = tkwin ? Tk_Class(tkwin) : NULL;
    return widgetClass != NULL && (strcmp(widgetClass, "TCheckbutton") == 0 ||
                                   strcmp(widgetClass, "TRadiobutton") == 0);
}

static LumoVex_WidgetGetter *ButtonGetter(Tk_Window tkwin) {
    return IsToggle(tkwin) ? ToolBarToggleButton : ToolBarButton;
}

/* A tool button cannot take focus or become the default; GtkButton still
 * asks for the focus line's room and centres its child in it. */
static void ToolButtonElementGeometry(void *clientData, void *elementRecord, Tk_Window tkwin,
                                      int *, int *, Ttk_Padding *paddingPtr) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    GtkWidget *button = LumoVex_SizingWidget(data->cache, ButtonGetter(tkwin));
    if (button == NULL) {
        return;
    }
    bool sunken = LumoVex_ButtonSunken((const LumoVex_ButtonElement *)elementRecord);
    *paddingPtr =
        LumoVex_ButtonChildPadding(LumoVex_GetButtonMetrics(button), false, true, sunken);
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

/* The row's look is the plain tool button's; a toggle's is the same
 * paint with the toggle tool button's widget. */
static const LumoVex_ElementLook ToolToggleButtonLook = {
    ToolBarToggleButton, PaintToolButtonFace, LumoVex_DescribeNothing,
    LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LumoVex_ButtonStates, NULL
};

/* Its own draw and size: the hidden widget depends on the Tk window's
 * class, which a getter does not see. */
static void ToolButtonElementDraw(void *clientData, void *elementRecord, Tk_Window tkwin,
                                  Drawable d, Ttk_Box box, Ttk_State state) {
    const LumoVex_ElementData *data = (const LumoVex_ElementData *)clientData;
    if (IsToggle(tkwin)) {
        LumoVex_DrawElement(data->cache, tkwin, d, box, state, ToolToggleButtonLook, NULL,
                            elementRecord);
    } else {
        LumoVex_DrawRow(data, elementRecord, tkwin, d, box, state);
    }
}

static Ttk_ElementSpec ToolButtonElementSpec = {
    TK_STYLE_VERSION_2,
    sizeof(LumoVex_ButtonElement),
    LumoVex_ButtonElementOptions,
    ToolButtonElementGeometry,
    ToolButtonElementDraw
};

static const LumoVex_ElementRow toolButtonRows[] = {
    {"Toolbutton.border", &ToolButtonElementSpec, LUMOVEX_CACHE_FIRST,
     {ToolBarButton, PaintToolButtonFace, LumoVex_DescribeNothing,
      LUMOVEX_FILL_NORMAL | LUMOVEX_MIRROR_FOCUS, LumoVex_ButtonStates, NULL},
     NULL, 0},
    LUMOVEX_END_OF_TABLE
};

TTK_BEGIN_LAYOUT(ToolbuttonLayout)
    TTK_GROUP("Toolbutton.border", TTK_FILL_BOTH,
        TTK_GROUP("Toolbutton.padding", TTK_FILL_BOTH,
            TTK_NODE("Toolbutton.label", TTK_FILL_BOTH)))
TTK_END_LAYOUT

int LumoVex_Init_ToolButton(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                            Ttk_Theme theme) {
    Ttk_RegisterLayout(theme, "TToolbutton", ToolbuttonLayout);
    /* Tk 9's default theme puts a focus ring inside Toolbutton, which
     * GTK's tool buttons do not have. */
    Ttk_RegisterLayout(theme, "Toolbutton", ToolbuttonLayout);
    return LumoVex_RegisterElementTable(interp, theme, cachePair, toolButtonRows);
}
