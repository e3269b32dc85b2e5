"""Loads the lumovex theme from tkinter, as a Python application would, and
reports what it sees: one line per fact, for tests/tcl/tkinter.test.

    python3 tkinter_theme.py BUILD_DIR HELPER_LIBRARY
"""
import sys
import tkinter as tk
from tkinter import ttk


def main():
    build, helper = sys.argv[1], sys.argv[2]
    root = tk.Tk()
    root.geometry("200x100+0+0")
    # The build tree goes first: an installed copy of the same version
    # further along auto_path must not be the one loaded, even when Tk's
    # start read its index already (forgotten, the indexes are read again).
    root.tk.call("package", "forget", "ttk::theme::lumovex", "lumovex")
    root.tk.call("set", "auto_path", (build,) + root.tk.splitlist(root.tk.call("set", "auto_path")))

    # The two lines a tkinter user writes.
    version = root.tk.call("package", "require", "ttk::theme::lumovex")
    style = ttk.Style()
    style.theme_use("lumovex")

    button = ttk.Button(root, text="Themed")
    button.place(x=10, y=10, width=120, height=40)
    for _ in range(3):
        root.update_idletasks()
        root.update()
        root.after(20)
    root.update()

    # Pixels of the button's top edge next to GTK's own button of that size.
    root.tk.call("load", helper, "Lumovextest")
    ours = root.tk.call("lumovextest::pixels", str(button), 0, 0, 120, 3)
    gtk = root.tk.call("lumovextest::gtk_picture", "button", 120, 40, "normal", "out")
    gtk_top = root.tk.splitlist(gtk)[:360]

    print("version", version)
    loaded = [root.tk.splitlist(entry)[0]
              for entry in root.tk.splitlist(root.tk.call("info", "loaded", ""))
              if root.tk.splitlist(entry)[1] == "Lumovex"]
    print("library", " ".join(str(root.tk.call("file", "normalize", f)) for f in loaded))
    print("theme", style.theme_use())
    print("foreground", style.lookup("TButton", "foreground"))
    print("font", root.tk.call("font", "configure", "TkDefaultFont", "-family"))
    print("edge", "same" if list(root.tk.splitlist(ours)) == list(gtk_top) else "different")
    # a flat strip would mean nothing GTK-like was painted
    print("shaded", "yes" if len(set(root.tk.splitlist(ours))) > 1 else "no")
    root.destroy()


if __name__ == "__main__":
    main()
