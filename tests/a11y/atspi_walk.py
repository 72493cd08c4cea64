#!/usr/bin/python3
"""Walks the running program's accessibility tree through AT-SPI, window by
window and page by page, driving it with keys alone (xdotool). Fails when a
control that takes the focus has no name or shares its name with another
control of the same window. Prints every such control with its role and name.

Usage: atspi_walk.py PID   (DISPLAY and the session bus already set up)
"""
import os
import subprocess
import sys
import time

import pyatspi

PID = int(sys.argv[1])
TITLE = "Vantro Tool :: Vantro Button Maker :: Created by Korvel"
failures = []


# The items of a list, tree or table are its choices, not stops of their own:
# named by their text, they may repeat a name elsewhere in the window.
# A page tab likewise is a choice of its tab list, which is the stop.
ITEM_ROLES = {"list item", "table cell", "tree item", "table row header", "table column header", "page tab"}


def heard(acc):
    """The name a screen reader speaks. A combo box's own name is its current
    choice; its label comes through the labelled-by relation (a buddy label or
    the group box around it), and without one a listener cannot tell what it chooses."""
    if acc.getRoleName() != "combo box":
        return acc.name
    labels = []
    for r in acc.getRelationSet():
        if r.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            for i in range(r.getNTargets()):
                t = r.getTarget(i)
                if t is not None and t.name.strip(" :"):
                    labels.append(t.name.strip(" :"))
    return f"{' / '.join(labels)}: {acc.name}" if labels else ""


def key(*keys):
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)
    time.sleep(0.4)


def focus_main():
    """Gives the main window the keyboard focus, as a window manager would on a click of its frame."""
    w = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{TITLE}$"],
                       capture_output=True, text=True).stdout.split()
    if w:
        subprocess.run(["xdotool", "windowfocus", "--sync", w[0]])
        time.sleep(0.3)


def app():
    for _ in range(300):
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            a = desktop.getChildAtIndex(i)
            try:
                if a is not None and a.get_process_id() == PID:
                    return a
            except Exception:
                pass
        time.sleep(0.1)
    sys.exit("FAIL: the program never showed on the accessibility bus")


def window(name, present=True, timeout=10.0):
    """The program's top-level window of that name once it shows (or None once it is gone)."""
    end = time.time() + timeout
    while time.time() < end:
        a = app()
        found = None
        for i in range(a.childCount):
            w = a.getChildAtIndex(i)
            if w is not None and w.name == name and w.getState().contains(pyatspi.STATE_SHOWING):
                found = w
        if (found is not None) == present:
            return found
        time.sleep(0.2)
    failures.append(f"window '{name}' {'never showed' if present else 'did not close'}")
    return None


def focusable(acc, out):
    try:
        state = acc.getState()
    except Exception:
        return
    if not state.contains(pyatspi.STATE_SHOWING):
        return
    if state.contains(pyatspi.STATE_FOCUSABLE):
        out.append(acc)
    for i in range(acc.childCount):
        child = acc.getChildAtIndex(i)
        if child is not None:
            focusable(child, out)


def walk(label, win, must_have=()):
    """Checks one window (or the shown page of one) and prints its controls."""
    if win is None:
        return []
    # A page turned or a window opened by keys shows its controls once the
    # program has handled those keys: the walk waits for the names it expects.
    end = time.time() + 20
    while True:
        controls = []
        focusable(win, controls)
        present = {heard(c) for c in controls}
        if all(n in present for n in must_have) or time.time() > end:
            break
        time.sleep(0.1)
    print(f"== {label}")
    names = {}
    every = set()
    for c in controls:
        role = c.getRoleName()
        name = heard(c)
        every.add(name)
        if role not in ITEM_ROLES:
            print(f"   {role:<14} {name!r}")
        if not name.strip():
            failures.append(f"{label}: an unnamed {role} {c.name!r}")
        if role not in ITEM_ROLES:
            names.setdefault(name, []).append(role)
    for name, roles in names.items():
        if name.strip() and len(roles) > 1:
            failures.append(f"{label}: {len(roles)} controls named {name!r} ({', '.join(roles)})")
    for name in must_have:
        if name not in every:
            failures.append(f"{label}: no control named {name!r}")
    if not controls:
        failures.append(f"{label}: no focusable control found")
    return controls


main = window(TITLE, timeout=30)
if main is None:
    sys.exit("FAIL: no main window")
focus_main()
pages = [
    ("Gradient Button", ["Gradient button preview: Button", "Save as BMP", "Height", "Width", "Begin color",
                         "Text Style: Inset"]),
    ("XP Button", ["XP button preview: Button", "Set glyph", "Remove glyph"]),
    ("Glass Button", ["Glass button preview: Button", "OnMouseMove, Face", "Show Manager"]),
    ("Office Button", ["Office button preview: Button"]),
    ("CheckBox", ["Check box preview: CheckBox", "Set back color"]),
    ("RadioButton", ["Radio button preview: RadioButton"]),
]
for n, (page, names) in enumerate(pages):
    if n:
        key("ctrl+Tab")
    walk(f"main window, page '{page}'", main, names)

# The radio page is shown, the focus on its first control: Enter reaches its
# default button, "Save as BMP", and the save dialog opens.
key("Return")
# The drive box shows the volume holding the folder the program started in
# (its own), which is "/" only where /tmp is no volume of its own.
def volume_of(path):
    path = os.path.realpath(path)
    while not os.path.ismount(path):
        path = os.path.dirname(path)
    return path


DRIVE = "Drive: " + volume_of("/proc/%d/cwd" % PID)
walk("save dialog", window("Save as..."), ["Folders", "File name", "Format: BMP, three files", DRIVE, "Save", "Cancel"])
key("Escape")
window("Save as...", present=False)

focus_main()
key("F1")
walk("about window", window(" About - Vantro Button Maker"), ["OK"])
key("Escape")
window(" About - Vantro Button Maker", present=False)

# The glass page, then the "Show Manager" link by its name, clicked with Space.
focus_main()
key("ctrl+Tab", "ctrl+Tab", "ctrl+Tab")
link = [c for c in walk("main window, glass page again", main) if c.name == "Show Manager"]
if link:
    link[0].queryComponent().grabFocus()
    time.sleep(0.3)
    key("space")
    walk("presets manager", window("Presets..."), ["Add to presets", "OK"])
    key("Escape")
    window("Presets...", present=False)

focus_main()
key("alt+v", "t")
walk("three states window", window("Three States"))
focus_main()
key("alt+v", "t")
window("Three States", present=False)

def shown_besides_main():
    a = app()
    return [w for w in (a.getChildAtIndex(i) for i in range(a.childCount))
            if w is not None and w.name != TITLE and w.getState().contains(pyatspi.STATE_SHOWING)]


focus_main()
key("ctrl+q")
# The question shows once the program has handled the keys.
end = time.time() + 20
boxes = shown_besides_main()
while not boxes and time.time() < end:
    time.sleep(0.1)
    boxes = shown_besides_main()
if boxes:
    walk("exit confirmation", boxes[-1], ["Yes", "No"])
else:
    failures.append("Ctrl+Q showed no confirmation")
key("Return")

for f in failures:
    print("FAIL:", f)
print(f"atspi walk: {len(failures)} failure(s)")
sys.exit(1 if failures else 0)
