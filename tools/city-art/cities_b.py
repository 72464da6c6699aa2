"""City scenes: Florence to Bangkok."""

import math

from registry import city
from scene import W, H, sky, clouds, cloud, birds, water, ground, reflect
from parts import (ridge, hills, windows, block, skyline, dome, spire, minaret, arch_bridge,
                   suspension_bridge, palm, cypress, round_tree, sailboat, motorboat)
from svgkit import num, shade, mix


@city("florence", crop=(60, 470, 960))
def florence(s):
    s.horizon = 1250
    sky(s)
    clouds(s, 2, 420, 620)
    ridge(s, [(-40, 1020), (260, 940), (560, 1000), (840, 920), (1120, 990)], 1260, s.lit("#7d8c5c", 0.8))
    for x in (60, 120, 860, 940, 1010):
        cypress(s, x, 1000 + (x % 40), 130, s.lit("#3d5a36", 0.6))
    skyline(s, -20, 1100, 1250, 60, 140, 60, 120, s.lit("#d9b98a", 0.2), "#6a4a34", step=2)
    for x in range(-20, 1100, 90):
        s.poly([(x - 6, 1130), (x + 45, 1100), (x + 96, 1130)], s.lit("#b8583a", 0.2))
    marble = s.lit("#efe6d4")
    green = s.lit("#4d7a5a")
    terra = s.lit("#c2603e")
    # cathedral nave and drum
    s.rect(380, 1000, 440, 180, marble)
    for i in range(6):
        s.rect(380, 1010 + i * 28, 440, 6, green)
    s.rect(470, 880, 260, 120, marble)
    for i in range(7):
        s.rect(480 + i * 38, 900, 10, 90, green)
    # the dome with its white ribs and lantern
    s.path("M460 890C462 740 560 668 600 664C640 668 738 740 740 890Z", terra)
    for dx in (-70, 0, 70):
        s.path(f"M{600 + dx * 2} 890Q{600 + dx * 1.2} 720 600 664", None, None, marble, 7)
    s.rect(585, 600, 30, 66, marble)
    spire(s, 600, 602, 34, 50, marble)
    s.circle(600, 546, 7, s.lit("#d8b45a"))
    # Giotto's bell tower
    s.rect(260, 640, 80, 540, marble)
    for i in range(5):
        s.rect(270, 680 + i * 100, 60, 60, s.lit("#d79a8a"))
        s.batch_rect(288, 692 + i * 100, 24, 40, s.window("#4a4f5a"))
    s.rect(250, 630, 100, 16, marble)
    # Palazzo Vecchio tower
    pv = s.lit("#c8a878")
    s.rect(860, 980, 180, 200, pv)
    s.rect(925, 640, 50, 340, pv)
    for i in range(5):
        s.rect(918 + i * 14, 620, 10, 22, pv)
    s.rect(940, 560, 20, 60, pv)
    spire(s, 950, 562, 30, 40, s.lit("#6a5a4a"))
    water(s, s.horizon, s.lit("#8aa07a") if not s.tod.is_dark else None)
    # Ponte Vecchio with its shops
    stone = s.lit("#c9a46e")
    arch_bridge(s, 60, 1020, 1330, 1480, 3, stone, 40)
    shops = ["#d9a14a", "#c46a3a", "#e3c27a", "#b8743e", "#d88c4a"]
    x = 60
    i = 0
    while x < 1020:
        w = s.rng.uniform(60, 110)
        top = s.rng.uniform(1230, 1260)
        s.rect(x, top, min(w, 1020 - x), 1330 - top, s.lit(shops[i % 5]))
        windows(s, x + 8, top + 12, min(w, 1020 - x) - 16, 60, 2, 1, "#4a3020")
        s.rect(x - 2, top - 8, min(w, 1020 - x) + 4, 10, s.lit("#9a4a2e"))
        x += w
        i += 1
    s.with_reflection(lambda: None, 1480, s.tod.water_top)
    reflect(s, s.lit("#7a6a4a"), 60, 960, 1490, 180, 0.25)


@city("honolulu", crop=(0, 560, 1080))
def honolulu(s):
    s.horizon = 1200
    sky(s)
    clouds(s, 3, 440, 700)
    # Diamond Head's crater rim
    rim = s.lit("#8a7f54", 0.2)
    s.path("M300 1210C400 1080 470 900 580 850C650 820 700 890 780 800C850 740 930 840 990 900C1040 950 1090 1000 "
           "1120 1020L1120 1210Z", rim)
    s.path("M520 930C610 880 690 920 780 850C840 810 900 870 960 920", None, 0.5, s.lit("#b3a472"), 12)
    s.path("M460 1210C520 1140 580 1090 650 1100C720 1110 780 1090 860 1140L900 1210Z", s.lit("#6f7a46", 0.1))
    # Waikiki hotels and the beach
    x = -10
    for i in range(5):
        w = 56 + (i * 37) % 40
        h = 200 + (i * 71) % 160
        c = s.lit("#f1ede4" if i % 2 else "#e2d6c0", 0.2)
        s.rect(x, 1200 - h, w, h, c)
        windows(s, x + 6, 1210 - h, w - 12, h - 30, max(2, w // 18), max(3, h // 36), "#5a7a8a")
        x += w + 10
    water(s, s.horizon, s.lit("#3fb6c4") if not s.tod.is_dark else None)
    for i in range(4):
        y = 1280 + i * 70
        s.path(f"M-20 {y}Q150 {y - 20} 300 {y}T620 {y}T940 {y}T1260 {y}", None, 0.55 - i * 0.1,
               s.lit("#ffffff"), 7)
    # a surfer and an outrigger canoe
    s.ellipse(420, 1330, 60, 8, s.lit("#e8503a"))
    s.rect(412, 1270, 14, 56, s.lit("#3a2a22"))
    s.circle(419, 1262, 10, s.lit("#3a2a22"))
    s.path("M640 1440L860 1440L840 1462L660 1462Z", s.lit("#6a3a22"))
    s.rect(690, 1420, 130, 6, s.lit("#6a3a22"))
    sand = s.lit("#f0d9a4")
    ridge(s, [(-40, 1760), (400, 1720), (800, 1770), (1120, 1730)], H, sand)
    s.path("M-40 1745Q400 1700 800 1755T1120 1715", None, 0.7, s.lit("#ffffff"), 10)
    palm(s, 110, 1760, 640, s.lit("#2d5233"), 0.1)
    palm(s, 1000, 1740, 420, s.lit("#2d5233"), -0.1)


def tram(s, x, y, k=1.0):
    body = s.lit("#f2c230")
    s.rect(x, y, 260 * k, 120 * k, body, rx=14 * k)
    s.rect(x - 6 * k, y + 84 * k, 272 * k, 24 * k, s.lit("#f4f0e6"))
    s.rect(x + 4 * k, y - 10 * k, 252 * k, 14 * k, s.lit("#e9e2d4"), rx=6)
    for i in range(5):
        s.batch_rect(x + 14 * k + i * 48 * k, y + 18 * k, 36 * k, 50 * k, s.window("#4d6a80"))
    s.line(x + 130 * k, y - 10 * k, x + 150 * k, y - 70 * k, s.lit("#2a2a2a"), 3)
    s.circle(x + 50 * k, y + 124 * k, 16 * k, s.lit("#2a2a2a"))
    s.circle(x + 210 * k, y + 124 * k, 16 * k, s.lit("#2a2a2a"))


@city("lisbon", crop=(0, 560, 1080))
def lisbon(s):
    s.horizon = 1150
    sky(s)
    clouds(s, 2, 420, 600)
    birds(s, 3, 300, 560)
    ridge(s, [(-40, 1110), (400, 1080), (800, 1100), (1120, 1070)], 1160, s.lit("#7a8a7a", 0.8))
    water(s, 1150, None, s.tod.water_top)
    # the 25 de Abril bridge over the Tagus
    red = s.lit("#c8402e")
    suspension_bridge(s, 520, 1120, 1080, [700, 1000], 760, red)
    s.rect(700 - 12, 760, 24, 330, red)
    # hillside of coloured houses with the castle on top
    hill = s.lit("#9a8a66")
    ridge(s, [(-40, 860), (120, 800), (300, 830), (520, 1000), (700, 1200), (800, 1300)], 1400, hill)
    castle = s.lit("#c2b08a")
    s.rect(60, 720, 260, 100, castle)
    for i in range(11):
        s.rect(60 + i * 24, 706, 14, 16, castle)
    for tx in (70, 180, 290):
        s.rect(tx - 4, 670, 40, 150, castle)
        for j in range(3):
            s.rect(tx - 4 + j * 15, 656, 10, 16, castle)
    s.rect(0, 1400, W, H - 1400, s.lit("#6a6660"))
    cols = ["#f2d38a", "#e8a0a0", "#9ec8d8", "#f4efe4", "#e7b86a", "#b8d0a0", "#f0c4a0"]
    rows = [(860, 0, 520, 80), (960, 0, 620, 80), (1060, 0, 720, 90), (1170, 0, 820, 100), (1280, 0, 1100, 120)]
    i = 0
    for y, x0, x1, h in rows:
        x = x0 - 20
        while x < x1:
            w = s.rng.uniform(60, 100)
            c = s.lit(cols[i % 7])
            s.rect(x, y, w, h + 40, c)
            s.poly([(x - 4, y + 2), (x + w / 2, y - 22), (x + w + 4, y + 2)], s.lit("#c0643e"))
            windows(s, x + 8, y + 12, w - 16, h - 10, 2, 2, "#5a6a7a")
            x += w + 2
            i += 1
    s.rect(0, 1400, W, 14, s.lit("#8a8478"))
    s.line(0, 1276, W, 1276, s.lit("#2a2a2a"), 2)
    tram(s, 300, 1290)


@city("capetown", crop=(0, 520, 1080))
def capetown(s):
    s.horizon = 1230
    sky(s)
    clouds(s, 2, 420, 560)
    rock = s.lit("#6a7890", 0.3)
    # Table Mountain with Devil's Peak and Lion's Head
    s.path("M-40 1140L40 860L120 760L200 700L260 690L780 680L840 700L900 820L980 1000L1120 1080L1120 1240L-40 1240Z",
           rock)
    s.path("M-40 1000L40 860L120 760L160 900L100 1240L-40 1240Z", s.lit("#5e6c84", 0.3))
    s.path("M860 1240C880 1060 930 860 990 800C1030 770 1060 800 1080 860L1120 1240Z", s.lit("#5a6a70", 0.2))
    if s.tod.name in ("morning", "midday"):
        s.path("M180 705Q300 650 480 675Q640 640 800 690L820 712Q600 700 400 712Q300 720 180 720Z",
               s.lit("#ffffff"), 0.9)
    for i in range(9):
        x = 220 + i * 60
        s.path(f"M{x} 700L{x + 20} 900", None, 0.25, shade(rock, 0.7), 8)
    s.path("M-40 1100Q300 1040 600 1080T1120 1060L1120 1240L-40 1240Z", s.lit("#4f6f4a", 0.15))
    skyline(s, 60, 900, 1230, 60, 200, 40, 90, s.lit("#e6e2d8", 0.2), "#5a6a7a", step=10)
    water(s, s.horizon)
    # the harbour: red clock tower and boats
    s.rect(0, 1230, 600, 40, s.lit("#8a7a66"))
    s.rect(480, 1120, 50, 110, s.lit("#b8402e"))
    s.poly([(474, 1122), (505, 1080), (536, 1122)], s.lit("#4a4a4a"))
    s.circle(505, 1150, 14, s.lit("#f4f0e0"))
    for bx, by, k in ((700, 1340, 52), (860, 1420, 60), (300, 1500, 70)):
        sailboat(s, bx, by, k, s.lit("#f0ece4"), s.lit("#ffffff"))


def shell(s, x, base, w, h, c, edge):
    """One Opera House sail: a curved shell leaning right."""
    s.path(f"M{num(x)} {num(base)}Q{num(x + w * 0.2)} {num(base - h * 0.9)} {num(x + w)} {num(base - h)}"
           f"Q{num(x + w * 0.75)} {num(base - h * 0.45)} {num(x + w * 0.85)} {num(base)}Z", c)
    s.path(f"M{num(x + w)} {num(base - h)}Q{num(x + w * 0.75)} {num(base - h * 0.45)} {num(x + w * 0.85)} {num(base)}",
           None, None, edge, 4)


@city("sydney", crop=(0, 560, 1080))
def sydney(s):
    s.horizon = 1220
    sky(s)
    clouds(s, 2, 420, 620)
    skyline(s, 380, 1100, 1110, 120, 330, 50, 100, s.lit("#8a9aac", 0.6), "#4a5a6a", step=8)
    # Harbour Bridge: steel arch over the deck
    steel = s.lit("#4a5662", 0.2)
    s.path("M40 1110Q330 700 620 1110", None, None, steel, 16)
    s.path("M70 1110Q330 800 590 1110", None, None, steel, 8)
    for i in range(1, 12):
        t = i / 12
        x = 40 + 580 * t
        y = (1 - t) ** 2 * 1110 + 2 * (1 - t) * t * 700 + t * t * 1110
        s.line(x, y, x, 1110, steel, 3)
    s.rect(-20, 1100, 700, 16, steel)
    for px in (20, 640):
        s.rect(px - 30, 980, 60, 240, s.lit("#b8a88a", 0.2))
    water(s, 1220)
    # the Opera House on its podium
    s.rect(420, 1170, 600, 70, s.lit("#c9b49a"))
    white = s.lit("#f6f3ea")
    edge = s.lit("#d8d2c2")
    for x, w, h in ((430, 170, 180), (520, 200, 250), (620, 190, 210), (760, 160, 170), (830, 180, 240),
                    (920, 150, 180)):
        shell(s, x, 1180, w, h, white, edge)
    motorboat(s, 300, 1360, 70, s.lit("#2a6a4a"), s.lit("#f2d24a"))
    sailboat(s, 720, 1460, 60, s.lit("#f0ece4"), s.lit("#ffffff"))
    reflect(s, s.lit("#f6f3ea"), 430, 560, 1245, 120, 0.2)


def vintage_car(s, x, y, body, k=1.0):
    s.path(f"M{num(x)} {num(y + 60 * k)}Q{num(x + 10 * k)} {num(y + 30 * k)} {num(x + 70 * k)} {num(y + 28 * k)}"
           f"L{num(x + 100 * k)} {num(y)}L{num(x + 200 * k)} {num(y)}L{num(x + 235 * k)} {num(y + 28 * k)}"
           f"Q{num(x + 300 * k)} {num(y + 30 * k)} {num(x + 310 * k)} {num(y + 60 * k)}L{num(x + 310 * k)} "
           f"{num(y + 80 * k)}L{num(x)} {num(y + 80 * k)}Z", body)
    s.path(f"M{num(x + 110 * k)} {num(y + 8 * k)}L{num(x + 150 * k)} {num(y + 8 * k)}L{num(x + 150 * k)} "
           f"{num(y + 28 * k)}L{num(x + 94 * k)} {num(y + 28 * k)}Z", s.lit("#cfe4ee"))
    s.path(f"M{num(x + 160 * k)} {num(y + 8 * k)}L{num(x + 196 * k)} {num(y + 8 * k)}L{num(x + 220 * k)} "
           f"{num(y + 28 * k)}L{num(x + 160 * k)} {num(y + 28 * k)}Z", s.lit("#cfe4ee"))
    s.rect(x - 4, y + 62 * k, 318 * k, 8 * k, s.lit("#e8e8e8"))
    for wx in (x + 65 * k, x + 245 * k):
        s.circle(wx, y + 80 * k, 24 * k, s.lit("#222222"))
        s.circle(wx, y + 80 * k, 10 * k, s.lit("#d8d8d8"))
    s.circle(x + 300 * k, y + 50 * k, 7 * k, "#ffe8a0" if s.tod.is_dark else s.lit("#f4f0e0"))


@city("havana", crop=(0, 560, 1080))
def havana(s):
    s.horizon = 1200
    sky(s)
    clouds(s, 3, 420, 640)
    # the Capitolio dome behind the old town
    cap = s.lit("#e4dccb", 0.3)
    s.rect(420, 820, 240, 200, cap)
    dome(s, 540, 830, 100, 150, cap)
    s.rect(520, 640, 40, 50, cap)
    s.circle(540, 636, 10, cap)
    for i in range(8):
        s.rect(440 + i * 28, 840, 10, 160, shade(cap, 0.85))
    # El Morro lighthouse on its rock
    s.path("M900 1200L930 1060L1000 1020L1100 1060L1100 1200Z", s.lit("#8a7a60", 0.2))
    s.rect(950, 820, 44, 220, s.lit("#e8e2d2"))
    s.rect(944, 790, 56, 34, s.lit("#b8402e"))
    s.poly([(944, 792), (972, 760), (1000, 792)], s.lit("#4a4a4a"))
    if s.tod.is_dark:
        s.path("M972 800L1100 760L1100 840Z", "#fff1b8", 0.35)
    # colonial facades along the Malecón
    cols = ["#f2a7b8", "#7fd0c8", "#f4d06a", "#a8c8f0", "#f4b07a", "#c8e0a0", "#e8a0d0", "#f7f1e3"]
    x = -20
    i = 0
    while x < 900:
        w = s.rng.uniform(100, 150)
        h = s.rng.uniform(200, 300)
        c = s.lit(cols[i % len(cols)])
        top = 1210 - h
        s.rect(x, top, w, h, c)
        s.rect(x - 4, top - 12, w + 8, 14, s.lit("#f7f1e3"))
        for r in range(2):
            for k in range(2):
                wx = x + w * (0.15 + 0.42 * k)
                wy = top + 30 + r * h * 0.42
                s.path(f"M{num(wx)} {num(wy + 60)}L{num(wx)} {num(wy + 14)}Q{num(wx + w * 0.14)} {num(wy - 6)} "
                       f"{num(wx + w * 0.28)} {num(wy + 14)}L{num(wx + w * 0.28)} {num(wy + 60)}Z",
                       s.window("#4a5a6a"))
            s.rect(x + 6, top + 92 + r * h * 0.42, w - 12, 5, s.lit("#5a4a44"))
        x += w + 4
        i += 1
    # road, vintage car, sea wall and the sea
    s.rect(0, 1210, W, 110, s.lit("#6a6a6e"))
    s.rect(0, 1262, W, 4, s.lit("#e8e4d8"), 0.6)
    vintage_car(s, 360, 1200, s.lit("#e8566a"), 1.0)
    s.rect(0, 1320, W, 40, s.lit("#d8d0bc"))
    water(s, 1360, s.lit("#3aa8c0") if not s.tod.is_dark else None)
    s.path("M80 1360Q120 1310 160 1360M600 1360Q660 1300 720 1360", None, 0.7, "#ffffff", 10)


def seaplane(s, x, y, k, c, floats):
    s.path(f"M{num(x)} {num(y)}L{num(x + 120 * k)} {num(y - 6 * k)}L{num(x + 150 * k)} {num(y + 4 * k)}"
           f"L{num(x + 120 * k)} {num(y + 18 * k)}L{num(x + 10 * k)} {num(y + 16 * k)}Z", c)
    s.poly([(x, y), (x - 10 * k, y - 30 * k), (x + 18 * k, y - 2 * k)], c)
    s.rect(x + 50 * k, y - 8 * k, 70 * k, 7 * k, shade(c, 0.85))
    s.line(x + 50 * k, y + 16 * k, x + 40 * k, y + 32 * k, floats, 3)
    s.line(x + 100 * k, y + 16 * k, x + 110 * k, y + 32 * k, floats, 3)
    s.rect(x + 20 * k, y + 30 * k, 110 * k, 8 * k, floats, rx=4)


def fir(s, x, base, h, c):
    for i in range(4):
        w = h * (0.36 - i * 0.07)
        y = base - i * h * 0.22
        s.poly([(x - w, y), (x, y - h * 0.42), (x + w, y)], c)


@city("vancouver", crop=(0, 480, 1080))
def vancouver(s):
    s.horizon = 1220
    sky(s)
    clouds(s, 2, 420, 600)
    peaks = [(-40, 1000), (120, 760), (260, 860), (420, 680), (560, 820), (720, 700), (900, 840), (1120, 760)]
    s.poly(peaks + [(1120, 1220), (-40, 1220)], s.lit("#7a8aa8", 0.8))
    snow = s.lit("#f2f5fa", 0.3)
    for x, y in ((120, 760), (420, 680), (720, 700)):
        s.poly([(x - 50, y + 60), (x, y), (x + 50, y + 60), (x + 20, y + 48), (x, y + 64), (x - 20, y + 46)], snow)
    ridge(s, [(-40, 1080), (300, 1020), (700, 1060), (1120, 1000)], 1230, s.lit("#4a6a5a", 0.5))
    # glass towers downtown
    glass = ["#6fa8b8", "#5a8aa8", "#8ab8c8", "#4f7f9a"]
    x = 180
    i = 0
    while x < 1000:
        w = s.rng.uniform(60, 100)
        h = s.rng.uniform(240, 520)
        c = s.lit(glass[i % 4])
        s.rect(x, 1220 - h, w, h, c)
        windows(s, x + 6, 1230 - h, w - 12, h - 30, max(2, int(w / 22)), max(4, int(h / 40)), "#3a5a70")
        x += w + 6
        i += 1
    # Canada Place sails at the waterfront
    s.rect(340, 1180, 360, 40, s.lit("#e8e4dc"))
    for k in range(5):
        xx = 350 + k * 68
        s.poly([(xx, 1182), (xx + 34, 1110), (xx + 68, 1182)], s.lit("#ffffff"))
    # Stanley Park firs
    for fx in (40, 110, 170, 980, 1050):
        fir(s, fx, 1230, 240, s.lit("#2a4a3a", 0.1))
    water(s, s.horizon)
    seaplane(s, 640, 1330, 1.1, s.lit("#f2c23a"), s.lit("#e8e4dc"))
    if not s.tod.is_dark:
        seaplane(s, 200, 580, 0.8, s.lit("#d84a3a"), s.lit("#e8e4dc"))


def prang(s, x, base, w, h, c, band):
    """Khmer-style corn-cob tower of Wat Arun."""
    d = (f"M{num(x - w / 2)} {num(base)}L{num(x - w * 0.42)} {num(base - h * 0.35)}C{num(x - w * 0.42)} "
         f"{num(base - h * 0.75)} {num(x - w * 0.18)} {num(base - h * 0.9)} {num(x)} {num(base - h)}"
         f"C{num(x + w * 0.18)} {num(base - h * 0.9)} {num(x + w * 0.42)} {num(base - h * 0.75)} "
         f"{num(x + w * 0.42)} {num(base - h * 0.35)}L{num(x + w / 2)} {num(base)}Z")
    s.path(d, c)
    for i in range(1, 7):
        y = base - h * i / 8
        half = w * (0.46 - 0.045 * i)
        s.rect(x - half, y, 2 * half, 6, band)
    s.rect(x - 2, base - h - 40, 4, 42, band)


def longtail(s, x, y, k, hull, canopy):
    s.path(f"M{num(x - 150 * k)} {num(y - 20 * k)}Q{num(x - 120 * k)} {num(y + 10 * k)} {num(x)} {num(y + 10 * k)}"
           f"L{num(x + 140 * k)} {num(y + 6 * k)}L{num(x + 150 * k)} {num(y - 8 * k)}Z", hull)
    s.rect(x - 70 * k, y - 44 * k, 120 * k, 10 * k, canopy)
    s.line(x - 60 * k, y - 36 * k, x - 60 * k, y - 4 * k, hull, 3)
    s.line(x + 40 * k, y - 36 * k, x + 40 * k, y - 4 * k, hull, 3)
    s.line(x + 150 * k, y - 8 * k, x + 230 * k, y + 20 * k, hull, 4)


@city("bangkok", crop=(0, 440, 1080))
def bangkok(s):
    s.horizon = 1230
    sky(s)
    clouds(s, 2, 430, 620)
    skyline(s, 640, 1100, 1150, 120, 320, 50, 90, s.lit("#8a90a8", 0.7), "#4a5068", step=10)
    # Grand Palace roofs on the right bank
    red = s.lit("#c0402e")
    gold = s.lit("#e4b040")
    for x, k in ((800, 1.0), (960, 0.8)):
        for i in range(3):
            w = (160 - i * 40) * k
            y = 1150 - i * 50 * k
            s.poly([(x - w, y), (x - w * 0.6, y - 46 * k), (x + w * 0.6, y - 46 * k), (x + w, y)], red if i % 2 == 0
                   else shade(red, 0.8))
        spire(s, x, 1000 - 60 * k, 30 * k, 260 * k, gold)
    s.rect(680, 1150, 420, 80, s.lit("#f2ece0"))
    # Wat Arun on the left bank
    white = s.lit("#efe8da")
    band = s.lit("#d87a4a")
    s.rect(40, 1150, 560, 80, s.lit("#e8dcc8"))
    for x, h in ((90, 300), (530, 300)):
        prang(s, x, 1160, 90, h, white, band)
    for x, h in ((180, 400), (440, 400)):
        prang(s, x, 1160, 110, h, white, band)
    prang(s, 310, 1170, 200, 700, white, band)
    water(s, s.horizon, s.lit("#a88a5a") if not s.tod.is_dark else None)
    longtail(s, 420, 1380, 1.2, s.lit("#6a3a22"), s.lit("#2f6fa0"))
    longtail(s, 800, 1540, 1.0, s.lit("#4a2a1a"), s.lit("#c0402e"))
    reflect(s, s.lit("#efe8da"), 60, 520, 1240, 160, 0.22)
