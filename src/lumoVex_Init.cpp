/*
 * lumoVex_Init.cpp --
 *   The package entry point, its start-up sequence and counted shutdown;
 *   the back end starts its toolkit and hands over its commands.
 */
#include "lumoVex_Init.h"
#include "lumoVex_Elements.h"
#include "lumoVex_LookCache.h"

#include <ttkDecls.h>

#include <cstring>

static int LumoVex_LoadsCounted = 0;

/*
 * Sources lumovex.tcl.  A directory in LUMOVEX_LIBRARY is tried first, on
 * every load, so that a script mended there is read again by the next
 * [package require]; when its script is missing or fails, the search goes
 * on as tcl_findLibrary's without it and ::lumovex::libraryProblem says
 * why.  tcl_findLibrary itself sources from the directory of an earlier
 * load if there was one, else searches; an environment variable named ""
 * cannot exist, which keeps it from trying LUMOVEX_LIBRARY a second time.
 */
static const char initScript[] =
    "namespace eval lumovex { variable libraryProblem {} };"
    "namespace eval ttk::theme::lumovex { variable version " LUMOVEX_VERSION " };"
    "apply {{version} {\n"
    "    upvar #0 ::lumovex::library library ::lumovex::libraryProblem problem\n"
    "    if {[info exists ::env(LUMOVEX_LIBRARY)] && $::env(LUMOVEX_LIBRARY) ne {}} {\n"
    "        set dir $::env(LUMOVEX_LIBRARY)\n"
    "        set file [file join $dir lumovex.tcl]\n"
    "        if {![file exists $file]} {\n"
    "            set problem \"$file does not exist\"\n"
    "        } elseif {[catch {uplevel #0 [list source $file]} message]} {\n"
    "            set problem \"$file: $message\"\n"
    "        } else {\n"
    "            set library $dir\n"
    "            return\n"
    "        }\n"
    "        if {[info exists library] && $library eq $dir} { unset library }\n"
    "    }\n"
    "    if {[catch {tcl_findLibrary lumovex $version $version lumovex.tcl {} ::lumovex::library}"
    "            message options]} {\n"
    "        if {$problem ne {}} { append message \"\\nLUMOVEX_LIBRARY: $problem\" }\n"
    "        return -options $options $message\n"
    "    }\n"
    "}} $ttk::theme::lumovex::version";

/* Once init has run (it empties the list), notes in the library's problems
 * that LUMOVEX_LIBRARY was passed over, and which script was read instead. */
static const char noteLibraryProblem[] =
    "if {$::lumovex::libraryProblem ne {}} {"
    "    lappend ::ttk::theme::lumovex::problems [list LUMOVEX_LIBRARY"
    "        \"$::lumovex::libraryProblem; read [file join $::lumovex::library lumovex.tcl]"
    " instead\"]"
    "}";

static LumoVex_ModuleInit *const moduleInits[] = {
    LumoVex_Init_Background,
    LumoVex_Init_Button,
    LumoVex_Init_CheckRadio,
    LumoVex_Init_ToolButton,
    LumoVex_Init_Labelframe,
    LumoVex_Init_Entry,
    LumoVex_Init_Menubutton,
    LumoVex_Init_Scrollbar,
    LumoVex_Init_Scale,
    LumoVex_Init_Progress,
    LumoVex_Init_SizeGrip,
    LumoVex_Init_Paned,
    LumoVex_Init_Notebook,
    LumoVex_Init_Combobox,
    LumoVex_Init_Treeview,
    LumoVex_Init_Spinbox,
    LumoVex_Init_Text,
};

/* The look cache's counts and mode, for the bench and the tests only
 * (lumoVex_LookCache.h); not in the manual.  Created after the back end's
 * commands, each with the interpreter's cache pair as client data. */
static const LumoVex_BackendCommand commands[] = {
    {"ttk::theme::lumovex::priv::lookCounts", Lumovex_LookCounts},
    {"ttk::theme::lumovex::priv::lookCacheMode", Lumovex_LookCacheMode},
};

/* Answers tcl_findLibrary's question for a configured script directory:
 * there is none, as when the command does not exist. */
static int NoPackageConfiguration(ClientData, Tcl_Interp *interp, int, Tcl_Obj *const[]) {
    Tcl_SetResult(interp, const_cast<char *>("lumovex has no package configuration"),
                  TCL_STATIC);
    return TCL_ERROR;
}

/*
 * Finds and sources lumovex.tcl with tcl_findLibrary.  Its search first
 * calls ::lumovex::pkgconfig (inside a catch) for a script directory; with
 * no such command the call goes to [unknown], whose first run in an
 * interpreter sources every tclIndex file on auto_path, which costs as
 * much as a fifth of the whole load.  While the search runs, a command of
 * that name fails at once, so the search goes on exactly as it would
 * without one.  A command the application made under that name is left
 * alone.
 */
static int FindLibrary(Tcl_Interp *interp) {
    static const char probe[] = "::lumovex::pkgconfig";
    Tcl_CmdInfo info;
    Tcl_Command standIn = NULL;
    if (!Tcl_GetCommandInfo(interp, probe, &info)) {
        standIn = Tcl_CreateObjCommand(interp, probe, NoPackageConfiguration, NULL, NULL);
    }
    int code = Tcl_Eval(interp, initScript);
    if (standIn != NULL) {
        Tcl_DeleteCommandFromToken(interp, standIn);
    }
    return code;
}

/* The interpreter's theme "lumovex" with the elements registered in it. */
static const char ELEMENTS_KEY[] = "lumovex::elementsTheme";

/*
 * The theme "lumovex", made by the first load in an interpreter.  Ttk 8.6
 * cannot delete a theme, so a load that failed after making it (the script
 * library missing, say) leaves it behind; a load tried again completes
 * that theme instead of failing on the name.
 */
static Ttk_Theme PackageTheme(Tcl_Interp *interp) {
    Ttk_Theme theme = Ttk_GetTheme(interp, "lumovex");
    if (theme != NULL) {
        return theme;
    }
    Tcl_ResetResult(interp);
    return Ttk_CreateTheme(interp, "lumovex", Ttk_GetTheme(interp, LUMOVEX_PARENT_THEME));
}

/*
 * A load that failed keeps the error code it came with when there is one
 * (the library's init may raise its own); an error without one, such as
 * Tk's or a script's plain [error], gets {LUMOVEX LOAD stage}.
 */
static int LoadFailed(Tcl_Interp *interp, const char *stage) {
    Tcl_Obj *options = Tcl_GetReturnOptions(interp, TCL_ERROR);
    Tcl_Obj *key = Tcl_NewStringObj("-errorcode", -1);
    Tcl_Obj *code = NULL;
    Tcl_IncrRefCount(options);
    Tcl_IncrRefCount(key);
    Tcl_DictObjGet(NULL, options, key, &code);
    if (code == NULL || strcmp(Tcl_GetString(code), "NONE") == 0) {
        Tcl_SetErrorCode(interp, "LUMOVEX", "LOAD", stage, NULL);
    }
    Tcl_DecrRefCount(key);
    Tcl_DecrRefCount(options);
    return TCL_ERROR;
}

LUMOVEX_EXPORT int Lumovex_Init(Tcl_Interp *interp) {
    /* A range: Tcl 9 refuses "8.6" alone, which means 8.6 up to but not 9. */
    if (Tcl_InitStubs(interp, "8.6-", 0) == NULL) {
        return TCL_ERROR;
    }
    if (Tk_InitStubs(interp, "8.6-", 0) == NULL) {
        return TCL_ERROR;
    }
    if (TtkInitializeStubs(interp, "8.6-", TTK_STUBS_EPOCH, TTK_STUBS_REVISION) == NULL) {
        return TCL_ERROR;
    }
    if (Tk_MainWindow(interp) == NULL) {
        return LoadFailed(interp, "TK");
    }
    /* Before anything is made: a load refused here leaves the interpreter
     * as it was. */
    if (LumoVex_BackendClaim(interp) != TCL_OK) {
        return TCL_ERROR;
    }
    if (LumoVex_BackendCheckScreen(interp) != TCL_OK) {
        LumoVex_BackendDropUnusedClaim(interp);
        return TCL_ERROR;
    }
    Ttk_Theme theme = PackageTheme(interp);
    if (theme == NULL) {
        return TCL_ERROR;
    }
    Tcl_CreateObjCommand(interp, "ttk::theme::lumovex::initialiseLibrary",
                         Lumovex_InitialiseLibrary, NULL, NULL);
    if (FindLibrary(interp) != TCL_OK) {
        LumoVex_BackendDropUnusedClaim(interp);
        return LoadFailed(interp, "LIBRARY");
    }

    LumoVex_WidgetCache **cachePair = LumoVex_BackendStart(interp);
    if (Tcl_GetAssocData(interp, ELEMENTS_KEY, NULL) != theme) {
        LumoVex_LoadsCounted++;
        for (LumoVex_ModuleInit *init : moduleInits) {
            init(interp, cachePair, theme);
        }
        LumoVex_BackendNoteElements(interp, theme);
        Tcl_SetAssocData(interp, ELEMENTS_KEY, NULL, theme);
        Tcl_CreateExitHandler(LumoVex_ExitProc, NULL);
    }
    for (const LumoVex_BackendCommand *command = LumoVex_BackendCommands(); command->name;
         command++) {
        Tcl_CreateObjCommand(interp, command->name, command->proc, cachePair, NULL);
    }
    for (const LumoVex_BackendCommand &command : commands) {
        Tcl_CreateObjCommand(interp, command.name, command.proc, cachePair, NULL);
    }
    LumoVex_BackendCreateDiagnose(interp);

    if (LumoVex_BackendPublishThemeName(interp) != TCL_OK) {
        return LoadFailed(interp, "THEME");
    }
    /* A failed init leaves the theme registered, as Ttk cannot delete a
     * theme; the next load sources the library again and completes it. */
    if (Tcl_Eval(interp, "ttk::theme::lumovex::init") != TCL_OK ||
        Tcl_Eval(interp, noteLibraryProblem) != TCL_OK) {
        return LoadFailed(interp, "INIT");
    }
    Tcl_PkgProvide(interp, "ttk::theme::lumovex", LUMOVEX_VERSION);
    Tcl_PkgProvide(interp, "lumovex", LUMOVEX_VERSION);
    return TCL_OK;
}

static void CountDown(void) {
    if (LumoVex_LoadsCounted < 0) {
        return;
    }
    if (--LumoVex_LoadsCounted == 0) {
        LumoVex_BackendShutdown();
    }
}

LUMOVEX_EXPORT int LumoVex_Finish(Tcl_Interp *) {
    CountDown();
    return TCL_OK;
}

void LumoVex_ExitProc(ClientData) {
    CountDown();
}
