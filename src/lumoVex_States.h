/*
 * lumoVex_States.h --
 *   The Ttk state to GTK state and shadow mapping: one table of how GTK's
 *   own widgets choose what they paint with, per family of element.
 */
#ifndef LUMOVEX_STATES_H
#define LUMOVEX_STATES_H

#include "lumoVex_Tk.h"

/*
 * Families of elements, each painted as one GTK widget paints that part of
 * itself.  Callers pass LUMOVEX_SECTION_ALL with one family; where several
 * families are given, the first in the table's order answers (steppers,
 * buttons, indicators, entry, slider, trough, progress trough and bar,
 * sash, tabs).
 */
enum {
    LUMOVEX_SECTION_ALL            = 0x01,
    LUMOVEX_SECTION_BUTTONS        = 0x02,  /* GtkButton, GtkToggleButton */
    LUMOVEX_SECTION_ENTRY          = 0x04,  /* GtkEntry */
    LUMOVEX_SECTION_SLIDER         = 0x08,  /* GtkRange's slider */
    LUMOVEX_SECTION_STEPPERS       = 0x10,  /* GtkRange's steppers */
    LUMOVEX_SECTION_TROUGH         = 0x20,  /* GtkRange's trough */
    LUMOVEX_SECTION_SASH           = 0x40,  /* GtkPaned's handle */
    LUMOVEX_SECTION_TABS           = 0x80,  /* GtkNotebook's tabs */
    LUMOVEX_SECTION_INDICATOR      = 0x100, /* check and radio indicators */
    LUMOVEX_SECTION_PROGRESS_TROUGH = 0x200, /* GtkProgressBar's trough */
    LUMOVEX_SECTION_PROGRESS_BAR   = 0x400  /* GtkProgressBar's bar */
};

typedef struct LumoVex_StateTable {
    guint32 gtkState;
    guint32 gtkShadow;
    guint32 value;
    guint32 onBits;
    guint32 offBits;
    guint32 sections;
} LumoVex_StateTable;

/* A caller-supplied table ends with a row whose sections are 0. */
int LumoVex_StateShadowTableLookup(const LumoVex_StateTable *table, unsigned int ttkState,
                                   GtkStateType &gtkState, GtkShadowType &gtkShadow,
                                   unsigned int sectionFlags);

#endif
