/*
 * lumoVex_WithoutGtk.cpp --
 *   Handing the theme's elements over to its parent theme's once GDK's
 *   connection is lost.
 *
 *   Ttk draws every widget into a fresh pixmap, and an element that
 *   paints nothing leaves it as the server made it, black; the text
 *   drawn over it in GTK's colours is unreadable.  Ttk looks an element up
 *   by name when it builds a widget's layout, in the theme's own table
 *   before its parent's, so the GTK elements are swapped in that table for
 *   copies of the parent's, made by Ttk's own [ttk::style element create
 *   NAME from THEME].  Themes derived from "lumovex" find them there too.
 *   Re-using the current theme then makes every widget build its layout
 *   again.  The GTK elements stay in the table under other names, so that
 *   each element is still freed once, with the theme.
 */
#include "lumoVex_WithoutGtk.h"
#include "lumoVex_X11.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

/* One interpreter's GTK elements. */
struct GtkElements {
    Tcl_Interp *interp;
    Tcl_ThreadId thread;
    std::vector<std::string> names;
    bool scheduled;
    bool handedOver;
};

static const char GTK_ELEMENTS_KEY[] = "lumovex::gtkElements";

/* Every interpreter's, for the loss, which one thread sees for all. */
static Tcl_Mutex recordsLock;
static std::vector<GtkElements *> records;

/*
 * Ttk's stubs can add elements to a theme but never replace one.  A
 * theme's element table is the member that follows the pointer to its
 * parent (ttkTheme.c's Theme in Tk 8.6); it is used only
 * when it reads as a table of string keys.
 */
static Tcl_HashTable *ElementTable(Ttk_Theme theme) {
    Tcl_HashTable *table =
        reinterpret_cast<Tcl_HashTable *>(reinterpret_cast<char *>(theme) + sizeof(Ttk_Theme));
    return table->keyType == TCL_STRING_KEYS ? table : NULL;
}

/* The name a GTK element keeps once handed over: one no layout asks for,
 * and no generic lookup reaches (Ttk strips leading words up to a dot). */
static std::string KeptName(const std::string &name) {
    return "gtk:" + name;
}

static void SwapElements(Tcl_HashTable *table, const std::vector<std::string> &names) {
    for (const std::string &name : names) {
        Tcl_HashEntry *gtk = Tcl_FindHashEntry(table, name.c_str());
        Tcl_HashEntry *parent = Tcl_FindHashEntry(table, KeptName(name).c_str());
        if (gtk && parent) {
            ClientData element = Tcl_GetHashValue(gtk);
            Tcl_SetHashValue(gtk, Tcl_GetHashValue(parent));
            Tcl_SetHashValue(parent, element);
        }
    }
}

static Tcl_Obj *ListOf(std::initializer_list<const char *> words) {
    Tcl_Obj *list = Tcl_NewListObj(0, NULL);
    for (const char *word : words) {
        Tcl_ListObjAppendElement(NULL, list, Tcl_NewStringObj(word, -1));
    }
    return list;
}

static void EvalList(Tcl_Interp *interp, Tcl_Obj *script) {
    Tcl_IncrRefCount(script);
    Tcl_EvalObjEx(interp, script, TCL_EVAL_GLOBAL);
    Tcl_DecrRefCount(script);
}

/* Copies of the parent's elements, made by Ttk's lookup (which falls back
 * to generic names, "Button.border" to "border"), under the kept names. */
static void CopyParentElements(Tcl_Interp *interp, const std::vector<std::string> &names) {
    for (const std::string &name : names) {
        std::string kept = KeptName(name);
        Tcl_Obj *create = ListOf({"ttk::style", "element", "create", kept.c_str(), "from",
                                  LUMOVEX_PARENT_THEME, name.c_str()});
        Tcl_Obj *script = ListOf({"ttk::style", "theme", "settings", "lumovex"});
        Tcl_ListObjAppendElement(NULL, script, create);
        EvalList(interp, script);
    }
}

static bool HandOverElements(Tcl_Interp *interp, const std::vector<std::string> &names) {
    Ttk_Theme theme = Ttk_GetTheme(interp, "lumovex");
    Tcl_HashTable *table = theme ? ElementTable(theme) : NULL;
    if (table == NULL || names.empty()) {
        return false;
    }
    CopyParentElements(interp, names);
    SwapElements(table, names);
    /* Ttk resolves elements when a widget builds its layout: re-using the
     * current theme has every widget build it again and redraw. */
    Tcl_EvalEx(interp, "ttk::style theme use [ttk::style theme use]", -1, TCL_EVAL_GLOBAL);
    return true;
}

static void HandOverWhenIdle(ClientData data) {
    GtkElements *record = (GtkElements *)data;
    record->scheduled = false;
    Tcl_Interp *interp = record->interp;
    if (record->handedOver || Tcl_InterpDeleted(interp)) {
        return;
    }
    record->handedOver = true;
    Tcl_Preserve(interp);
    Tcl_InterpState saved = Tcl_SaveInterpState(interp, TCL_OK);
    bool done = HandOverElements(interp, record->names);
    /* The script library says so in its `problems`. */
    EvalList(interp, ListOf({"::ttk::theme::lumovex::priv::GtkLost",
                             done ? LUMOVEX_PARENT_THEME : ""}));
    Tcl_RestoreInterpState(interp, saved);
    Tcl_Release(interp);
}

static void Schedule(GtkElements *record) {
    if (!record->scheduled && !record->handedOver) {
        record->scheduled = true;
        Tcl_DoWhenIdle(HandOverWhenIdle, record);
    }
}

/* Told by the X11 layer in the thread that lost GDK's connection; the
 * interpreters of other threads follow when they next draw. */
static void GdkLostInThisThread(void) {
    Tcl_ThreadId self = Tcl_GetCurrentThread();
    Tcl_MutexLock(&recordsLock);
    for (GtkElements *record : records) {
        if (record->thread == self) {
            Schedule(record);
        }
    }
    Tcl_MutexUnlock(&recordsLock);
}

static void ForgetGtkElements(ClientData data, Tcl_Interp *) {
    GtkElements *record = (GtkElements *)data;
    if (record->scheduled) {
        Tcl_CancelIdleCall(HandOverWhenIdle, record);
    }
    Tcl_MutexLock(&recordsLock);
    records.erase(std::remove(records.begin(), records.end(), record), records.end());
    Tcl_MutexUnlock(&recordsLock);
    delete record;
}

void LumoVex_NoteGtkElements(Tcl_Interp *interp, Ttk_Theme theme) {
    Tcl_HashTable *table = ElementTable(theme);
    if (table == NULL || Tcl_GetAssocData(interp, GTK_ELEMENTS_KEY, NULL) != NULL) {
        return;
    }
    GtkElements *record = new GtkElements{interp, Tcl_GetCurrentThread(), {}, false, false};
    Tcl_HashSearch search;
    for (Tcl_HashEntry *entry = Tcl_FirstHashEntry(table, &search); entry != NULL;
         entry = Tcl_NextHashEntry(&search)) {
        record->names.push_back((const char *)Tcl_GetHashKey(table, entry));
    }
    Tcl_SetAssocData(interp, GTK_ELEMENTS_KEY, ForgetGtkElements, record);
    Tcl_MutexLock(&recordsLock);
    records.push_back(record);
    Tcl_MutexUnlock(&recordsLock);
    LumoVex_X11OnGdkLost(GdkLostInThisThread);
    if (LumoVex_X11GdkLost()) {
        Schedule(record);
    }
}

void LumoVex_DrawWithoutGtk(Tcl_Interp *interp) {
    GtkElements *record =
        interp ? (GtkElements *)Tcl_GetAssocData(interp, GTK_ELEMENTS_KEY, NULL) : NULL;
    if (record) {
        Schedule(record);
    }
}
