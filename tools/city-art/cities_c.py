"""City scenes: Paris to Vienna."""

import math

from registry import city
from scene import W, H, sky, clouds, cloud, birds, water, ground, reflect
from parts import (ridge, hills, windows, block, skyline, dome, onion, spire, minaret, arch_bridge,
                   suspension_bridge, palm, cypress, round_tree, sailboat, motorboat, ferris_wheel)
from svgkit import num, shade, mix


def haussmann_row(s, x0, x1, base, top, stone, roof):
    x = x0
    while x < x1:
        w = s.rng.uniform(120, 170)
        t = top + s.rng.uniform(-20, 20)
        s.rect(x, t, w, base - t, stone)
        s.poly([(x, t), (x + 12, t - 40), (x + w - 12, t - 40), (x + w, t)], roof)
        windows(s, x + 10, t + 10, w - 20, base - t - 20, 4, 4, "#4a5564")
        x += w + 2


@city("paris", crop=(0, 420, 1080))
def paris(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 3, 440, 700)
    birds(s, 3, 260, 620)
    skyline(s, -20, 1100, 1130, 40, 100, 60, 120, s.lit("#a8a4b0", 0.7))
    dark = s.tod.is_dark
    iron = "#f0b850" if dark else s.lit("#6e5a48")
    # the Eiffel Tower
    s.path("M380 1240C460 1090 508 900 528 700L544 470L550 360L556 470L572 700C592 900 640 1090 720 1240"
           "L640 1240Q550 1090 460 1240Z", iron)
    for y, w in ((1040, 240), (790, 130), (500, 44)):
        s.rect(550 - w / 2, y, w, 18, shade(iron, 0.85))
    s.rect(547, 300, 6, 62, iron)
    lattice = shade(iron, 0.75)
    s.path("M470 1140L630 1040M630 1140L470 1040M505 980L595 820M595 980L505 820M530 770L570 520M570 770L530 520",
           None, 0.6, lattice, 3)
    haussmann_row(s, -20, 330, 1240, 1020, s.lit("#e7dcc6"), s.lit("#5a6474"))
    haussmann_row(s, 760, 1100, 1240, 1030, s.lit("#e7dcc6"), s.lit("#5a6474"))
    s.rect(0, 1228, W, 18, s.lit("#b8ab92"))
    for tx in (360, 720):
        round_tree(s, tx, 1240, 200, s.lit("#4a3a2a"), s.lit("#5f8a48"), s.lit("#4f7a3c"))
    water(s, s.horizon + 6)
    arch_bridge(s, -40, 1120, 1360, 1520, 4, s.lit("#d8cdb6"), 36)
    for lx in (120, 390, 660, 930):
        s.rect(lx - 3, 1300, 6, 60, s.lit("#3a3a3a"))
        s.circle(lx, 1296, 10, "#ffd983" if dark else s.lit("#e4d8b8"))
    s.path("M260 1640L760 1640L730 1690L290 1690Z", s.lit("#f2f0ea"))
    s.rect(320, 1600, 380, 42, s.lit("#cfe0ea"), rx=8)
    reflect(s, iron if dark else s.lit("#d8cdb6"), 80, 920, 1530, 160, 0.2)


def parliament(s, stone, roof):
    base = 1200
    s.rect(60, 1050, 960, base - 1050, stone)
    s.rect(400, 980, 280, base - 980, stone)
    for i in range(21):
        x = 80 + i * 45
        spire(s, x, 1052, 14, 60, stone)
    windows(s, 70, 1070, 940, 110, 30, 3, "#5a5a66", 14, 20)
    s.rect(420, 880, 240, 100, stone)
    s.path("M430 890C430 770 500 720 540 710C580 720 650 770 650 890Z", roof)
    for dx in (-60, 0, 60):
        s.path(f"M{540 + dx * 1.5} 890Q{540 + dx * 0.8} 760 540 712", None, None, stone, 5)
    spire(s, 540, 716, 26, 130, stone)
    for x in (400, 680):
        s.rect(x - 14, 900, 28, 150, stone)
        spire(s, x, 902, 34, 110, stone)
    for x in (70, 1010):
        s.rect(x - 20, 990, 40, 60, stone)
        spire(s, x, 992, 44, 80, roof)


@city("budapest", crop=(60, 620, 960))
def budapest(s):
    s.horizon = 1200
    sky(s)
    clouds(s, 2, 430, 640)
    ridge(s, [(-40, 1100), (300, 1060), (700, 1090), (1120, 1050)], 1210, s.lit("#7a8a7a", 0.7))
    s.rect(0, 1190, W, 20, s.lit("#9a9080"))
    water(s, s.horizon + 10)
    st = s.rng.getstate()
    parliament(s, s.lit("#efe4cc"), s.lit("#b8483a"))
    s.rng.setstate(st)
    s.open_group(f"matrix(1 0 0 -0.6 0 {1210 * 1.6})")
    s.tone = (s.tod.water_top, 0.6)
    parliament(s, s.lit("#efe4cc"), s.lit("#b8483a"))
    s.tone = None
    s.close_group()
    # the Chain Bridge in the foreground
    st = s.lit("#c9bca0")
    chain = s.lit("#3a4a44")
    s.rect(-20, 1440, 1120, 22, chain)
    for tx in (250, 830):
        s.rect(tx - 55, 1260, 110, 260, st)
        s.path(f"M{tx - 30} 1440L{tx - 30} 1330Q{tx} 1290 {tx + 30} 1330L{tx + 30} 1440Z", s.lit("#6a7a8a", 0.2))
        s.rect(tx - 62, 1250, 124, 16, shade(st, 0.9))
    s.path("M-20 1300Q120 1420 195 1270", None, None, chain, 8)
    s.path("M305 1270Q540 1440 775 1270", None, None, chain, 8)
    s.path("M885 1270Q990 1420 1120 1300", None, None, chain, 8)
    for i in range(1, 10):
        x = 305 + i * 47
        t = i / 10
        y = (1 - t) ** 2 * 1270 + 2 * (1 - t) * t * 1440 + t * t * 1270
        s.line(x, y, x, 1440, chain, 2)
    if s.tod.is_dark:
        for i in range(12):
            s.circle(40 + i * 90, 1430, 5, "#ffd983")


def gothic_tower(s, x, base, w, h, c, roof, pinnacles=True):
    s.rect(x - w / 2, base - h, w, h, c)
    spire(s, x, base - h + 1, w * 1.1, h * 0.7, roof)
    if pinnacles:
        for dx in (-w / 2, w / 2):
            spire(s, x + dx, base - h + 4, w * 0.25, h * 0.22, roof)
    windows(s, x - w * 0.3, base - h + 20, w * 0.6, h * 0.5, 1, 2, "#3a3a44")


@city("prague", crop=(0, 380, 1080))
def prague(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 2, 420, 600)
    # castle hill with St. Vitus
    ridge(s, [(-40, 1000), (200, 930), (500, 950), (800, 1040), (1120, 1120)], 1250, s.lit("#5a7a4a", 0.4))
    castle = s.lit("#ece2cc", 0.15)
    s.rect(40, 860, 560, 100, castle)
    s.poly([(30, 862), (50, 830), (590, 830), (610, 862)], s.lit("#b8583a", 0.15))
    windows(s, 50, 880, 540, 60, 20, 2, "#5a5a66")
    cathedral = s.lit("#8a8478", 0.15)
    s.rect(220, 700, 220, 160, cathedral)
    s.poly([(210, 702), (330, 640), (450, 702)], s.lit("#4a6a5a", 0.15))
    gothic_tower(s, 250, 860, 40, 220, cathedral, cathedral)
    gothic_tower(s, 300, 860, 40, 240, cathedral, cathedral)
    s.rect(390, 560, 60, 300, cathedral)
    onion(s, 420, 566, 70, 70, s.lit("#4f8a74", 0.15))
    spire(s, 420, 504, 16, 70, s.lit("#4f8a74", 0.15))
    # old town roofs along the river
    skyline(s, 580, 1100, 1240, 80, 160, 50, 100, s.lit("#e8d8b8", 0.1), "#5a4a40", step=2)
    for x in (640, 760, 880, 990):
        spire(s, x, 1100, 40, 160 + (x % 70), s.lit("#3a4048"))
    water(s, s.horizon)
    # Charles Bridge with its statues and the bridge tower
    stone = s.lit("#8a7e6c")
    arch_bridge(s, -40, 1120, 1330, 1480, 5, stone, 34)
    for i in range(9):
        x = 60 + i * 110
        s.rect(x - 6, 1280, 12, 50, s.lit("#3a3632"))
        s.circle(x, 1274, 9, s.lit("#3a3632"))
    tw = s.lit("#6e665a")
    s.rect(850, 1040, 140, 300, tw)
    s.poly([(840, 1042), (920, 880), (1000, 1042)], s.lit("#3a3e44"))
    for dx in (850, 990):
        spire(s, dx, 1044, 24, 80, s.lit("#3a3e44"))
    s.path("M880 1330L880 1240Q920 1200 960 1240L960 1330Z", s.lit("#3a3632"))
    windows(s, 870, 1080, 100, 100, 2, 2, "#2e2e34")
    reflect(s, stone, 0, W, 1490, 160, 0.25)


def striped_onion(s, cx, base, w, h, a, b):
    onion(s, cx, base, w, h, a, tip=s.lit("#e4b040"))
    for i in range(1, 4):
        y = base - h * i / 4.5
        half = w * (0.5 if i == 1 else 0.48 if i == 2 else 0.3)
        s.path(f"M{num(cx - half)} {num(y)}Q{num(cx)} {num(y - h * 0.12)} {num(cx + half)} {num(y)}", None, None, b,
               max(4, w * 0.08))


@city("moscow", crop=(60, 440, 960))
def moscow(s):
    s.horizon = 1250
    sky(s)
    clouds(s, 2, 430, 620)
    # Kremlin wall and the Spasskaya tower
    red = s.lit("#a83a2e")
    s.rect(-20, 1120, 1120, 130, red)
    for i in range(40):
        s.rect(-10 + i * 28, 1104, 16, 18, red)
    s.rect(60, 760, 120, 360, red)
    s.rect(70, 700, 100, 70, s.lit("#e8e0d0"))
    s.circle(120, 740, 24, s.lit("#f4f0e0"))
    s.poly([(60, 702), (120, 520), (180, 702)], s.lit("#3f7a5a"))
    s.poly([(120, 470), (108, 500), (132, 500)], s.lit("#e8403a"))
    s.circle(120, 488, 12, "#ff6a5a" if s.tod.is_dark else s.lit("#d8403a"))
    # St. Basil's
    body = s.lit("#c0543e")
    trim = s.lit("#f2e8d6")
    s.rect(300, 1000, 600, 250, body)
    windows(s, 320, 1020, 560, 160, 12, 2, "#3a2e2a")
    towers = [(360, 180, 90, "#3f8a5a", "#f2e8d6"), (470, 280, 110, "#2f6aa8", "#f2e8d6"),
              (830, 180, 90, "#e4b040", "#c0543e"), (720, 280, 110, "#d84a3a", "#3f8a5a")]
    for x, h, w, a, b in towers:
        s.rect(x - w * 0.35, 1000 - h, w * 0.7, h, body)
        s.rect(x - w * 0.4, 1000 - h, w * 0.8, 14, trim)
        striped_onion(s, x, 1000 - h, w, w * 1.05, s.lit(a), s.lit(b))
    # central tent tower
    s.rect(555, 700, 90, 300, s.lit("#d8b88a"))
    s.poly([(548, 702), (600, 420), (652, 702)], s.lit("#d8b88a"))
    for i in range(5):
        s.rect(566 + i * 16, 560 + i * 0, 6, 140, s.lit("#3f8a5a"))
    onion(s, 600, 430, 40, 50, s.lit("#e4b040"), tip=s.lit("#e4b040"))
    ground(s, 1250, "#8a7a78", "#5a4a4a")
    if not s.thumb:
        for i in range(8):
            y = 1300 + i * i * 14
            s.rect(0, y, W, 3, s.lit("#b8a8a4"), 0.4)


@city("santorini", crop=(0, 520, 1080))
def santorini(s):
    s.horizon = 1150
    sky(s)
    clouds(s, 2, 440, 620)
    ridge(s, [(560, 1150), (700, 1110), (860, 1120), (1000, 1090), (1120, 1120)], 1160, s.lit("#7a6a6a", 0.8))
    water(s, s.horizon, s.lit("#2a7fb8") if not s.tod.is_dark else None)
    # the caldera cliff
    cliff = s.lit("#9a6a52")
    ridge(s, [(-40, 640), (200, 700), (420, 820), (560, 1040), (640, 1300), (700, 1500), (720, 2400)], H, cliff)
    ridge(s, [(-40, 1200), (300, 1260), (500, 1420), (620, 1700), (660, 2400)], H, s.lit("#7a4e3e"))
    white = s.lit("#fbf8f2")
    blue = s.lit("#2a5fae")
    houses = [(20, 690, 130, 90), (150, 720, 110, 80), (260, 770, 120, 80), (360, 830, 110, 80),
              (440, 910, 110, 80), (30, 800, 120, 80), (150, 820, 120, 90), (280, 880, 110, 80),
              (390, 960, 110, 90), (470, 1040, 110, 80), (60, 920, 120, 90), (200, 960, 120, 80),
              (320, 1010, 110, 90), (430, 1100, 100, 80), (520, 1150, 90, 80)]
    for x, y, w, h in houses:
        s.rect(x, y, w, h, white, rx=6)
        s.batch_rect(x + w * 0.2, y + h * 0.35, w * 0.18, h * 0.4, s.window("#3f6aa8"))
        s.batch_rect(x + w * 0.6, y + h * 0.35, w * 0.18, h * 0.4, s.window("#3f6aa8"))
    for x, y, r in ((210, 720, 50), (410, 830, 46), (140, 920, 44)):
        s.rect(x - r, y, 2 * r, 60, white)
        dome(s, x, y + 2, r, r * 0.9, blue)
        s.rect(x - 2, y - r * 0.9 - 26, 4, 28, white)
        s.rect(x - 10, y - r * 0.9 - 18, 20, 4, white)
    # bell tower
    s.rect(300, 640, 60, 130, white)
    s.path("M312 700L312 670Q330 650 348 670L348 700Z", s.lit("#7a6a5a"))
    dome(s, 330, 642, 30, 28, blue)
    sailboat(s, 860, 1260, 50, s.lit("#f4f2ec"), s.lit("#ffffff"))
    motorboat(s, 900, 1450, 70, s.lit("#f4f2ec"), s.lit("#2a5fae"))


@city("dubai", crop=(0, 300, 1080))
def dubai(s):
    s.horizon = 1230
    sky(s)
    clouds(s, 1, 460, 600)
    # towers on the skyline
    x = -10
    glass = ["#8aa0b8", "#a8b8c8", "#7a90a8", "#b0a890"]
    for i in range(12):
        w = 50 + (i * 31) % 40
        h = 160 + (i * 97) % 280
        if 380 < x < 640:
            x = 650
        c = s.lit(glass[i % 4], 0.3)
        s.rect(x, 1230 - h, w, h, c)
        windows(s, x + 6, 1240 - h, w - 12, h - 30, 2, max(3, h // 40), "#4a5a6a")
        x += w + 14
    # Burj Khalifa
    steel = s.lit("#a8b4c0")
    tiers = [(1230, 120), (1100, 96), (970, 78), (850, 62), (730, 46), (620, 32), (520, 20), (440, 12)]
    for (y0, w0), (y1, _) in zip(tiers, tiers[1:] + [(360, 0)]):
        s.rect(520 - w0 / 2, y1, w0, y0 - y1, steel)
        s.rect(520 - w0 / 2, y1, w0 * 0.4, y0 - y1, shade(steel, 0.85))
    s.poly([(514, 362), (520, 300), (526, 362)], steel)
    if s.tod.is_dark:
        for y in range(400, 1220, 40):
            s.rect(517, y, 6, 12, "#ffe6a8", 0.8)
    # Burj Al Arab sail on the shore
    s.path("M900 1230L900 820Q1000 900 1030 1230Z", s.lit("#f4f2ee"))
    s.line(900, 760, 900, 1230, s.lit("#b8c0c8"), 8)
    water(s, 1230, s.lit("#4aa8c0") if not s.tod.is_dark else None)
    # dunes in front
    sand = s.lit("#e8b878")
    ridge(s, [(-40, 1420), (220, 1360), (520, 1460), (820, 1380), (1120, 1440)], H, sand)
    ridge(s, [(-40, 1620), (300, 1540), (640, 1640), (900, 1560), (1120, 1600)], H, s.lit("#d8a060"))
    s.path("M220 1360Q360 1420 520 1460", None, 0.5, s.lit("#f4d4a0"), 6)
    # a camel caravan on the crest
    for i, cx in enumerate((250, 330, 410)):
        y = 1400 + i * 18
        c = s.lit("#6a4a2a")
        s.ellipse(cx, y, 34, 16, c)
        s.circle(cx - 6, y - 14, 12, c)
        s.line(cx + 30, y - 4, cx + 46, y - 30, c, 7)
        s.line(cx - 20, y + 8, cx - 22, y + 40, c, 5)
        s.line(cx + 18, y + 8, cx + 20, y + 40, c, 5)


@city("toronto", crop=(0, 440, 1080))
def toronto(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 3, 440, 680)
    skyline(s, 520, 1100, 1200, 160, 420, 50, 100, s.lit("#6a7a90", 0.4), "#3a4a5a", step=8)
    concrete = s.lit("#b8b4aa")
    s.path("M400 1200L410 720L430 720L440 1200Z", concrete)
    s.path("M402 1200L380 1100L400 1000Z", concrete)
    s.path("M438 1200L460 1100L440 1000Z", concrete)
    s.ellipse(420, 720, 64, 30, concrete)
    s.rect(360, 700, 120, 30, concrete, rx=12)
    s.rect(368, 712, 104, 8, "#ffd983" if s.tod.is_dark else s.lit("#4a5a6a"))
    s.rect(410, 560, 20, 160, concrete)
    s.ellipse(420, 560, 26, 14, concrete)
    s.rect(417, 340, 6, 220, s.lit("#d8d4cc"))
    dome(s, 230, 1200, 140, 80, s.lit("#d8d4cc"))
    for i in range(5):
        s.path(f"M{100 + i * 65} 1200Q{130 + i * 55} 1140 230 1122", None, 0.5, s.lit("#a8a49a"), 3)
    s.rect(-20, 1190, W + 40, 20, s.lit("#7a7a72"))
    water(s, 1210)
    ridge(s, [(-40, 1480), (300, 1460), (600, 1490), (620, 1520)], 1540, s.lit("#4f7a48"))
    for tx in (60, 160, 280, 420):
        round_tree(s, tx, 1480, 120, s.lit("#3a2a22"), s.lit("#4a7a3e"))
    sailboat(s, 740, 1380, 60, s.lit("#f2efe6"), s.lit("#ffffff"))
    sailboat(s, 900, 1560, 70, s.lit("#f2efe6"), s.lit("#e8503a"))


@city("vienna", crop=(0, 380, 1080))
def vienna(s):
    s.horizon = 1250
    sky(s)
    clouds(s, 2, 430, 620)
    skyline(s, -20, 1100, 1250, 80, 160, 60, 120, s.lit("#e6dac2", 0.3), "#5a5048", step=2)
    # Stephansdom: the patterned roof and the south tower
    stone = s.lit("#a89a82")
    s.rect(120, 1000, 500, 250, stone)
    s.poly([(110, 1002), (200, 780), (540, 780), (630, 1002)], s.lit("#2f6a5a"))
    zig = s.lit("#e4b040")
    for row in range(4):
        y = 820 + row * 46
        pts = []
        for i in range(12):
            x = 200 - row * 22 + i * (340 + row * 44) / 11
            pts.append((x, y + (0 if i % 2 else 26)))
        s.polyline(pts, zig, 8)
    s.rect(600, 700, 90, 550, stone)
    s.poly([(590, 702), (645, 330), (700, 702)], stone)
    for i in range(6):
        spire(s, 600 + i * 18, 760 + (i % 2) * 10, 14, 70, stone)
    windows(s, 610, 760, 70, 400, 1, 5, "#3a3a44")
    gothic_tower(s, 170, 1000, 50, 120, stone, stone)
    # the Riesenrad
    ferris_wheel(s, 900, 930, 170, s.lit("#8a2f2a"), 1250, 15, s.lit("#b8402e"))
    water(s, 1250)
    for tx in (80, 260, 780, 1000):
        round_tree(s, tx, 1260, 140, s.lit("#3a2a22"), s.lit("#5a8a48"), s.lit("#4a7a3e"))
    motorboat(s, 540, 1440, 80, s.lit("#f2f0ea"), s.lit("#c0403a"))
