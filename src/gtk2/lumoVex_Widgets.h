/*
 * lumoVex_Widgets.h --
 *   The hidden GTK widgets elements paint as: one getter per widget, each
 *   making its widget in the cache entry on first demand.
 */
#ifndef LUMOVEX_WIDGETS_H
#define LUMOVEX_WIDGETS_H

#include "lumoVex_GtkApp.h"

GtkWidget *LumoVex_GetButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetCheckButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetRadioButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetToolButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetFrame(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetEntry(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetSpinButton(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetCombobox(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetComboboxEntry(LumoVex_WidgetCache *cache);
/* A GtkComboBox of the combobox elements alone: they paint its internal
 * toggle button, which engines (Oxygen) tie to its combo box, while the
 * menu button paints the shared GtkComboBox itself as its button. */
GtkWidget *LumoVex_GetReadonlyCombobox(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHScrollBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVScrollBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetScrollBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHScale(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVScale(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetScale(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHProgressBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVProgressBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetProgressBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetStatusBar(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetHPaned(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetVPaned(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetPaned(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetNotebook(LumoVex_WidgetCache *cache);
/* The button GTK makes as the header of a hidden GtkTreeView's one column:
 * themes style it by the path "*.GtkTreeView.GtkButton", not as a plain
 * button. */
GtkWidget *LumoVex_GetTreeHeader(LumoVex_WidgetCache *cache);
GtkWidget *LumoVex_GetTreeView(LumoVex_WidgetCache *cache);

typedef GtkWidget *(LumoVex_WidgetGetter)(LumoVex_WidgetCache *cache);

/* The widget a size procedure reads: `getter`'s widget of the cache, or
 * null when there is no cache or GTK is not initialised. */
GtkWidget *LumoVex_SizingWidget(void *clientData, LumoVex_WidgetGetter *getter);

#endif
