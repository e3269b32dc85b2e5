/*
 * lumoVex_Elements.h --
 *   The element modules' initialisers.  Each registers its table of
 *   elements (lumoVex_PartTable.h) and its layouts in the theme, and
 *   returns TCL_OK, or TCL_ERROR when Ttk refused an element.
 */
#ifndef LUMOVEX_ELEMENTS_H
#define LUMOVEX_ELEMENTS_H

#include "lumoVex_Seam.h"

typedef int (LumoVex_ModuleInit)(Tcl_Interp *interp, LumoVex_WidgetCache **cachePair,
                                 Ttk_Theme theme);

LumoVex_ModuleInit LumoVex_Init_Background;
LumoVex_ModuleInit LumoVex_Init_Button;
LumoVex_ModuleInit LumoVex_Init_CheckRadio;
LumoVex_ModuleInit LumoVex_Init_ToolButton;
LumoVex_ModuleInit LumoVex_Init_Labelframe;
LumoVex_ModuleInit LumoVex_Init_Entry;
LumoVex_ModuleInit LumoVex_Init_Menubutton;
LumoVex_ModuleInit LumoVex_Init_Scrollbar;
LumoVex_ModuleInit LumoVex_Init_Scale;
LumoVex_ModuleInit LumoVex_Init_Progress;
LumoVex_ModuleInit LumoVex_Init_SizeGrip;
LumoVex_ModuleInit LumoVex_Init_Paned;
LumoVex_ModuleInit LumoVex_Init_Notebook;
LumoVex_ModuleInit LumoVex_Init_Combobox;
LumoVex_ModuleInit LumoVex_Init_Treeview;
LumoVex_ModuleInit LumoVex_Init_Spinbox;
LumoVex_ModuleInit LumoVex_Init_Text;

#endif
