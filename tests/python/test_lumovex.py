"""The lumovex Python module, each case in its own python3 process under the
test's Xvfb (GTK reads its theme once per process).

    LUMOVEX_BUILD=build LUMOVEX_SOURCE=. LUMOVEX_FIXTURES=tests/fixtures \
        tests/with-xvfb python3 -m unittest discover -s tests/python -v
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import textwrap
import unittest

BUILD = os.path.abspath(os.environ["LUMOVEX_BUILD"])
SOURCE = os.path.abspath(os.environ["LUMOVEX_SOURCE"])
FIXTURES = os.path.abspath(os.environ["LUMOVEX_FIXTURES"])
PYTHON = sys.executable
PACKAGE_DIR = os.path.join(BUILD, "lumovex" + open(os.path.join(SOURCE, "VERSION")).readline().strip())

# Run at the start of every child: hide every copy of the Tcl package that
# Tcl's defaults would find (an installed tk-lumovex, a cmake --install into
# /usr/local), so that a child finds only what its case gives it.
PRELUDE = textwrap.dedent("""\
    import json, os, sys, tkinter as tk
    def _hide_installed(root):
        tk_ = root.tk
        keep = [d for d in map(str, tk_.splitlist(tk_.call("set", "::auto_path")))
                if d in os.environ.get("TCLLIBPATH", "").split()
                or not any(n.startswith("lumovex") and
                           os.path.isfile(os.path.join(d, n, "pkgIndex.tcl"))
                           for n in (os.listdir(d) if os.path.isdir(d) else []))]
        tk_.call("set", "::auto_path", tuple(keep))
        tk_.call("package", "forget", "ttk::theme::lumovex")
    def report(**facts):
        print(json.dumps(facts))
    """)


def run_child(body, pythonpath, gtkrc="lumovex-test.gtkrc", tcllibpath=None, python=PYTHON):
    """Runs PRELUDE + body in a fresh python3; returns the JSON object it
    printed last, or fails with what the child wrote."""
    env = dict(os.environ)
    env["PYTHONPATH"] = pythonpath
    env["GTK2_RC_FILES"] = os.path.join(FIXTURES, gtkrc)
    env["PYTHONDONTWRITEBYTECODE"] = "1"
    env.pop("TCLLIBPATH", None)
    if tcllibpath is not None:
        env["TCLLIBPATH"] = tcllibpath
    with tempfile.TemporaryDirectory() as home:
        env["HOME"] = home
        done = subprocess.run([python, "-c", PRELUDE + textwrap.dedent(body)],
                              env=env, cwd=home, capture_output=True, text=True, timeout=120)
    if done.returncode != 0 or not done.stdout.strip():
        raise AssertionError("child failed (%d):\n%s%s" % (done.returncode, done.stdout, done.stderr))
    return json.loads(done.stdout.strip().splitlines()[-1])


def module_copy(directory, checkout):
    """Copies the module into directory, alone or (checkout=True) inside
    the layout of a source tree whose build/ is this build; returns the
    directory to put on PYTHONPATH."""
    if checkout:
        os.makedirs(os.path.join(directory, "library"))
        shutil.copy(os.path.join(SOURCE, "library", "lumovex.tcl"), os.path.join(directory, "library"))
        os.symlink(BUILD, os.path.join(directory, "build"))
        directory = os.path.join(directory, "python")
    shutil.copytree(os.path.join(SOURCE, "python", "lumovex"), os.path.join(directory, "lumovex"))
    return directory


class Finding(unittest.TestCase):
    """Where use() and available() find the Tcl package, and what they leave
    behind when there is none."""

    LOAD = """
        root = tk.Tk()
        _hide_installed(root)
        import lumovex
        path = lambda: list(map(str, root.tk.splitlist(root.tk.call("set", "::auto_path"))))
        before = path()
        ok = lumovex.available(root)
        try:
            theme = lumovex.use(root)
            library = root.tk.eval("set ::lumovex::library")
        except tk.TclError as error:
            theme, library = None, str(error)
        report(available=ok, theme=theme, library=os.path.realpath(library) if theme else library,
               used=str(root.tk.call("ttk::style", "theme", "use")),
               same_path=path() == before)
    """

    def test_where_the_package_is_found(self):
        found = {"available": True, "theme": "lumovex", "library": os.path.realpath(PACKAGE_DIR),
                 "used": "lumovex"}
        missing = {"available": False, "theme": None,
                   "library": "can't find package ttk::theme::lumovex", "used": "default",
                   "same_path": True}
        cases = [
            # name, module inside a source tree's layout, TCLLIBPATH, expected
            ("TCLLIBPATH names the build", False, BUILD, dict(found, same_path=True)),
            ("the source tree's build/", True, None, dict(found, same_path=False)),
            ("nowhere", False, None, missing),
            ("TCLLIBPATH names another directory", False, FIXTURES, missing),
        ]
        for name, checkout, tcllibpath, expected in cases:
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                got = run_child(self.LOAD, module_copy(tmp, checkout), tcllibpath=tcllibpath)
                self.assertEqual(got, expected)

    def test_a_package_that_fails_to_load_is_not_looked_for_elsewhere(self):
        # An index that Tcl finds but whose library does not load: the
        # error is the library's own, the theme and auto_path stay as they
        # were, and the source tree's newer build is not loaded instead.
        with tempfile.TemporaryDirectory() as tmp:
            broken = os.path.join(tmp, "tcl", "lumovex0.1")
            os.makedirs(broken)
            with open(os.path.join(broken, "pkgIndex.tcl"), "w") as index:
                index.write("package ifneeded ttk::theme::lumovex 0.1 "
                            "{error {lumovex: broken on purpose}}\n")
            got = run_child(self.LOAD, module_copy(os.path.join(tmp, "tree"), True),
                            tcllibpath=os.path.join(tmp, "tcl"))
        self.assertEqual(got, {"available": False, "theme": None,
                               "library": "lumovex: broken on purpose", "used": "default",
                               "same_path": True})


class Using(unittest.TestCase):

    def test_use_sets_the_theme_as_tkinter_and_tk_see_it(self):
        got = run_child("""
            from tkinter import ttk
            import lumovex
            root = tk.Tk()
            first = lumovex.use()              # tkinter's default root
            ttk.Style(root).theme_use("clam")
            second = lumovex.use(root)         # again, once loaded
            report(first=first, second=second, theme_use=ttk.Style(root).theme_use(),
                   names=list(root.tk.splitlist(root.tk.call("ttk::style", "theme", "names"))),
                   constant=lumovex.THEME, version=lumovex.__version__,
                   package=str(root.tk.call("package", "present", "ttk::theme::lumovex")),
                   foreground=str(ttk.Style(root).lookup("TButton", "foreground")))
        """, os.path.join(SOURCE, "python"), tcllibpath=BUILD)
        version = os.path.basename(PACKAGE_DIR)[len("lumovex"):]
        self.assertEqual((got["first"], got["second"], got["theme_use"], got["constant"]),
                         ("lumovex",) * 4)
        self.assertIn("lumovex", got["names"])
        self.assertEqual((got["version"], got["package"]), (version, version))
        # the fixture theme's text colour: GTK's look, not Tk's default
        self.assertEqual(got["foreground"], "#102030")

    def test_plain_tkinter_loads_the_theme_by_name(self):
        # Without the module: theme_use calls ttk::setTheme, which requires
        # ttk::theme::lumovex for a theme Ttk does not have yet.
        got = run_child("""
            from tkinter import ttk
            root = tk.Tk()
            before = "lumovex" in ttk.Style(root).theme_names()
            ttk.Style(root).theme_use("lumovex")
            report(before=before, theme=str(root.tk.call("ttk::style", "theme", "use")),
                   loaded=str(root.tk.call("package", "present", "ttk::theme::lumovex")))
        """, "", tcllibpath=BUILD)
        self.assertEqual(got, {"before": False, "theme": "lumovex",
                               "loaded": os.path.basename(PACKAGE_DIR)[len("lumovex"):]})

    def test_without_a_root_window_nothing_is_made(self):
        got = run_child("""
            import tkinter
            import lumovex
            errors = []
            for call in (lumovex.use, lumovex.available, lumovex.is_dark):
                try:
                    call()
                except RuntimeError as error:
                    errors.append(str(error))
            report(errors=errors, root=tkinter._default_root is None)
        """, os.path.join(SOURCE, "python"), tcllibpath=BUILD)
        self.assertEqual(len(got["errors"]), 3)
        self.assertIn("tkinter.Tk()", got["errors"][0])
        self.assertTrue(got["root"])


    def test_a_second_thread_is_told_gtk_is_taken(self):
        # GTK belongs to the thread that loaded the package first: a root
        # window made in another thread gets the package's refusal, not a
        # second GTK, and keeps the theme it had.
        got = run_child("""
            import threading
            import lumovex
            root = tk.Tk()
            first = lumovex.use(root)
            seen = {}
            def other():
                second = tk.Tk()
                seen["available"] = lumovex.available(second)
                try:
                    lumovex.use(second)
                except tk.TclError as error:
                    seen["error"] = str(error)
                seen["theme"] = str(second.tk.call("ttk::style", "theme", "use"))
                second.destroy()
            thread = threading.Thread(target=other)
            thread.start()
            thread.join()
            report(first=first, still=str(root.tk.call("ttk::style", "theme", "use")), **seen)
        """, os.path.join(SOURCE, "python"), tcllibpath=BUILD)
        self.assertEqual(got, {"first": "lumovex", "still": "lumovex", "available": False,
                               "error": "lumovex: GTK is in use by another thread",
                               "theme": "default"})


class Darkness(unittest.TestCase):
    """is_dark() under light and dark GTK themes, through the library's
    isDark command when the package has one and from the theme's background
    otherwise; the Ttk theme in use does not matter."""

    ASK = """
        import lumovex
        root = tk.Tk()
        command = "::ttk::theme::lumovex::isDark"
        root.tk.call("package", "require", "ttk::theme::lumovex")
        if MODE == "computed":
            root.tk.call("rename", command, "") if root.tk.call("info", "commands", command) else None
        elif MODE == "command":
            # a command that answers the opposite of the background
            root.tk.eval("proc %s {} {return %s}" % (command, OPPOSITE))
        before = lumovex.is_dark(root)
        lumovex.use(root)
        report(before=before, after=lumovex.is_dark(root))
    """

    def test_light_and_dark_themes(self):
        cases = [
            # gtkrc, dark
            ("adwaita.gtkrc", False),
            ("library-adwaita-dark.gtkrc", True),
            ("lumovex-test.gtkrc", False),
        ]
        for gtkrc, dark in cases:
            for mode in ("whatever the package has", "computed", "command"):
                with self.subTest(gtkrc=gtkrc, mode=mode):
                    body = "MODE = %r\nOPPOSITE = %d\n" % (mode, 0 if dark else 1) + textwrap.dedent(self.ASK)
                    got = run_child(body, os.path.join(SOURCE, "python"), gtkrc, tcllibpath=BUILD)
                    expected = (not dark) if mode == "command" else dark
                    self.assertEqual(got, {"before": expected, "after": expected})


class Installing(unittest.TestCase):

    def test_pip_install_into_a_venv(self):
        # Offline: the venv sees Debian's setuptools and tkinter, and pip
        # builds without fetching a build environment.  The tree is copied
        # first, since setuptools builds in place.
        with tempfile.TemporaryDirectory() as tmp:
            shutil.copytree(os.path.join(SOURCE, "python"), os.path.join(tmp, "src"),
                            ignore=shutil.ignore_patterns("build", "*.egg-info", "__pycache__"))
            venv = os.path.join(tmp, "venv")
            subprocess.run([PYTHON, "-m", "venv", "--system-site-packages", venv], check=True)
            python = os.path.join(venv, "bin", "python")
            pip = subprocess.run([python, "-m", "pip", "install", "--no-index", "--no-build-isolation",
                                  "--disable-pip-version-check", "-q", os.path.join(tmp, "src")],
                                 capture_output=True, text=True,
                                 env=dict(os.environ, PIP_NO_CACHE_DIR="1"))
            self.assertEqual(pip.returncode, 0, pip.stdout + pip.stderr)
            got = run_child("""
                import importlib.metadata, lumovex
                root = tk.Tk()
                report(theme=lumovex.use(root), module=os.path.dirname(lumovex.__file__),
                       version=importlib.metadata.version("lumovex"))
            """, "", tcllibpath=BUILD, python=python)
            self.assertEqual(got["theme"], "lumovex")
            self.assertTrue(got["module"].startswith(venv), got["module"])
            self.assertEqual(got["version"], os.path.basename(PACKAGE_DIR)[len("lumovex"):])


if __name__ == "__main__":
    unittest.main()
