#!/usr/bin/env python3
"""Exports each look's strip at 1x and 2x, lays the three states out on a
page that uses the exported BTN.css, screenshots it with headless Chromium at
device scale factor 2 and 1 and compares every button's pixels with the rows
of BTN@2x.png or BTN.png they must show.

    image_set.py EXPORTER BROWSER WORKDIR

Standard library only; ImageMagick's convert decodes the PNGs.
"""

import os
import re
import signal
import subprocess
import sys

# (file base name, look, --scale, options): every look, each with a caption
# so that its 2x picture holds text drawn at twice the size, not an enlarged
# 1x one; and a strip with only its 2x picture, which a browser shrinks at
# scale 1 (so it is compared at 2 alone).
LOOKS = [
    ("windows", "Windows", "both", ["--caption", "Play"]),
    ("glass", "Glass", "both", ["--caption", "Play"]),
    ("xp", "XP", "both", ["--caption", "Stop"]),
    ("office", "Office", "both", ["--caption", "Next"]),
    ("checkbox", "CheckBox", "both", ["--caption", "Loop"]),
    ("radio", "RadioButton", "both", ["--caption", "Mute"]),
    ("glassonly2x", "Glass", "2", ["--caption", "Play"]),
]
STATES = ["normal", "hover", "pressed"]
# What :hover and :active do, as classes: a screenshot cannot hover or press.
STATE_CLASS = [None, "as-hover", "as-active"]
BACKGROUND = (1, 254, 3)  # a colour no look paints
GAP = 8  # CSS pixels around and between the buttons
BROWSER_TIMEOUT = 90


class Image:
    def __init__(self, path):
        ppm = subprocess.run(
            ["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True, timeout=60
        ).stdout
        # "P6 W H 255" then the RGB bytes; the header is whitespace separated.
        header = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", ppm)
        if not header:
            raise RuntimeError(f"{path}: not decoded as 8-bit RGB")
        self.width, self.height = int(header.group(1)), int(header.group(2))
        self.data = ppm[header.end():]
        if len(self.data) != self.width * self.height * 3:
            raise RuntimeError(f"{path}: {len(self.data)} bytes for {self.width}x{self.height}")

    def pixel(self, x, y):
        i = (y * self.width + x) * 3
        return tuple(self.data[i:i + 3])


def compare(shot, sx, sy, ref, rx, ry, width, height, scale_ref=1):
    """Differences between shot's box at (sx, sy) and ref's at (rx, ry); with
    scale_ref 2 the reference is enlarged by 2 with nearest neighbour.
    Returns (count, first difference or None)."""
    count, first = 0, None
    for y in range(height):
        for x in range(width):
            got = shot.pixel(sx + x, sy + y)
            want = ref.pixel(rx + x // scale_ref, ry + y // scale_ref)
            if got != want:
                count += 1
                if first is None:
                    first = (x, y, got, want)
    return count, first


def ring_not_background(shot, x0, y0, width, height, thickness):
    """Pixels of the band just outside a box that are not the page's colour:
    the button drew beyond its box (a wrong width or height in the CSS)."""
    bad = 0
    for y in range(y0 - thickness, y0 + height + thickness):
        for x in range(x0 - thickness, x0 + width + thickness):
            inside = x0 <= x < x0 + width and y0 <= y < y0 + height
            if not inside and shot.pixel(x, y) != BACKGROUND:
                bad += 1
    return bad


def state_rules(css, base):
    """BASE.css's own :hover and :active rules, selected by a class instead."""
    rules = []
    for pseudo, cls in (("hover", "as-hover"), ("active", "as-active")):
        m = re.search(r"\.%s:%s\s*\{[^}]*\}" % (re.escape(base), pseudo), css)
        if not m:
            raise RuntimeError(f"{base}.css has no .{base}:{pseudo} rule")
        rules.append(m.group(0).replace(f".{base}:{pseudo}", f".{base}.{cls}", 1))
    return "\n".join(rules)


def screenshot(browser, work, page, scale, width, height):
    out = os.path.join(work, f"shot{scale}.png")
    profile = os.path.join(work, f"profile{scale}")
    os.mkdir(profile)
    args = [
        browser, "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
        "--disable-background-networking", "--disable-component-update", "--disable-sync",
        f"--user-data-dir={profile}", "--hide-scrollbars", f"--force-device-scale-factor={scale}",
        f"--window-size={width},{height}", f"--screenshot={out}",
        # The picture is taken once every fetch has ended: a strip that
        # image-set() asks for after the page has loaded is still drawn.
        "--virtual-time-budget=10000", "file://" + page,
    ]
    # Its own process group, so that a hung browser goes with all its helpers.
    proc = subprocess.Popen(args, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, start_new_session=True)
    try:
        log, _ = proc.communicate(timeout=BROWSER_TIMEOUT)
    except subprocess.TimeoutExpired:
        os.killpg(proc.pid, signal.SIGKILL)
        proc.communicate()
        raise RuntimeError(f"the browser did not finish in {BROWSER_TIMEOUT} s")
    if proc.returncode != 0 or not os.path.isfile(out):
        raise RuntimeError(f"the browser wrote no screenshot (status {proc.returncode}):\n{log.decode(errors='replace')}")
    return Image(out)


def main():
    exporter, browser, work = sys.argv[1:4]
    fails = 0

    def fail(text):
        nonlocal fails
        fails += 1
        print("FAIL:", text)

    looks = []
    for base, look, scales, options in LOOKS:
        cmd = [exporter, "--look", look, "--out", work, "--name", base, "--strip", "--format", "png",
               "--scale", scales] + options
        run = subprocess.run(cmd, capture_output=True, text=True, timeout=60)
        if run.returncode != 0:
            fail(f"{look}: the exporter stopped with {run.returncode}: {run.stderr.strip()}")
            continue
        one = Image(os.path.join(work, base + ".png")) if scales == "both" else None
        two = Image(os.path.join(work, base + "@2x.png"))
        with open(os.path.join(work, base + ".css"), encoding="utf-8") as f:
            css = f.read()
        w, h = two.width // 2, two.height // 6
        if two.height % 6 or two.width % 2 or (one and (one.width, one.height) != (w, 3 * h)):
            sizes = f"{one.width}x{one.height} and " if one else ""
            fail(f"{look}: strips of {sizes}{two.width}x{two.height}")
            continue
        label = look if one else f"{look} (--scale 2)"
        looks.append((base, label, w, h, one, two, css))

    if not looks:
        return 1

    # The check must be able to tell a real 2x picture from an enlarged 1x one.
    for base, look, w, h, one, two, _ in looks:
        if one is None:
            continue
        for state, name in enumerate(STATES):
            same, _ = compare(two, 0, 2 * h * state, one, 0, h * state, 2 * w, 2 * h, scale_ref=2)
            if same == 0:
                fail(f"{look} {name}: the 2x picture is the 1x one enlarged; the browser check could not tell them apart")

    # Rows of buttons, the three states side by side, at whole CSS pixels.
    boxes, style, body = [], [], []
    y = GAP
    for base, look, w, h, one, two, css in looks:
        style.append(state_rules(css, base))
        for state in range(3):
            x = GAP + state * (w + GAP)
            cls = base if STATE_CLASS[state] is None else f"{base} {STATE_CLASS[state]}"
            body.append(f'<div class="{cls}" style="left:{x}px;top:{y}px"></div>')
            boxes.append((look, state, x, y, w, h, one, two))
        y += h + GAP
    page_w = GAP + 3 * max(w + GAP for _, _, w, *_ in looks)
    page_h = y
    links = "".join(f'<link rel="stylesheet" href="{base}.css">' for base, *_ in looks)
    # Every strip also as a hidden picture: the page's load, and so the
    # screenshot, waits for them all, and the backgrounds find them fetched.
    strips = sorted(n for n in os.listdir(work) if n.endswith(".png"))
    body.extend(f'<img src="{n}" alt="" style="display:none">' for n in strips)
    bg = "rgb(%d,%d,%d)" % BACKGROUND
    page = os.path.join(work, "page.html")
    with open(page, "w", encoding="utf-8") as f:
        f.write(
            f'<!DOCTYPE html>\n<html><head><meta charset="utf-8">{links}\n<style>\n'
            f"html, body {{ margin: 0; padding: 0; background: {bg}; }}\n"
            f"div {{ position: absolute; }}\n" + "\n".join(style) + "\n</style></head><body>\n"
            + "\n".join(body) + "\n</body></html>\n"
        )

    for scale in (2, 1):
        shot = screenshot(browser, work, page, scale, page_w, page_h)
        if (shot.width, shot.height) != (scale * page_w, scale * page_h):
            fail(f"scale {scale}: a screenshot of {shot.width}x{shot.height}, not {scale * page_w}x{scale * page_h}")
            continue
        for look, state, x, y, w, h, one, two in boxes:
            ref = two if scale == 2 else one
            sw, sh = scale * w, scale * h
            where = f"{look} {STATES[state]} at scale {scale}"
            if ref is None:
                count = None  # a shrunk 2x picture: only its box is checked
            else:
                count, first = compare(shot, scale * x, scale * y, ref, 0, state * sh, sw, sh)
            if count:
                fx, fy, got, want = first
                fail(f"{where}: {count} of {sw * sh} pixels differ, first at ({fx},{fy}): {got} not {want}")
            elif count == 0:
                print(f"PASS: {where}: {sw}x{sh} pixels as the strip's rows {state * sh}-{(state + 1) * sh - 1}")
            outside = ring_not_background(shot, scale * x, scale * y, sw, sh, scale)
            if outside:
                fail(f"{where}: {outside} pixels drawn outside the {w}x{h} box")

    print(f"{fails} failure(s)" if fails else "all buttons as exported")
    return 1 if fails else 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except (RuntimeError, subprocess.SubprocessError, OSError) as e:
        print("FAIL:", e)
        sys.exit(1)
