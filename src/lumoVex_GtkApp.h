/*
 * lumoVex_GtkApp.h --
 *   One-time GTK initialisation and the per-interpreter pair of hidden
 *   widget caches.
 */
#ifndef LUMOVEX_GTKAPP_H
#define LUMOVEX_GTKAPP_H

#include "lumoVex_Tk.h"

typedef struct LumoVex_WidgetCache {
    Tk_Window tkwin;
    Display *display;
    Tcl_Interp *interp;
    int orientation;              /* TTK_ORIENT_HORIZONTAL or _VERTICAL */
    GtkOrientation gtkOrientation;
    GdkDisplay *gdkDisplay;
    GtkStyle *gtkStyle;           /* the pair holds one reference */
    GtkStyle *paintStyle;         /* gtkStyle attached to gtkWindow's window;
                                     the pair holds one attachment */
    GtkWidget *gtkNotebook;
    GtkWidget *gtkEntry;
    GtkWidget *gtkHScale;
    GtkWidget *gtkVScale;
    GtkWidget *gtkHProgressBar;
    GtkWidget *gtkVProgressBar;
    GtkWidget *gtkCombobox;
    GtkWidget *gtkComboboxEntry;
    GtkWidget *gtkHScrollBar;
    GtkWidget *gtkVScrollBar;
    GtkWidget *gtkButton;
    GtkWidget *gtkCheckButton;
    GtkWidget *gtkToolBar;
    GtkWidget *gtkFrame;
    GtkWidget *gtkStatusBar;
    GtkWidget *gtkHPaned;
    GtkWidget *gtkVPaned;
    GtkWidget *gtkWindow;         /* owned by the pair, shared by both entries */
    GtkWidget *gtkFixed;
    struct LumoVex_Follower *follower; /* watches GTK's changes; entry [0]'s
                                          is the pair's */
} LumoVex_WidgetCache;

LumoVex_WidgetCache **LumoVex_CreateGtkApp(Tcl_Interp *interp);
void LumoVex_InterpDeleteProc(ClientData cachePair, Tcl_Interp *interp);
void LumoVex_DestroyGtkApp(void);
int LumoVex_GtkInitialised(void);
GtkStyle *LumoVex_GetGtkWindowStyle(GtkWidget *widget);
void LumoVex_InitialiseGtkWidget(LumoVex_WidgetCache *cache, GtkWidget *widget);

#endif
