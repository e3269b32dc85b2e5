"""The lumovex Ttk theme from tkinter: Tk's themed widgets painted by the
user's GTK+ 2 theme.

    import tkinter as tk
    from tkinter import ttk
    import lumovex

    root = tk.Tk()
    lumovex.use(root)                # loads the Tcl package, uses the theme
    ttk.Button(root, text="Hello").pack()
    print("dark desktop" if lumovex.is_dark(root) else "light desktop")
    root.mainloop()

The Tcl package is looked for on the interpreter's auto_path first (which
Tcl fills from TCLLIBPATH and its own defaults, Debian's package directories
among them).  Only when it is not found there are the places this module
knows added at the end of auto_path: the build directory of the source tree
the module runs from, and the prefix Python runs in (`cmake --install build
--prefix $VIRTUAL_ENV` puts the package there).
"""

import os
import sys
import tkinter

__all__ = ["THEME", "use", "available", "is_dark"]
__version__ = "0.2"

THEME = "lumovex"
PACKAGE = "ttk::theme::lumovex"

# A background darker than this relative luminance counts as dark: the
# threshold the theme's own script library uses when it weighs colours.
_DARK_LUMINANCE = 0.2


def _interpreter(root):
    """The Tcl interpreter of root, or of tkinter's default root."""
    if root is None:
        root = getattr(tkinter, "_default_root", None)
        if root is None:
            raise RuntimeError("lumovex: there is no Tk root window yet; "
                               "make one with tkinter.Tk() first")
    return root.tk


def _known_directories():
    """Directories that may hold the package although Tcl's defaults do
    not name them, the most specific first."""
    here = os.path.dirname(os.path.abspath(__file__))
    checkout = os.path.dirname(os.path.dirname(here))
    places = []
    if os.path.isfile(os.path.join(checkout, "library", "lumovex.tcl")):
        places.append(os.path.join(checkout, "build"))
    places.append(os.path.join(sys.prefix, "lib", "tcltk"))
    return places


def _holds_package(directory):
    """Whether Tcl's package search would find a lumovex index in directory
    (Tcl reads DIR/*/pkgIndex.tcl for every DIR on auto_path)."""
    try:
        names = os.listdir(directory)
    except OSError:
        return False
    return any(name.startswith("lumovex")
               and os.path.isfile(os.path.join(directory, name, "pkgIndex.tcl"))
               for name in names)


def _auto_path(tk):
    return [str(d) for d in tk.splitlist(tk.call("set", "::auto_path"))]


def _require(tk):
    """package require, falling back on the known directories only when
    Tcl finds no index for the package at all: a package that was found
    but failed to load (no GTK, GTK owned by another thread) fails as it
    is."""
    try:
        return str(tk.call("package", "require", PACKAGE))
    except tkinter.TclError:
        if tk.call("package", "versions", PACKAGE):
            raise
        path = _auto_path(tk)
        extra = [d for d in _known_directories()
                 if d not in path and _holds_package(d)]
        if not extra:
            raise
    tk.call("set", "::auto_path", tuple(path + extra))
    try:
        return str(tk.call("package", "require", PACKAGE))
    except tkinter.TclError:
        tk.call("set", "::auto_path", tuple(path))
        raise


def available(root=None):
    """Whether the lumovex package loads into root's interpreter.  It is
    loaded to find out (an index on auto_path is no promise: the library
    needs GTK, an X display and this thread's hold on GTK), but the theme
    in use does not change."""
    tk = _interpreter(root)
    try:
        _require(tk)
    except tkinter.TclError:
        return False
    return True


def use(root=None):
    """Loads the package into root's interpreter and makes lumovex the Ttk
    theme in use; returns the theme's name.  Raises tkinter.TclError with
    Tcl's message when the package cannot be loaded."""
    tk = _interpreter(root)
    _require(tk)
    # ttk::setTheme, as ttk.Style.theme_use does: it also records the
    # theme in ttk::currentTheme, which theme_use() reads back.
    tk.call("ttk::setTheme", THEME)
    return str(tk.call("ttk::style", "theme", "use"))


def _luminance(tk, colour):
    """Relative luminance (sRGB, 0 to 1) of a Tk colour."""
    total = 0.0
    channels = tk.splitlist(tk.call("winfo", "rgb", ".", colour))
    for value, weight in zip(channels, (0.2126, 0.7152, 0.0722)):
        c = int(value) / 65535.0
        c = c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
        total += weight * c
    return total


def is_dark(root=None):
    """Whether the GTK theme's window background is dark, whichever Ttk
    theme is in use.  Loads the package if needed (tkinter.TclError when it
    cannot be loaded)."""
    tk = _interpreter(root)
    _require(tk)
    command = "::ttk::theme::lumovex::isDark"
    if tk.splitlist(tk.call("info", "commands", command)):
        return bool(tk.getboolean(tk.call(command)))
    # The package configures its theme when it loads, so the lumovex
    # theme's background is GTK's even while another theme is in use.
    background = str(tk.call("ttk::style", "theme", "settings", THEME,
                             "ttk::style lookup . -background"))
    if not background:
        return False
    return _luminance(tk, background) < _DARK_LUMINANCE
