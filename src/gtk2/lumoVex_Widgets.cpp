/*
 * lumoVex_Widgets.cpp --
 *   The hidden-widget getters (see lumoVex_Widgets.h).
 */
#include "lumoVex_Widgets.h"

/* Fills an empty slot with a new widget made part of the cache. */
static GtkWidget *CachedWidget(LumoVex_WidgetCache *cache, GtkWidget *&slot,
                               GtkWidget *(*make)(void)) {
    if (slot == NULL) {
        slot = make();
        LumoVex_InitialiseGtkWidget(cache, slot);
    }
    return slot;
}

static GtkWidget *NewHScrollbar(void) {
    return gtk_hscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 0, 0, 0)));
}
static GtkWidget *NewVScrollbar(void) {
    return gtk_vscrollbar_new(GTK_ADJUSTMENT(gtk_adjustment_new(0, 0, 1, 0, 0, 0)));
}
static GtkWidget *NewHScale(void) {
    return gtk_hscale_new_with_range(0.0, 1.0, 0.001);
}
static GtkWidget *NewVScale(void) {
    return gtk_vscale_new_with_range(0.0, 1.0, 0.001);
}
static GtkWidget *NewFrame(void) {
    return gtk_frame_new(NULL);
}

GtkWidget *LumoVex_GetButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkButton, gtk_button_new) : NULL;
}
GtkWidget *LumoVex_GetCheckButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkCheckButton, gtk_check_button_new) : NULL;
}
static GtkWidget *NewRadioButton(void) {
    return gtk_radio_button_new(NULL);
}
/* A radio button of its own: themes size and style radio indicators apart
 * from check boxes. */
GtkWidget *LumoVex_GetRadioButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkRadioButton, NewRadioButton) : NULL;
}
GtkWidget *LumoVex_GetToolButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkToolBar, gtk_toolbar_new) : NULL;
}
GtkWidget *LumoVex_GetFrame(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkFrame, NewFrame) : NULL;
}
GtkWidget *LumoVex_GetEntry(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkEntry, gtk_entry_new) : NULL;
}
/* Its value inside its range: GtkSpinButton paints an arrow at a limit
 * insensitive. */
static GtkWidget *NewSpinButton(void) {
    GtkWidget *spin = gtk_spin_button_new_with_range(0, 10, 1);
    gtk_spin_button_set_value(GTK_SPIN_BUTTON(spin), 5);
    return spin;
}
GtkWidget *LumoVex_GetSpinButton(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkSpinButton, NewSpinButton) : NULL;
}
/* A combo box makes its button insensitive while it has no items, and the
 * hidden ones have none; an application's combo box has its items, and
 * engines read the button's own state (HighContrast colours its frame by
 * it), so the buttons stay sensitive unless the combo box is not. */
static GtkWidget *WithSensitiveButton(GtkWidget *combo) {
    g_object_set(combo, "button-sensitivity", GTK_SENSITIVITY_ON, NULL);
    return combo;
}
static GtkWidget *NewCombobox(void) {
    return WithSensitiveButton(gtk_combo_box_new());
}
static GtkWidget *NewComboboxEntry(void) {
    return WithSensitiveButton(gtk_combo_box_entry_new());
}

GtkWidget *LumoVex_GetCombobox(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkCombobox, NewCombobox) : NULL;
}
GtkWidget *LumoVex_GetReadonlyCombobox(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkReadonlyCombobox, NewCombobox) : NULL;
}
GtkWidget *LumoVex_GetComboboxEntry(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkComboboxEntry, NewComboboxEntry) : NULL;
}
GtkWidget *LumoVex_GetHScrollBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHScrollBar, NewHScrollbar) : NULL;
}
GtkWidget *LumoVex_GetVScrollBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVScrollBar, NewVScrollbar) : NULL;
}
GtkWidget *LumoVex_GetScrollBar(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHScrollBar(cache) : LumoVex_GetVScrollBar(cache);
}
GtkWidget *LumoVex_GetHScale(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHScale, NewHScale) : NULL;
}
GtkWidget *LumoVex_GetVScale(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVScale, NewVScale) : NULL;
}
GtkWidget *LumoVex_GetScale(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHScale(cache) : LumoVex_GetVScale(cache);
}
GtkWidget *LumoVex_GetHProgressBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHProgressBar, gtk_progress_bar_new) : NULL;
}
GtkWidget *LumoVex_GetVProgressBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVProgressBar, gtk_progress_bar_new) : NULL;
}
GtkWidget *LumoVex_GetProgressBar(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHProgressBar(cache)
                                   : LumoVex_GetVProgressBar(cache);
}
GtkWidget *LumoVex_GetStatusBar(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkStatusBar, gtk_statusbar_new) : NULL;
}
GtkWidget *LumoVex_GetHPaned(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkHPaned, gtk_hpaned_new) : NULL;
}
GtkWidget *LumoVex_GetVPaned(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkVPaned, gtk_vpaned_new) : NULL;
}
GtkWidget *LumoVex_GetPaned(LumoVex_WidgetCache *cache) {
    if (cache == NULL) {
        return NULL;
    }
    return cache->orientation == 0 ? LumoVex_GetHPaned(cache) : LumoVex_GetVPaned(cache);
}
GtkWidget *LumoVex_GetNotebook(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkNotebook, gtk_notebook_new) : NULL;
}
/* The column is given a label of its own as its header widget: GTK packs it
 * inside the column's button, which is reached from it (the button field
 * is sealed).  The label is shown as GTK shows a column's widget. */
static GtkWidget *NewTreeView(void) {
    GtkWidget *tree = gtk_tree_view_new();
    gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), TRUE);
    GtkTreeViewColumn *column = gtk_tree_view_column_new();
    GtkWidget *label = gtk_label_new("");
    gtk_widget_show(label);
    gtk_tree_view_column_set_widget(column, label);
    gtk_tree_view_append_column(GTK_TREE_VIEW(tree), column);
    return tree;
}
GtkWidget *LumoVex_GetTreeView(LumoVex_WidgetCache *cache) {
    return cache ? CachedWidget(cache, cache->gtkTreeView, NewTreeView) : NULL;
}
GtkWidget *LumoVex_GetTreeHeader(LumoVex_WidgetCache *cache) {
    GtkWidget *tree = cache ? CachedWidget(cache, cache->gtkTreeView, NewTreeView) : NULL;
    GtkTreeViewColumn *column = tree ? gtk_tree_view_get_column(GTK_TREE_VIEW(tree), 0) : NULL;
    GtkWidget *label = column ? gtk_tree_view_column_get_widget(column) : NULL;
    GtkWidget *button = label ? gtk_widget_get_ancestor(label, GTK_TYPE_BUTTON) : NULL;
    if (button != NULL && !GTK_WIDGET_REALIZED(button)) {
        gtk_widget_realize(button);
    }
    return button;
}

GtkWidget *LumoVex_SizingWidget(void *clientData, LumoVex_WidgetGetter *getter) {
    LumoVex_WidgetCache *cache = (LumoVex_WidgetCache *)clientData;
    if (cache == NULL || !LumoVex_GtkInitialised()) {
        return NULL;
    }
    return getter(cache);
}
