"""The smallest lumovex application in Python: a few themed widgets in the
user's GTK 2 look, and whether the desktop's theme is dark.

    python3 hello.py
"""
import tkinter as tk
from tkinter import ttk

import lumovex

root = tk.Tk()
lumovex.use(root)
shade = "dark" if lumovex.is_dark(root) else "light"
ttk.Label(root, text="tkinter in a %s GTK theme" % shade).pack(padx=10, pady=4, fill="x")
entry = ttk.Entry(root)
entry.insert(0, "Edit me")
entry.pack(padx=10, pady=4, fill="x")
ttk.Checkbutton(root, text="Check").pack(padx=10, pady=4, fill="x")
ttk.Button(root, text="Close", command=root.destroy).pack(padx=10, pady=4)
root.mainloop()
