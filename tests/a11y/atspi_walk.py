#!/usr/bin/python3
"""Walks the running program's accessibility tree through AT-SPI, window by
window and page by page, driving it with keys alone (xdotool). Fails when a
control that takes the focus has no name or shares its name with another
control of the same window. Prints every such control with its role and name.
Checks too what a listener is told beyond names: the spin edits' values and
ranges and how a change of one is announced, the scheme combo box's choice as
it changes, the roles of swatches and windows, what a preview box shows and
the names of the Three States pictures.

Usage: atspi_walk.py PID   (DISPLAY and the session bus already set up)
"""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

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


# What the program announces, in the order the bus delivers it.
events = []


def record(e):
    try:
        events.append((e.type, e.source, e.any_data, e.detail1))
    except Exception:
        pass


KINDS = ("object:property-change:accessible-value", "object:property-change:accessible-name",
         "object:text-changed", "object:state-changed:focused")


def listening(on):
    """Only while a check reads them: events left unread back up on the bus and stall the program."""
    for kind in KINDS:
        if on:
            pyatspi.Registry.registerEventListener(record, kind)
        else:
            pyatspi.Registry.deregisterEventListener(record, kind)
    events.clear()


def pump_until(done, timeout=10.0):
    """Delivers the bus's events until done() holds; False if it never does."""
    ctx = GLib.MainContext.default()
    end = time.time() + timeout
    while time.time() < end:
        while ctx.iteration(False):
            pass
        if done():
            return True
        time.sleep(0.02)
    return False


def descendants(acc, out=None):
    """The shown ones only: a hidden page's controls are not met, nor asked to make their popups."""
    out = [] if out is None else out
    for i in range(acc.childCount):
        c = acc.getChildAtIndex(i)
        if c is not None and showing(c):
            out.append(c)
            if c.getRoleName() != "combo box":
                descendants(c, out)
    return out


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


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
# The range of each spin edit, by its name.
SPIN_RANGES = {"Height": (10, 999), "Width": (10, 999), "Button frame size": (0, 999)}


def check_values(label, controls):
    """A spin edit reads its number, range and step through the value interface."""
    for c in controls:
        if c.getRoleName() != "spin button":
            continue
        text = c.queryText().getText(0, -1)
        v = c.queryValue()
        got = (v.currentValue, v.minimumValue, v.maximumValue, v.minimumIncrement)
        low, high = SPIN_RANGES.get(c.name, (None, None))
        want = (float(text), low, high, 1.0)
        if got != want:
            failures.append(f"{label}: spin edit {c.name!r} showing {text!r} reads value, minimum, maximum, step "
                            f"{got}, not {want}")


def check_roles(label, win, controls):
    """Only a top-level window is a frame; a colour label says it is pressed like a button."""
    for c in descendants(win):
        if showing(c) and c.getRoleName() == "frame":
            failures.append(f"{label}: {c.name!r} has the role of a top-level window")
    for c in controls:
        if ", " in c.name and c.name.split(", ")[0].startswith("OnMouse") and c.getRoleName() != "label":
            actions = c.queryAction()
            names = [actions.getName(i) for i in range(actions.nActions)]
            if c.getRoleName() != "push button" or "Press" not in names:
                failures.append(f"{label}: colour label {c.name!r} is a {c.getRoleName()} with actions {names}")


def check_preview_box(label, controls, preview):
    """A preview box that takes the focus says what it shows: the preview's look and caption."""
    for c in controls:
        if c.name == "Preview area" and c.description != "Shows " + preview:
            failures.append(f"{label}: the preview box's description is {c.description!r}, not 'Shows {preview}'")


for n, (page, names) in enumerate(pages):
    if n:
        key("ctrl+Tab")
    label = f"main window, page '{page}'"
    controls = walk(label, main, names)
    check_values(label, controls)
    check_roles(label, main, controls)
    check_preview_box(label, controls, names[0])


def focused(acc):
    return acc.getState().contains(pyatspi.STATE_FOCUSED)


def check_spin_change(spin):
    """Up then Down: each change announced once, with the whole new number
    through the value interface; the field's text changes whole, never a digit of it."""
    spin.queryComponent().grabFocus()
    if not pump_until(lambda: focused(spin)):
        failures.append("the Height spin edit never took the focus")
        return
    start = int(spin.queryText().getText(0, -1))
    events.clear()
    for k, want in (("Up", start + 1), ("Down", start)):
        key(k)
        if not pump_until(lambda: spin.queryValue().currentValue == want and
                          spin.queryText().getText(0, -1) == str(want)):
            failures.append(f"spin edit after {k}: reads {spin.queryValue().currentValue} showing "
                            f"{spin.queryText().getText(0, -1)!r}, not {want}")
    # Every announcement of Down has come once the focus, moved by a later key, has.
    key("Tab")
    if not pump_until(lambda: any(t == "object:state-changed:focused" and s == spin and d == 0
                                  for t, s, _, d in events)):
        failures.append("the focus never left the Height spin edit")
    # What leaving the field announces is not Down's.
    left = next((i for i, (t, s, _, d) in enumerate(events)
                 if t == "object:state-changed:focused" and s == spin and d == 0), len(events))
    told = events[:left]
    values = [e for e in told if e[0] == "object:property-change:accessible-value" and e[1] == spin]
    inserted = [a for t, s, a, _ in told if t == "object:text-changed:insert" and s == spin]
    removed = [a for t, s, a, _ in told if t == "object:text-changed:delete" and s == spin]
    if len(values) != 2:
        failures.append(f"spin edit: {len(values)} value changes announced for Up then Down, not 2")
    if inserted != [str(start + 1), str(start)] or removed != [str(start), str(start + 1)]:
        failures.append(f"spin edit: text inserted {inserted}, removed {removed} for Up then Down from {start}")


# The radio page is shown, the focus on its first control: Enter reaches its
# default button, "Save as BMP", and the save dialog opens.
focus_main()
key("Return")
# The drive box shows the volume holding the folder the program started in
# (its own), which is "/" only where /tmp is no volume of its own.
def volume_of(path):
    path = os.path.realpath(path)
    while not os.path.ismount(path):
        path = os.path.dirname(path)
    return path


DRIVE = "Drive: " + volume_of("/proc/%d/cwd" % PID)
walk("save dialog", window("Save as...", timeout=30), ["Folders", "File name", "Format: BMP, three files", DRIVE, "Save", "Cancel"])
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
glass = walk("main window, glass page again", main)
spins = [c for c in glass if c.name == "Height"]
if spins:
    listening(True)
    check_spin_change(spins[0])
    listening(False)
else:
    failures.append("no Height spin edit on the glass page")


def selected_items(combo):
    """The items of a combo box's list in the selected state: where a screen reader finds its value."""
    items = []
    for i in range(combo.childCount):
        lst = combo.getChildAtIndex(i)
        for j in range(lst.childCount if lst is not None else 0):
            item = lst.getChildAtIndex(j)
            if item is not None and item.getState().contains(pyatspi.STATE_SELECTED):
                items.append(item.name)
    return items


def check_combo_choice(combo, after_it):
    """The scheme chosen by a key is what the combo box reads, shows selected in its list and announces."""
    before = combo.name
    if selected_items(combo) != [before]:
        failures.append(f"scheme combo box: its list shows {selected_items(combo)} selected, not {before!r}")
    # Qt's combo box takes no focus asked over the bus: Shift+Tab from the control after it.
    focus_main()
    after_it.queryComponent().grabFocus()
    pump_until(lambda: focused(after_it))
    key("shift+Tab")
    if not pump_until(lambda: focused(combo)):
        failures.append(f"the scheme combo box never took the focus: {combo.getState().getStates()}")
        return
    events.clear()
    key("Down")
    if not pump_until(lambda: combo.name != before):
        failures.append(f"scheme combo box: still reads {combo.name!r} after Down")
        return
    after = combo.name
    pump_until(lambda: any(t == "object:property-change:accessible-name" and s == combo for t, s, _, _ in events))
    if not any(t == "object:property-change:accessible-name" and s == combo for t, s, _, _ in events):
        failures.append(f"scheme combo box: the change from {before!r} to {after!r} was never announced")
    chosen = selected_items(combo)
    if chosen != [after]:
        failures.append(f"scheme combo box: its list shows {chosen} selected, not {after!r}")
    if not heard(combo).endswith(": " + after):
        failures.append(f"scheme combo box is heard as {heard(combo)!r}, without {after!r}")
    key("Up")
    pump_until(lambda: combo.name == before)


schemes = [c for c in glass if heard(c).startswith("Default / ")]
if schemes:
    listening(True)
    check_combo_choice(schemes[0], next(c for c in glass if c.name == "Show Manager"))
    listening(False)
else:
    failures.append("no scheme combo box on the glass page")
link = [c for c in glass if c.name == "Show Manager"]
if link:
    link[0].queryComponent().grabFocus()
    time.sleep(0.3)
    key("space")
    walk("presets manager", window("Presets..."), ["Add to presets", "OK"])
    key("Escape")
    window("Presets...", present=False)

focus_main()
key("alt+v", "t")
states = window("Three States")
walk("three states window", states)


def check_three_states(win):
    """A window of its own, its three pictures named by their states."""
    if win.getRoleName() not in ("frame", "window"):
        failures.append(f"three states window: the role {win.getRoleName()!r}, not a window's")
    pump_until(lambda: len([c for c in descendants(win) if showing(c) and c.getRoleName() == "image"]) == 3)
    pictures = [(c.getRoleName(), c.name) for c in descendants(win) if showing(c) and c.getRoleName() == "image"]
    if pictures != [("image", "Normal"), ("image", "Over"), ("image", "Down")]:
        failures.append(f"three states window: the pictures are {pictures}")


if states is not None:
    check_three_states(states)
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
