"""Reusable silhouettes: hills, buildings, domes, spires, bridges, trees, boats."""

import math

from svgkit import num, shade, mix


def ridge(s, points, base, fill, op=None):
    """Smooth closed shape through points (left to right), filled down to base."""
    d = f"M{num(points[0][0])} {num(base)}L{num(points[0][0])} {num(points[0][1])}"
    for i in range(1, len(points) - 1):
        x0, y0 = points[i]
        x1, y1 = points[i + 1]
        d += f"Q{num(x0)} {num(y0)} {num((x0 + x1) / 2)} {num((y0 + y1) / 2)}"
    d += f"L{num(points[-1][0])} {num(points[-1][1])}L{num(points[-1][0])} {num(base)}Z"
    s.path(d, fill, op)


def hills(s, base, top, amp, n, colour, seed_shift=0.0, x0=-40, x1=1120):
    pts = []
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        y = top + amp * math.sin(i * 1.7 + seed_shift) * 0.5 + amp * 0.5 * math.sin(i * 0.9 + 2 * seed_shift)
        pts.append((x, y))
    ridge(s, pts, base, colour)


def windows(s, x, y, w, h, cols, rows, day_colour, ww=None, wh=None):
    """A grid of windows inside the box; some glow after dark."""
    if s.thumb and cols * rows > 24:
        cols, rows = max(1, cols // 2), max(1, rows // 2)
    gx = w / cols
    gy = h / rows
    ww = ww or gx * 0.5
    wh = wh or gy * 0.55
    for c in range(cols):
        for r in range(rows):
            s.batch_rect(x + c * gx + (gx - ww) / 2, y + r * gy + (gy - wh) / 2, ww, wh, s.window(day_colour))


def block(s, x, top, w, base, colour, win=None, roof=None):
    """Building from top to base; win = (cols, rows, colour); roof = 'gable' | 'flat' | None."""
    s.rect(x, top, w, base - top, colour)
    if roof == "gable":
        s.poly([(x - 4, top), (x + w / 2, top - w * 0.45), (x + w + 4, top)], shade(colour, 0.85))
    if win:
        cols, rows, wc = win
        windows(s, x + w * 0.08, top + 12, w * 0.84, base - top - 24, cols, rows, wc)


def skyline(s, x0, x1, base, hmin, hmax, wmin, wmax, colour, win_colour=None, step=0):
    x = x0
    while x < x1:
        w = s.rng.uniform(wmin, wmax)
        h = s.rng.uniform(hmin, hmax)
        c = shade(colour, s.rng.uniform(0.9, 1.08))
        win = None
        if win_colour:
            win = (max(1, int(w / 22)), max(1, int(h / 34)), win_colour)
        block(s, x, base - h, w, base, c, win)
        x += w + step


def dome(s, cx, base, rx, ry, colour):
    s.path(f"M{num(cx - rx)} {num(base)}A{num(rx)} {num(ry)} 0 0 1 {num(cx + rx)} {num(base)}Z", colour)


def onion(s, cx, base, w, h, colour, tip=None):
    """Onion dome: bulb wider than its neck, pointed top."""
    hw = w / 2
    d = (f"M{num(cx - hw * 0.55)} {num(base)}"
         f"C{num(cx - hw * 1.25)} {num(base - h * 0.35)} {num(cx - hw * 0.9)} {num(base - h * 0.7)} "
         f"{num(cx)} {num(base - h)}"
         f"C{num(cx + hw * 0.9)} {num(base - h * 0.7)} {num(cx + hw * 1.25)} {num(base - h * 0.35)} "
         f"{num(cx + hw * 0.55)} {num(base)}Z")
    s.path(d, colour)
    if tip:
        s.rect(cx - 2, base - h - h * 0.35, 4, h * 0.35, tip)
        s.rect(cx - h * 0.1, base - h - h * 0.25, h * 0.2, 4, tip)


def spire(s, cx, base, w, h, colour):
    s.poly([(cx - w / 2, base), (cx, base - h), (cx + w / 2, base)], colour)


def minaret(s, cx, base, w, h, colour):
    s.rect(cx - w / 2, base - h, w, h, colour)
    s.rect(cx - w * 0.8, base - h * 0.72, w * 1.6, 8, colour)
    s.rect(cx - w * 0.7, base - h * 0.45, w * 1.4, 7, colour)
    spire(s, cx, base - h + 1, w * 1.15, h * 0.22, colour)


def arch_bridge(s, x0, x1, deck, bottom, n, colour, thickness=26):
    """Stone bridge: deck with n round arches cut out underneath."""
    span = (x1 - x0) / n
    pier = span * 0.16
    r = (span - pier) / 2
    d = f"M{num(x0)} {num(deck)}H{num(x1)}V{num(bottom)}"
    for i in range(n - 1, -1, -1):
        ax = x0 + i * span + pier / 2
        top = deck + thickness
        spring = min(bottom, top + r)
        d += (f"H{num(ax + 2 * r)}V{num(spring)}A{num(r)} {num(spring - top)} 0 0 0 {num(ax)} {num(spring)}"
              f"V{num(bottom)}")
    d += f"H{num(x0)}Z"
    s.path(d, colour)


def suspension_bridge(s, x0, x1, deck, towers, tower_top, colour, sag=0.8):
    s.rect(x0, deck, x1 - x0, 14, colour)
    for tx in towers:
        s.rect(tx - 12, tower_top, 24, deck - tower_top + 60, colour)
        s.rect(tx - 16, tower_top + (deck - tower_top) * 0.35, 32, 8, colour)
    anchors = [x0] + towers + [x1]
    for a, b in zip(anchors, anchors[1:]):
        ya = deck if a == x0 else tower_top
        yb = deck if b == x1 else tower_top
        mx = (a + b) / 2
        my = deck - 8 if (a != x0 and b != x1) else (ya + yb) / 2 + 20
        if a != x0 and b != x1:
            my = tower_top + (deck - tower_top) * sag
        s.path(f"M{num(a)} {num(ya)}Q{num(mx)} {num(2 * my - (ya + yb) / 2)} {num(b)} {num(yb)}", None, None,
               colour, 5)
        if not s.thumb:
            k = int((b - a) / 40)
            for i in range(1, k):
                t = i / k
                x = a + (b - a) * t
                # point on the quadratic curve
                cy = 2 * my - (ya + yb) / 2
                y = (1 - t) ** 2 * ya + 2 * (1 - t) * t * cy + t * t * yb
                s.line(x, y, x, deck, colour, 1.6)


def palm(s, x, base, h, colour, lean=0.15):
    tx = x + h * lean
    ty = base - h
    s.path(f"M{num(x - 7)} {num(base)}Q{num(x + h * lean * 0.2)} {num(base - h * 0.5)} {num(tx - 3)} {num(ty)}"
           f"L{num(tx + 4)} {num(ty)}Q{num(x + h * lean * 0.2 + 10)} {num(base - h * 0.5)} {num(x + 7)} {num(base)}Z",
           colour)
    for ang in (-170, -140, -110, -70, -40, -10, 20, 160):
        a = math.radians(ang)
        L = h * 0.42
        ex = tx + math.cos(a) * L
        ey = ty + math.sin(a) * L * 0.6 + L * 0.35
        mx = tx + math.cos(a) * L * 0.5
        my = ty + math.sin(a) * L * 0.5 - L * 0.08
        s.path(f"M{num(tx)} {num(ty)}Q{num(mx)} {num(my - 14)} {num(ex)} {num(ey)}Q{num(mx)} {num(my + 8)} "
               f"{num(tx)} {num(ty)}Z", colour)


def umbrella_pine(s, x, base, h, trunk, crown):
    s.path(f"M{num(x - 5)} {num(base)}L{num(x - 3)} {num(base - h * 0.7)}L{num(x + 3)} {num(base - h * 0.7)}"
           f"L{num(x + 6)} {num(base)}Z", trunk)
    w = h * 0.55
    s.ellipse(x, base - h * 0.8, w, h * 0.14, crown)
    s.ellipse(x - w * 0.4, base - h * 0.86, w * 0.5, h * 0.12, crown)
    s.ellipse(x + w * 0.35, base - h * 0.88, w * 0.55, h * 0.12, crown)


def cypress(s, x, base, h, colour):
    w = h * 0.14
    s.path(f"M{num(x)} {num(base - h)}C{num(x + w * 1.2)} {num(base - h * 0.6)} {num(x + w)} {num(base)} "
           f"{num(x)} {num(base)}C{num(x - w)} {num(base)} {num(x - w * 1.2)} {num(base - h * 0.6)} "
           f"{num(x)} {num(base - h)}Z", colour)


def round_tree(s, x, base, h, trunk, crown, crown2=None):
    s.rect(x - 4, base - h * 0.45, 8, h * 0.45, trunk)
    r = h * 0.3
    s.circle(x, base - h * 0.62, r, crown)
    s.circle(x - r * 0.6, base - h * 0.5, r * 0.7, crown2 or crown)
    s.circle(x + r * 0.6, base - h * 0.52, r * 0.75, crown2 or crown)


def sailboat(s, x, y, size, hull, sail):
    s.path(f"M{num(x - size)} {num(y)}L{num(x + size)} {num(y)}L{num(x + size * 0.7)} {num(y + size * 0.3)}"
           f"L{num(x - size * 0.7)} {num(y + size * 0.3)}Z", hull)
    s.poly([(x, y - 4), (x, y - size * 1.9), (x + size * 0.85, y - 4)], sail)
    s.poly([(x - 4, y - 4), (x - 4, y - size * 1.4), (x - size * 0.6, y - 4)], sail, 0.9)


def motorboat(s, x, y, size, hull, cabin):
    s.path(f"M{num(x - size)} {num(y)}L{num(x + size * 1.1)} {num(y)}L{num(x + size * 0.8)} {num(y + size * 0.35)}"
           f"L{num(x - size * 0.9)} {num(y + size * 0.35)}Z", hull)
    s.rect(x - size * 0.4, y - size * 0.35, size * 0.8, size * 0.36, cabin, rx=4)


def ferris_wheel(s, cx, cy, r, colour, base, cabins=16, cabin_colour=None):
    s.path(f"M{num(cx)} {num(cy)}L{num(cx - r * 0.55)} {num(base)}M{num(cx)} {num(cy)}L{num(cx + r * 0.55)} {num(base)}",
           None, None, colour, 10)
    s.circle(cx, cy, r, None)
    s.path(f"M{num(cx - r)} {num(cy)}A{num(r)} {num(r)} 0 1 0 {num(cx + r)} {num(cy)}"
           f"A{num(r)} {num(r)} 0 1 0 {num(cx - r)} {num(cy)}Z", None, None, colour, 6)
    spokes = ""
    for i in range(cabins // 2):
        a = math.pi * 2 * i / cabins
        dx, dy = math.cos(a) * r, math.sin(a) * r
        spokes += f"M{num(cx - dx)} {num(cy - dy)}L{num(cx + dx)} {num(cy + dy)}"
    s.path(spokes, None, 0.8, colour, 2)
    for i in range(cabins):
        a = math.pi * 2 * i / cabins
        s.ellipse(cx + math.cos(a) * r, cy + math.sin(a) * r, r * 0.07, r * 0.06,
                  cabin_colour or colour)
    s.circle(cx, cy, r * 0.08, colour)


def crane(s, x, base, h, colour, jib=160, flip=False):
    k = -1 if flip else 1
    s.rect(x - 8, base - h, 16, h, colour)
    s.path(f"M{num(x - 40 * k)} {num(base - h)}L{num(x + jib * k)} {num(base - h)}", None, None, colour, 9)
    s.path(f"M{num(x)} {num(base - h - 40)}L{num(x + jib * 0.8 * k)} {num(base - h)}M{num(x)} {num(base - h - 40)}"
           f"L{num(x - 40 * k)} {num(base - h)}", None, None, colour, 3)
    s.rect(x - 4, base - h - 40, 8, 40, colour)
    s.line(x + jib * 0.7 * k, base - h, x + jib * 0.7 * k, base - h * 0.55, colour, 2)
    s.rect(x - 50 * k - (20 if k > 0 else 0), base - h - 4, 20, 18, colour)
