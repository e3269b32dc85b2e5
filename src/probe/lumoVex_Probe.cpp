/*
 * lumoVex_Probe.cpp --
 *
 *   The package's probe: a small extension, linked against neither GTK,
 *   that the package index loads before it picks the GTK 2 or the GTK 3
 *   back end.  GTK 2 and GTK 3 cannot share a process, so the questions
 *   that decide between them must be answered without loading either:
 *
 *     ::lumovex::probe::gtkLoaded         2, 3 or {}: the GTK already in
 *                                         the process (another extension's)
 *     ::lumovex::probe::xsettings ?win?   the XSETTINGS manager's string
 *                                         settings on WIN's screen, a dict
 *     ::lumovex::probe::chosen ?choice?   the back end this process chose,
 *                                         kept for every interpreter
 */
#include <tcl.h>
#include <tk.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <link.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "lumoVex_XSettings.h"

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

/* ---- GTK already in the process -------------------------------------- */

struct LoadedGtk {
    bool gtk2 = false;
    bool gtk3 = false;
};

bool BaseNameStartsWith(const char *path, const char *prefix) {
    const char *slash = strrchr(path, '/');
    const char *base = slash ? slash + 1 : path;
    return strncmp(base, prefix, strlen(prefix)) == 0;
}

int NoteGtkObject(struct dl_phdr_info *info, size_t, void *data) {
    LoadedGtk *found = static_cast<LoadedGtk *>(data);
    if (info->dlpi_name == nullptr) return 0;
    if (BaseNameStartsWith(info->dlpi_name, "libgtk-x11-2.0.so")) found->gtk2 = true;
    if (BaseNameStartsWith(info->dlpi_name, "libgtk-3.so")) found->gtk3 = true;
    return 0;
}

/* The loader's own list of loaded objects: asking it loads nothing, as
 * dlopen of a GTK soname would. */
int GtkLoadedCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc != 1) {
        Tcl_WrongNumArgs(interp, 1, objv, NULL);
        return TCL_ERROR;
    }
    LoadedGtk found;
    dl_iterate_phdr(NoteGtkObject, &found);
    /* With GTK 3 present nothing built on GTK 2 may load, whatever else is. */
    Tcl_SetObjResult(interp, Tcl_NewStringObj(found.gtk3 ? "3" : found.gtk2 ? "2" : "", -1));
    return TCL_OK;
}

/* ---- XSETTINGS -------------------------------------------------------- */

/* The largest property read: real ones hold a few KiB. */
const long MAX_PROPERTY_WORDS = 256 * 1024;

int IgnoreXError(ClientData, XErrorEvent *) {
    return 0;
}

/* The manager's window, or None; the selection's atom is never created. */
Window SettingsOwner(Display *display, int screen) {
    char selection[32];
    snprintf(selection, sizeof selection, "_XSETTINGS_S%d", screen);
    Atom atom = XInternAtom(display, selection, True);
    return atom == None ? None : XGetSelectionOwner(display, atom);
}

/* The property's bytes, or false when there is none to read.  The owner
 * may vanish between the two requests: its BadWindow is Tk's to ignore. */
bool ReadSettingsProperty(Display *display, Window owner, std::string *bytes) {
    Atom settings = XInternAtom(display, "_XSETTINGS_SETTINGS", True);
    if (settings == None) return false;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    Tk_ErrorHandler handler = Tk_CreateErrorHandler(display, -1, -1, -1, IgnoreXError, NULL);
    int status = XGetWindowProperty(display, owner, settings, 0, MAX_PROPERTY_WORDS, False,
                                    settings, &type, &format, &count, &after, &data);
    Tk_DeleteErrorHandler(handler);
    bool ok = status == Success && data != nullptr && type == settings && format == 8 &&
              after == 0;
    if (ok) bytes->assign(reinterpret_cast<char *>(data), count);
    if (data != nullptr) XFree(data);
    return ok;
}

Tcl_Obj *ExternalUtf8(const std::string &text) {
    Tcl_DString utf;
    Tcl_Encoding utf8 = Tcl_GetEncoding(NULL, "utf-8");
    Tcl_ExternalToUtfDString(utf8, text.data(), (int)text.size(), &utf);
    Tcl_FreeEncoding(utf8);
    Tcl_Obj *obj = Tcl_NewStringObj(Tcl_DStringValue(&utf), Tcl_DStringLength(&utf));
    Tcl_DStringFree(&utf);
    return obj;
}

Tk_Window ProbeWindow(Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    /* Tk may not be in this interpreter: then there is no display to ask. */
    if (Tcl_PkgPresentEx(interp, "Tk", "8.6-", 0, NULL) == NULL ||
        Tk_InitStubs(interp, "8.6-", 0) == NULL) {
        Tcl_ResetResult(interp);
        Tcl_SetObjResult(interp, Tcl_NewStringObj("Tk is not loaded in this interpreter", -1));
        Tcl_SetErrorCode(interp, "LUMOVEX", "PROBE", "NOTK", NULL);
        return NULL;
    }
    Tk_Window main = Tk_MainWindow(interp);
    if (main == NULL) return NULL;
    return objc == 2 ? Tk_NameToWindow(interp, Tcl_GetString(objv[1]), main) : main;
}

int XSettingsCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc > 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "?window?");
        return TCL_ERROR;
    }
    Tk_Window window = ProbeWindow(interp, objc, objv);
    if (window == NULL) return TCL_ERROR;
    Display *display = Tk_Display(window);
    Window owner = SettingsOwner(display, Tk_ScreenNumber(window));
    std::string bytes;
    if (owner == None || !ReadSettingsProperty(display, owner, &bytes)) {
        Tcl_SetObjResult(interp, Tcl_NewDictObj());
        return TCL_OK;
    }
    lumovex::XSettingsStrings parsed = lumovex::ParseXSettings(
        reinterpret_cast<const unsigned char *>(bytes.data()), bytes.size());
    if (!parsed.ok) {
        Tcl_SetObjResult(interp, Tcl_ObjPrintf("malformed XSETTINGS property: %s",
                                               parsed.error.c_str()));
        Tcl_SetErrorCode(interp, "LUMOVEX", "PROBE", "XSETTINGS", NULL);
        return TCL_ERROR;
    }
    Tcl_Obj *dict = Tcl_NewDictObj();
    for (const auto &entry : parsed.strings) {
        Tcl_DictObjPut(NULL, dict, ExternalUtf8(entry.first), ExternalUtf8(entry.second));
    }
    Tcl_SetObjResult(interp, dict);
    return TCL_OK;
}

/* ---- The process's choice --------------------------------------------- */

/* A process loads one GTK once: the first interpreter's choice, with its
 * reasons, holds for every later one and for a load after [package forget]. */
TCL_DECLARE_MUTEX(chosenMutex)
std::string *chosen = nullptr;

int ChosenCmd(ClientData, Tcl_Interp *interp, int objc, Tcl_Obj *const objv[]) {
    if (objc > 2) {
        Tcl_WrongNumArgs(interp, 1, objv, "?choice?");
        return TCL_ERROR;
    }
    Tcl_MutexLock(&chosenMutex);
    if (objc == 2 && chosen == nullptr) {
        chosen = new std::string(Tcl_GetString(objv[1]));
    }
    Tcl_Obj *result = Tcl_NewStringObj(chosen ? chosen->c_str() : "", -1);
    Tcl_MutexUnlock(&chosenMutex);
    Tcl_SetObjResult(interp, result);
    return TCL_OK;
}

struct ProbeCommand {
    const char *name;
    Tcl_ObjCmdProc *proc;
};

const ProbeCommand probeCommands[] = {
    {"::lumovex::probe::gtkLoaded", GtkLoadedCmd},
    {"::lumovex::probe::xsettings", XSettingsCmd},
    {"::lumovex::probe::chosen", ChosenCmd},
};

} // namespace

PROBE_EXPORT int Lumovexprobe_Init(Tcl_Interp *interp) {
    if (Tcl_InitStubs(interp, "8.6-", 0) == NULL) {
        return TCL_ERROR;
    }
    for (const ProbeCommand &command : probeCommands) {
        Tcl_CreateObjCommand(interp, command.name, command.proc, NULL, NULL);
    }
    return Tcl_PkgProvide(interp, "lumovex::probe", LUMOVEX_VERSION);
}
