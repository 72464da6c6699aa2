"""City scenes: Amsterdam to Bordeaux."""

import math

from registry import city
from scene import W, H, sky, clouds, cloud, birds, water, ground, reflect
from parts import (ridge, hills, windows, block, skyline, dome, onion, spire, minaret, arch_bridge,
                   suspension_bridge, palm, umbrella_pine, cypress, round_tree, sailboat, motorboat,
                   ferris_wheel, crane)
from svgkit import num, shade, mix


def canal_house(s, x, w, top, base, colour, gable, trim="#f3ead8"):
    c = s.lit(colour)
    t = s.lit(trim)
    s.rect(x, top, w, base - top, c)
    cx = x + w / 2
    if gable == "step":
        st = w / 6
        pts = [(x, top)]
        for i in range(3):
            pts += [(x + i * st, top - (i + 1) * st * 0.9), (x + (i + 1) * st, top - (i + 1) * st * 0.9)]
        pts += [(x + w - 3 * st, top - 3.4 * st)]
        for i in range(2, -1, -1):
            pts += [(x + w - i * st - st, top - (i + 1) * st * 0.9), (x + w - i * st, top - (i + 1) * st * 0.9)]
        pts = [(x, top)] + [(px, py) for px, py in pts[1:]] + [(x + w, top)]
        s.poly(pts, c)
    elif gable == "bell":
        s.path(f"M{num(x)} {num(top)}C{num(x + w * 0.15)} {num(top - w * 0.1)} {num(x + w * 0.2)} "
               f"{num(top - w * 0.6)} {num(cx)} {num(top - w * 0.75)}C{num(x + w * 0.8)} {num(top - w * 0.6)} "
               f"{num(x + w * 0.85)} {num(top - w * 0.1)} {num(x + w)} {num(top)}Z", c)
        s.path(f"M{num(x - 3)} {num(top)}C{num(x + w * 0.15)} {num(top - w * 0.1)} {num(x + w * 0.2)} "
               f"{num(top - w * 0.6)} {num(cx)} {num(top - w * 0.75)}C{num(x + w * 0.8)} {num(top - w * 0.6)} "
               f"{num(x + w * 0.85)} {num(top - w * 0.1)} {num(x + w + 3)} {num(top)}", None, None, t, 4)
    elif gable == "neck":
        s.poly([(x, top), (x + w * 0.25, top - w * 0.2), (x + w * 0.25, top - w * 0.65), (x + w * 0.75, top - w * 0.65),
                (x + w * 0.75, top - w * 0.2), (x + w, top)], c)
        s.rect(x + w * 0.22, top - w * 0.7, w * 0.56, 6, t)
    else:
        s.poly([(x - 4, top), (cx, top - w * 0.6), (x + w + 4, top)], shade(c, 0.8))
    s.rect(cx - 3, top - w * 0.5, 6, 12, t)  # hoist beam
    rows = max(3, int((base - top) / 70))
    gy = (base - top - 30) / rows
    for r in range(rows):
        for k in range(3):
            wx = x + w * (0.12 + 0.29 * k)
            wy = top + 18 + r * gy
            s.batch_rect(wx, wy, w * 0.2, gy * 0.62, s.window("#d9d2c0" if r == 0 else "#3a4a5c"))


@city("amsterdam", crop=(60, 560, 960))
def amsterdam(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 3, 420, 640)
    birds(s, 4, 300, 560)
    colours = ["#7a3b2e", "#3d4a5c", "#8a5a3c", "#2f3b33", "#a4462f", "#5a4636", "#1f2f45", "#9a6b4a",
               "#6b2f2a", "#44505a", "#b0703a"]
    gables = ["step", "bell", "neck", "step", "gable", "bell", "neck", "step", "bell", "gable", "neck"]
    x = -30
    i = 0
    while x < W + 20:
        w = s.rng.uniform(92, 118)
        top = s.rng.uniform(640, 780)
        canal_house(s, x, w, top, s.horizon, colours[i % len(colours)], gables[i % len(gables)])
        x += w
        i += 1
    # quay, trees and bicycles on it
    s.rect(0, s.horizon - 20, W, 30, s.lit("#5b5148"))
    for tx in (120, 470, 900):
        round_tree(s, tx, s.horizon - 10, 330, s.lit("#3c3026"), s.lit("#4f7a3a"), s.lit("#3f6a30"))
    water(s, s.horizon + 10)
    # canal bridge with lamps
    arch_bridge(s, 140, 940, 1300, 1470, 3, s.lit("#6b4a3a"), 34)
    s.rect(130, 1284, 820, 18, s.lit("#4a3328"))
    for lx in (180, 400, 680, 900):
        s.rect(lx - 3, 1230, 6, 56, s.lit("#2a2a2a"))
        s.circle(lx, 1226, 10, "#ffd983" if s.tod.is_dark else s.lit("#e8e0c8"))
    if not s.tod.is_dark:
        motorboat(s, 760, 1620, 90, s.lit("#2f4f6f"), s.lit("#e9e2d0"))
    reflect(s, s.lit("#3d3a44"), 0, W, 1480, 200, 0.22)


@city("hamburg", crop=(180, 560, 900))
def hamburg(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 3, 420, 700)
    skyline(s, -20, 560, 1240, 90, 220, 50, 110, s.lit("#6f6a72", 0.5))
    # St. Michaelis tower with its green copper top
    tc = s.lit("#7a4634")
    s.rect(150, 760, 70, 480, tc)
    s.rect(160, 690, 50, 70, s.lit("#4f8a74"))
    s.rect(168, 640, 34, 50, s.lit("#4f8a74"))
    spire(s, 185, 642, 40, 150, s.lit("#4f8a74"))
    windows(s, 160, 800, 50, 300, 1, 4, "#2a2020")
    # Elbphilharmonie: brick warehouse, glass top with its wave roof
    brick = s.lit("#8c4b34")
    s.rect(390, 1000, 450, 240, brick)
    windows(s, 400, 1010, 430, 220, 14, 6, "#3a241c", 10, 18)
    glass = s.lingrad(0, 720, 0, 1000, [(0, s.lit("#cfe3ee")), (1, s.lit("#7fa6c0"))])
    s.path("M390 1000L390 880Q430 830 480 860Q540 730 610 800Q690 690 760 800Q800 780 840 850L840 1000Z", glass)
    s.path("M390 880Q430 830 480 860Q540 730 610 800Q690 690 760 800Q800 780 840 850", None, None,
           s.lit("#f4f8fa"), 8)
    for k in range(6):
        y = 880 + k * 22
        s.rect(395, y, 440, 3, s.lit("#eaf2f6"), 0.7)
    for bx in (450, 560, 680, 780):
        s.path(f"M{bx - 26} 960Q{bx} 925 {bx + 26} 960Z", s.window("#5a7a90"))
    # harbour cranes
    cc = s.lit("#23384d")
    crane(s, 900, 1240, 520, cc, 150, flip=True)
    crane(s, 1020, 1240, 600, cc, 170, flip=True)
    s.rect(860, 1200, 220, 40, s.lit("#3d4855"))
    water(s, s.horizon)
    # container ship
    hull = s.lit("#2b2f3a")
    s.path("M560 1330L1000 1330L970 1380L590 1380Z", hull)
    cols = ["#c4452f", "#2f6f9f", "#e2a23a", "#3f8a5a", "#8a3f6f"]
    for i in range(10):
        for j in range(2):
            s.rect(600 + i * 36, 1290 - j * 28, 34, 26, s.lit(cols[(i * 3 + j) % 5]))
    s.rect(930, 1240, 50, 90, s.lit("#e8e4dc"))
    windows(s, 935, 1250, 40, 40, 3, 2, "#33404d")
    sailboat(s, 200, 1500, 60, s.lit("#f0ece4"), s.lit("#f7f4ee"))


def redeemer(s, x, y, k, c):
    """The statue with open arms on its pedestal; y is the top of the head."""
    s.circle(x, y + 7 * k, 7 * k, c)
    s.path(f"M{num(x - 50 * k)} {num(y + 18 * k)}L{num(x + 50 * k)} {num(y + 18 * k)}L{num(x + 50 * k)} {num(y + 27 * k)}"
           f"L{num(x + 12 * k)} {num(y + 30 * k)}L{num(x + 14 * k)} {num(y + 100 * k)}L{num(x - 14 * k)} {num(y + 100 * k)}"
           f"L{num(x - 12 * k)} {num(y + 30 * k)}L{num(x - 50 * k)} {num(y + 27 * k)}Z", c)
    s.rect(x - 18 * k, y + 100 * k, 36 * k, 22 * k, c)


@city("rio", crop=(0, 380, 1080))
def rio(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 2, 450, 700)
    far = s.lit("#5f8a82", 0.6)
    ridge(s, [(-40, 1100), (300, 980), (600, 1060), (800, 960), (1120, 1040)], 1260, far)
    green = s.lit("#3e6e4c", 0.15)
    ridge(s, [(-40, 1080), (60, 860), (170, 600), (240, 548), (310, 600), (430, 900), (580, 1150), (720, 1250)],
          1260, green)
    # the statue is floodlit after dark
    redeemer(s, 240, 425, 1.0, "#f4ecd0" if s.tod.is_dark else s.lit("#ece6d6"))
    # Sugarloaf and Urca with the cable car
    rock = s.lit("#4f6f58")
    s.path("M600 1250C650 1060 660 1010 720 1000C770 995 790 1060 810 1250Z", s.lit("#4a6a50"))
    s.path("M720 1250C760 900 790 660 880 650C960 645 1000 760 1050 1250Z", rock)
    s.path("M790 1000C810 820 830 700 880 675", None, 0.35, s.lit("#a8b8a0"), 10)
    s.line(720, 1000, 870, 655, s.lit("#2a2a2a"), 2)
    s.rect(786, 818, 18, 14, s.lit("#d8402a"), rx=3)
    water(s, s.horizon)
    for bx, by, k in ((420, 1330, 40), (560, 1420, 52), (300, 1560, 64)):
        sailboat(s, bx, by, k, s.lit("#f2efe6"), s.lit("#ffffff"))
    # Copacabana's sand with palms in the foreground
    sand = s.lit("#e9cf9c")
    ridge(s, [(-40, 1800), (300, 1760), (700, 1790), (1120, 1740)], H, sand)
    wave = s.lit("#ffffff")
    s.path("M-40 1770Q150 1745 300 1760T700 1790T1120 1745", None, 0.6, wave, 8)
    palm(s, 80, 1790, 430, s.lit("#2f5a36"), 0.12)
    palm(s, 990, 1770, 380, s.lit("#2f5a36"), -0.14)


@city("sochi", crop=(0, 500, 1080))
def sochi(s):
    s.horizon = 1200
    sky(s)
    clouds(s, 3, 420, 640)
    far = s.lit("#7d8fb0", 0.8)
    peaks = [(-40, 980), (90, 760), (200, 820), (330, 620), (450, 760), (560, 700), (700, 560), (830, 720),
             (940, 650), (1120, 860)]
    s.poly(peaks + [(1120, 1200), (-40, 1200)], far)
    snow = s.lit("#f4f6fb", 0.3)
    for (x0, y0), (x1, y1), (x2, y2) in zip(peaks, peaks[1:], peaks[2:]):
        if y1 < y0 and y1 < y2 and y1 < 780:
            s.poly([(x1, y1), (x1 - (x1 - x0) * 0.3, y1 + (y0 - y1) * 0.3), (x1 - 10, y1 + 40),
                    (x1 + 15, y1 + 30), (x1 + (x2 - x1) * 0.3, y1 + (y2 - y1) * 0.3)], snow)
    hills(s, 1220, 1010, 80, 8, s.lit("#4f7a52", 0.3), 0.5)
    hills(s, 1220, 1110, 50, 10, s.lit("#3d6a45", 0.1), 2.0)
    skyline(s, 40, 1040, 1200, 40, 110, 40, 80, s.lit("#ece8de"), "#6a7a8a", step=14)
    # the sea terminal with its spire
    st = s.lit("#f3efe4")
    s.rect(420, 1080, 240, 120, st)
    s.rect(505, 960, 70, 120, st)
    spire(s, 540, 962, 36, 170, s.lit("#c9a55a"))
    windows(s, 430, 1095, 220, 90, 8, 2, "#5a6e80")
    water(s, s.horizon)
    motorboat(s, 700, 1320, 70, s.lit("#f4f4f0"), s.lit("#2f5f8f"))
    sailboat(s, 300, 1420, 50, s.lit("#f0ece4"), s.lit("#ffffff"))
    # the shore with palms on the left
    land = s.lit("#5f7f4a")
    ridge(s, [(-40, 1330), (180, 1350), (330, 1480), (420, 1900), (430, 2400)], H, land)
    s.path("M-40 1340Q180 1352 330 1482", None, 0.8, s.lit("#e8dcc0"), 12)
    palm(s, 70, 1360, 520, s.lit("#2a4a2e"), 0.1)
    palm(s, 250, 1420, 400, s.lit("#2a4a2e"), 0.18)


def gaudi_tower(s, x, base, w, h, colour, tip):
    d = (f"M{num(x - w / 2)} {num(base)}C{num(x - w / 2)} {num(base - h * 0.5)} {num(x - w * 0.28)} "
         f"{num(base - h * 0.9)} {num(x)} {num(base - h)}C{num(x + w * 0.28)} {num(base - h * 0.9)} "
         f"{num(x + w / 2)} {num(base - h * 0.5)} {num(x + w / 2)} {num(base)}Z")
    s.path(d, colour)
    for k in range(3, 9):
        yy = base - h * k / 10
        s.batch_rect(x - 3, yy, 6, 12, shade(colour, 0.55))
    s.circle(x, base - h - 6, w * 0.16, tip)


@city("barcelona", crop=(100, 420, 880))
def barcelona(s):
    s.horizon = 1260
    sky(s)
    clouds(s, 2, 430, 620)
    birds(s, 3, 850, 560)
    ridge(s, [(-40, 1080), (200, 1000), (420, 1060), (760, 960), (1120, 1040)], 1260, s.lit("#8a9a7a", 0.8))
    skyline(s, -20, 1100, 1260, 80, 170, 60, 120, s.lit("#d8b98c", 0.2), "#5a4636", step=4)
    stone = s.lit("#c8a575")
    dark = s.lit("#a8845a")
    s.rect(330, 900, 420, 360, stone)
    for i in range(8):
        s.rect(345 + i * 52, 960, 20, 200, shade(dark, 0.8))
    s.poly([(430, 900), (540, 760), (650, 900)], dark)
    tip = s.lit("#e4b24a")
    for x, h in ((370, 520), (430, 600), (650, 600), (710, 520)):
        gaudi_tower(s, x, 940, 54, h, stone, tip)
    gaudi_tower(s, 540, 820, 80, 500, s.lit("#d3b385"), tip)
    s.rect(536, 290 + 10, 8, 20, tip)
    s.rect(528, 304, 24, 6, tip)
    gaudi_tower(s, 470, 880, 56, 420, dark, tip)
    gaudi_tower(s, 610, 880, 56, 420, dark, tip)
    crane(s, 860, 1260, 760, s.lit("#c24a2a"), 190, flip=True)
    water(s, s.horizon + 10)
    palm(s, 90, 1500, 380, s.lit("#2f4f34"), 0.1)
    ridge(s, [(-40, 1480), (200, 1520), (360, 1600), (420, 2400)], H, s.lit("#e0c894"))
    sailboat(s, 760, 1420, 56, s.lit("#f2efe6"), s.lit("#ffffff"))


def mosque(s, cx, base, k, stone, domec):
    s.rect(cx - 190 * k, base - 160 * k, 380 * k, 160 * k, stone)
    for dx in (-140, 140):
        dome(s, cx + dx * k, base - 160 * k, 50 * k, 40 * k, domec)
    for dx in (-80, 80):
        dome(s, cx + dx * k, base - 200 * k, 70 * k, 60 * k, domec)
        s.rect(cx + dx * k - 70 * k, base - 200 * k, 140 * k, 40 * k, stone)
    s.rect(cx - 110 * k, base - 260 * k, 220 * k, 60 * k, stone)
    dome(s, cx, base - 258 * k, 120 * k, 100 * k, domec)
    s.rect(cx - 3 * k, base - 380 * k, 6 * k, 22 * k, s.lit("#d8b45a"))
    for i in range(9):
        s.batch_rect(cx - 100 * k + i * 23 * k, base - 245 * k, 8 * k, 26 * k, s.window("#3a4258"))
    for dx, h in ((-260, 470), (-215, 420), (215, 420), (260, 470)):
        minaret(s, cx + dx * k, base, 18 * k, h * k, stone)


@city("istanbul", crop=(60, 520, 960))
def istanbul(s):
    s.horizon = 1230
    sky(s)
    clouds(s, 2, 420, 600)
    birds(s, 5, 820, 640)
    ridge(s, [(-40, 1140), (300, 1080), (700, 1110), (1120, 1060)], 1240, s.lit("#7d7f99", 0.7))
    skyline(s, -20, 1100, 1230, 40, 120, 40, 90, s.lit("#b9a48a", 0.4), "#5a5048", step=6)
    mosque(s, 470, 1180, 1.15, s.lit("#a8acbc"), s.lit("#8c94ae"))
    # Galata tower
    gt = s.lit("#b49a7a")
    s.rect(880, 860, 80, 370, gt)
    s.rect(872, 850, 96, 18, shade(gt, 0.85))
    s.poly([(872, 852), (920, 730), (968, 852)], s.lit("#5a6478"))
    windows(s, 890, 880, 60, 300, 2, 5, "#3a3440")
    s.rect(0, 1180, W, 50, s.lit("#6f6a66"))
    water(s, s.horizon)
    # a Bosphorus ferry
    s.path("M300 1380L760 1380L730 1430L330 1430Z", s.lit("#f4f2ec"))
    s.rect(340, 1340, 380, 42, s.lit("#f4f2ec"))
    s.rect(330, 1400, 420, 10, s.lit("#2f4f7f"))
    windows(s, 350, 1346, 360, 30, 12, 1, "#3a4a5a")
    s.rect(520, 1300, 30, 42, s.lit("#2f2f2f"))
    s.rect(520, 1300, 30, 10, s.lit("#c83a2a"))
    sailboat(s, 880, 1560, 50, s.lit("#f0ece4"), s.lit("#ffffff"))


def pagoda(s, x, base, k, body, roof):
    h = 0
    for i in range(5):
        w = (170 - i * 18) * k
        bh = (62 - i * 4) * k
        y = base - h
        s.rect(x - w * 0.36, y - bh, w * 0.72, bh, body)
        windows(s, x - w * 0.28, y - bh + 8 * k, w * 0.56, bh - 16 * k, 3, 1, "#3a2420")
        ry = y - bh
        s.path(f"M{num(x - w * 0.62)} {num(ry + 6 * k)}Q{num(x - w * 0.4)} {num(ry)} {num(x - w * 0.3)} {num(ry - 18 * k)}"
               f"L{num(x + w * 0.3)} {num(ry - 18 * k)}Q{num(x + w * 0.4)} {num(ry)} {num(x + w * 0.62)} {num(ry + 6 * k)}Z",
               roof)
        h += bh + 18 * k
    top = base - h
    s.rect(x - 4 * k, top - 130 * k, 8 * k, 130 * k, roof)
    for j in range(6):
        s.rect(x - 12 * k, top - 30 * k - j * 14 * k, 24 * k, 5 * k, roof)


def torii(s, x0, x1, base, top, c, dark):
    w = x1 - x0
    s.rect(x0 + w * 0.12, top + 40, 26, base - top - 40, c)
    s.rect(x1 - w * 0.12 - 26, top + 40, 26, base - top - 40, c)
    s.rect(x0 + w * 0.05, top + 90, w * 0.9, 22, c)
    s.path(f"M{num(x0 - 30)} {num(top)}Q{num((x0 + x1) / 2)} {num(top + 40)} {num(x1 + 30)} {num(top)}"
           f"L{num(x1 + 10)} {num(top + 34)}Q{num((x0 + x1) / 2)} {num(top + 60)} {num(x0 - 10)} {num(top + 34)}Z", dark)
    s.path(f"M{num(x0 - 10)} {num(top + 30)}Q{num((x0 + x1) / 2)} {num(top + 58)} {num(x1 + 10)} {num(top + 30)}"
           f"L{num(x1)} {num(top + 52)}Q{num((x0 + x1) / 2)} {num(top + 74)} {num(x0)} {num(top + 52)}Z", c)
    s.rect((x0 + x1) / 2 - 12, top + 58, 24, 34, c)


def maple(s, x, y, r, colours):
    for i in range(9):
        a = i * 2.4
        s.circle(x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.4, r * (0.45 + 0.1 * (i % 3)),
                 s.lit(colours[i % len(colours)]))


@city("kyoto", crop=(120, 420, 900))
def kyoto(s):
    s.horizon = 1250
    sky(s)
    clouds(s, 2, 420, 620)
    ridge(s, [(-40, 1000), (200, 880), (480, 960), (760, 860), (1120, 980)], 1260, s.lit("#5b7a6a", 0.8))
    ridge(s, [(-40, 1120), (300, 1040), (620, 1100), (900, 1030), (1120, 1080)], 1260, s.lit("#4a6a52", 0.4))
    pagoda(s, 650, 1200, 1.6, s.lit("#c9553a"), s.lit("#3a302e"))
    # machiya roofs along the lane
    for i in range(7):
        x = -20 + i * 165
        s.rect(x, 1140, 150, 90, s.lit("#d9c6a4"))
        s.poly([(x - 14, 1150), (x + 20, 1110), (x + 130, 1110), (x + 164, 1150)], s.lit("#454548"))
        windows(s, x + 10, 1160, 130, 60, 5, 1, "#6a4a30")
    s.rect(0, 1230, W, 30, s.lit("#8a7a66"))
    maple(s, 960, 1000, 130, ["#d2452c", "#e8782f", "#b8322a", "#f0a040"])
    s.rect(950, 1060, 18, 180, s.lit("#4a3226"))
    maple(s, 80, 1060, 110, ["#e8782f", "#d2452c", "#f0a040"])
    torii(s, 60, 400, 1330, 820, s.lit("#d4452c"), s.lit("#2e2a2a"))
    water(s, 1320, s.lit("#7a9a8a") if not s.tod.is_dark else None)
    for i in range(12):
        s.circle(s.rng.uniform(60, 1020), s.rng.uniform(1360, 1700), 7, s.lit("#d8502e"), 0.8)


def bourse(s, stone, slate):
    base = 1200
    s.rect(40, 960, 1000, base - 960, stone)
    s.poly([(30, 962), (70, 920), (1010, 920), (1050, 962)], slate)
    s.rect(390, 880, 300, base - 880, stone)
    s.poly([(380, 882), (420, 800), (660, 800), (700, 882)], slate)
    s.poly([(440, 890), (540, 845), (640, 890)], shade(stone, 0.9))
    for cx in (20, 1060):
        s.rect(cx - 40, 930, 80, base - 930, stone)
        s.poly([(cx - 48, 932), (cx - 20, 880), (cx + 20, 880), (cx + 48, 932)], slate)
    for i in range(18):
        x = 60 + i * 54
        if 380 < x < 700:
            continue
        for j in range(2):
            s.batch_rect(x + 10, 990 + j * 100, 24, 60, s.window("#5a5a66"))
    for i in range(5):
        s.batch_rect(410 + i * 56, 920, 28, 100, s.window("#5a5a66"))
        s.batch_rect(410 + i * 56, 1060, 28, 100, s.window("#5a5a66"))
        s.rect(404 + i * 56 - 6, 900, 6, 300, shade(stone, 0.92))
    for x in (110, 300, 780, 970):
        s.rect(x - 2, 936, 4, 24, slate)
        s.circle(x, 934, 6, slate)


@city("bordo", crop=(0, 620, 1080))
def bordo(s):
    s.horizon = 1200
    sky(s)
    clouds(s, 3, 430, 700)
    birds(s, 3, 300, 620)
    stone = s.lit("#e8d5ad")
    slate = s.lit("#4d5a6a")
    # the water mirror: a thin film of water on the square reflects sky and façade
    t = s.tod
    mirror = s.lingrad(0, 1200, 0, 2340, [(0, mix(t.sky_horizon, "#7a8a94", 0.25)),
                                          (0.5, mix(t.sky_band, "#6a7a84", 0.2)), (1, shade(t.sky_top, 0.9))])
    s.rect(0, 1200, W, H - 1200, mirror)
    s.with_reflection(lambda: bourse(s, s.lit("#e8d5ad"), s.lit("#4d5a6a")), 1210, t.sky_horizon, 0.45)
    s.rect(0, 1196, W, 16, s.lit("#b8a888"))
    # the fountain of the Three Graces in the middle of the square
    s.rect(525, 1110, 30, 80, s.lit("#3a4a4a"))
    s.ellipse(540, 1120, 60, 14, s.lit("#4a5a5a"))
    s.circle(540, 1090, 18, s.lit("#3a4a4a"))
    for i in range(6):
        s.rect(0, 1700 + i * 80, W, 3, "#ffffff", 0.12)
