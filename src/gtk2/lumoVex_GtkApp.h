/*
 * lumoVex_GtkApp.h --
 *   One-time GTK initialisation and the per-interpreter pair of hidden
 *   widget caches.
 */
#ifndef LUMOVEX_GTKAPP_H
#define LUMOVEX_GTKAPP_H

#include "lumoVex_Gtk2.h"

typedef struct LumoVex_WidgetCache {
    Tcl_Interp *interp;
    int orientation;              /* TTK_ORIENT_HORIZONTAL or _VERTICAL */
    GtkOrientation gtkOrientation;
    GtkStyle *gtkStyle;           /* the pair holds one reference */
    GtkStyle *paintStyle;         /* gtkStyle attached to gtkWindow's window;
                                     the pair holds one attachment */
    GtkWidget *gtkNotebook;
    GtkWidget *gtkTreeView;       /* one column, its header shown */
    GtkWidget *gtkEntry;
    GtkWidget *gtkSpinButton;
    GtkWidget *gtkHScale;
    GtkWidget *gtkVScale;
    GtkWidget *gtkHProgressBar;
    GtkWidget *gtkVProgressBar;
    GtkWidget *gtkCombobox;
    GtkWidget *gtkComboboxEntry;
    GtkWidget *gtkReadonlyCombobox;  /* the combobox's own, its parts painted apart */
    GtkWidget *gtkHScrollBar;
    GtkWidget *gtkVScrollBar;
    GtkWidget *gtkButton;
    GtkWidget *gtkCheckButton;
    GtkWidget *gtkRadioButton;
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

/* The refusal of a load in a thread other than GTK's owner. */
#define LUMOVEX_GTK_IN_USE "lumovex: GTK is in use by another thread"

/* Makes GTK this thread's for as long as `interp` and the thread live, or leaves
 * LUMOVEX_GTK_IN_USE in its result while another thread owns GTK.  An
 * interpreter holds one claim however often it loads. */
int LumoVex_ClaimGtk(Tcl_Interp *interp);
/* Gives the claim back if the interpreter never asked for its cache pair:
 * a load that failed that early leaves GTK free for other threads. */
void LumoVex_DropUnusedClaim(Tcl_Interp *interp);
/* The interpreter's cache pair, made at its first call (GTK started if need
 * be) and destroyed with the interpreter; null when GTK cannot be had or
 * the interpreter holds no claim. */
LumoVex_WidgetCache **LumoVex_CreateGtkApp(Tcl_Interp *interp);
void LumoVex_DestroyGtkApp(void);
int LumoVex_GtkInitialised(void);
GtkStyle *LumoVex_GetGtkWindowStyle(GtkWidget *widget);
void LumoVex_InitialiseGtkWidget(LumoVex_WidgetCache *cache, GtkWidget *widget);

#endif
