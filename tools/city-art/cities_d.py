"""City scenes: Rome to London, and Bali's three pictures."""

import math

from registry import city
from scene import W, H, sky, clouds, cloud, birds, water, ground, reflect
from parts import (ridge, hills, windows, block, skyline, dome, onion, spire, arch_bridge,
                   suspension_bridge, palm, umbrella_pine, cypress, round_tree, sailboat, motorboat,
                   ferris_wheel)
from svgkit import num, shade, mix


def arcade(s, x0, x1, top, h, n, wall, hole):
    s.rect(x0, top, x1 - x0, h, wall)
    gx = (x1 - x0) / n
    for i in range(n):
        x = x0 + i * gx + gx * 0.18
        w = gx * 0.64
        s.path(f"M{num(x)} {num(top + h - 4)}L{num(x)} {num(top + h * 0.4)}A{num(w / 2)} {num(w / 2)} 0 0 1 "
               f"{num(x + w)} {num(top + h * 0.4)}L{num(x + w)} {num(top + h - 4)}Z", hole)


@city("rome", crop=(0, 560, 1080))
def rome(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 3, 430, 680)
    birds(s, 4, 300, 600)
    dome(s, 860, 1060, 110, 120, s.lit("#a8a8b0", 0.7))
    s.rect(848, 910, 24, 36, s.lit("#a8a8b0", 0.7))
    skyline(s, -20, 1100, 1140, 40, 100, 60, 120, s.lit("#d8b88a", 0.5))
    stone = s.lit("#d2a872")
    hole = s.window("#5a3e2a") if s.tod.is_dark else s.lit("#6a4a32")
    # the Colosseum, its outer ring broken on the right
    arcade(s, 120, 960, 1100, 140, 11, stone, hole)
    arcade(s, 120, 900, 960, 140, 10, stone, hole)
    arcade(s, 120, 820, 820, 140, 9, stone, hole)
    s.rect(120, 720, 620, 100, stone)
    for i in range(12):
        s.batch_rect(150 + i * 50, 750, 18, 30, hole)
    s.poly([(740, 720), (820, 820), (900, 960), (960, 1100), (960, 1090), (900, 940), (760, 720)], stone)
    s.rect(110, 1240 - 8, 860, 10, shade(stone, 0.85))
    for y in (820, 960, 1100):
        s.rect(116, y - 4, 860 if y == 1100 else (790 if y == 960 else 708), 8, shade(stone, 0.85))
    for x, h in ((40, 520), (1020, 460), (980, 360)):
        umbrella_pine(s, x, 1250, h, s.lit("#5a4030"), s.lit("#3f5f36"))
    ground(s, 1240, "#c8a878", "#8a7050")
    if not s.thumb:
        s.path("M540 1240L380 2340L700 2340Z", s.lit("#d8c09a"), 0.5)


@city("madrid", crop=(0, 540, 1080))
def madrid(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 2, 430, 640)
    # Palacio Real in the distance
    pal = s.lit("#e8e0d0", 0.6)
    s.rect(40, 900, 440, 200, pal)
    windows(s, 50, 920, 420, 160, 14, 3, "#8a8a90")
    s.rect(40, 890, 440, 14, pal)
    # the Metropolis dome
    met = s.lit("#efe6d4", 0.4)
    s.rect(760, 820, 200, 300, met)
    dome(s, 860, 822, 80, 90, s.lit("#2f2f36", 0.4))
    s.rect(852, 700, 16, 36, s.lit("#e4b040", 0.4))
    windows(s, 770, 840, 180, 260, 4, 5, "#6a6a70")
    skyline(s, -20, 1100, 1180, 30, 80, 60, 120, s.lit("#e0cfb0", 0.4))
    # Puerta de Alcalá
    g = s.lit("#e8dcc2")
    dark = s.lit("#4a4038") if not s.tod.is_dark else s.window("#5a4a3a")
    s.rect(160, 950, 760, 290, g)
    s.rect(150, 930, 780, 24, shade(g, 0.9))
    s.rect(400, 860, 280, 80, g)
    s.poly([(390, 862), (540, 800), (690, 862)], shade(g, 0.9))
    for x in (300, 540, 780):
        w = 110 if x == 540 else 90
        s.path(f"M{x - w / 2} 1240L{x - w / 2} 1070A{w / 2} {w / 2} 0 0 1 {x + w / 2} 1070L{x + w / 2} 1240Z", dark)
    for x in (185, 895):
        s.rect(x - 30, 1080, 60, 160, dark)
    for i in range(9):
        s.rect(170 + i * 92, 960, 12, 280, shade(g, 0.88))
    for x in (440, 640):
        s.rect(x - 12, 820, 24, 44, shade(g, 0.8))
    ground(s, 1240, "#b8a888", "#7a6a58")
    # Cibeles fountain in the square
    s.ellipse(540, 1380, 220, 40, s.lit("#8ab8c8"))
    s.ellipse(540, 1372, 220, 24, s.lit("#d8d0c0"), 0.3)
    c = s.lit("#e8e4dc")
    s.rect(470, 1300, 140, 60, c, rx=10)
    s.circle(540, 1280, 24, c)
    s.rect(520, 1220, 40, 60, c)
    s.ellipse(440, 1330, 36, 20, c)
    s.ellipse(640, 1330, 36, 20, c)
    s.path("M500 1260Q540 1180 580 1260", None, 0.6, s.lit("#cfe8f0"), 6)


def water_villa(s, x, y, k, wall, roof, stilt):
    for dx in (-40, 0, 40):
        s.rect(x + dx * k - 3, y, 6, 60 * k, stilt)
    s.rect(x - 60 * k, y - 50 * k, 120 * k, 54 * k, wall)
    s.batch_rect(x - 40 * k, y - 36 * k, 30 * k, 28 * k, s.window("#6a5a4a"))
    s.batch_rect(x + 10 * k, y - 36 * k, 30 * k, 28 * k, s.window("#6a5a4a"))
    s.poly([(x - 80 * k, y - 46 * k), (x, y - 110 * k), (x + 80 * k, y - 46 * k)], roof)


@city("maldives", crop=(0, 640, 1080))
def maldives(s):
    s.horizon = 1100
    sky(s)
    clouds(s, 3, 440, 700)
    birds(s, 3, 700, 600)
    lagoon = s.lit("#3ad0d0") if not s.tod.is_dark else None
    water(s, s.horizon, s.lit("#2a90c0") if not s.tod.is_dark else None, s.lit("#1a5a8a"))
    if lagoon:
        s.path("M-40 1180Q500 1120 1120 1200L1120 1700Q500 1560 -40 1640Z", lagoon, 0.85)
        s.path("M-40 1300Q500 1240 1120 1320L1120 1560Q500 1470 -40 1520Z", s.lit("#7ae8d8"), 0.5)
    # palm island on the left
    s.ellipse(160, 1110, 240, 34, s.lit("#f2e2b8"))
    for x, h, lean in ((80, 360, 0.2), (190, 420, -0.05), (280, 300, -0.25)):
        palm(s, x, 1110, h, s.lit("#2f5a36"), lean)
    # jetty and villas over the lagoon
    wood = s.lit("#8a6a48")
    s.path("M300 1300Q600 1180 1120 1210", None, None, wood, 12)
    wall = s.lit("#e8dcc4")
    roof = s.lit("#a8783e")
    for x, y, k in ((460, 1230, 0.8), (640, 1190, 0.85), (820, 1180, 0.9), (1000, 1190, 0.95)):
        water_villa(s, x, y, k, wall, roof, wood)
    water_villa(s, 300, 1380, 1.3, wall, roof, wood)
    if not s.thumb:
        for i in range(6):
            s.rect(80 + i * 160, 1720 + (i % 2) * 60, 90, 4, "#ffffff", 0.3)


def round_temple(s, x, base, k, blue, red, marble, gold):
    for i, w in enumerate((300, 250, 200)):
        s.rect(x - w * k, base - (i + 1) * 28 * k, 2 * w * k, 28 * k, marble)
    y = base - 84 * k
    for i, (w, h) in enumerate(((170, 90), (135, 80), (100, 80))):
        s.rect(x - w * 0.8 * k, y - h * k, 1.6 * w * k, h * k, red)
        for j in range(7):
            s.rect(x - w * 0.75 * k + j * w * 0.24 * k, y - h * k, 6 * k, h * k, shade(red, 0.7))
        s.path(f"M{num(x - w * 1.2 * k)} {num(y - h * k + 10 * k)}Q{num(x - w * 0.8 * k)} {num(y - h * k - 10 * k)} "
               f"{num(x - w * 0.6 * k)} {num(y - h * k - 50 * k)}L{num(x + w * 0.6 * k)} {num(y - h * k - 50 * k)}"
               f"Q{num(x + w * 0.8 * k)} {num(y - h * k - 10 * k)} {num(x + w * 1.2 * k)} {num(y - h * k + 10 * k)}Z",
               blue)
        y = y - h * k - 50 * k
    dome(s, x, y, 40 * k, 30 * k, blue)
    s.circle(x, y - 40 * k, 18 * k, gold)
    s.rect(x - 4 * k, y - 80 * k, 8 * k, 30 * k, gold)


@city("beijing", crop=(60, 420, 960))
def beijing(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 2, 430, 620)
    hill = s.lit("#6a8a6a", 0.6)
    ridge(s, [(-40, 960), (150, 860), (320, 930), (520, 840), (700, 920), (900, 830), (1120, 900)], 1250, hill)
    wall = s.lit("#9a8a70", 0.4)
    pts = [(-40, 985), (150, 885), (320, 955), (520, 865), (700, 945), (900, 855), (1120, 925)]
    s.polyline(pts, wall, 14)
    for x, y in pts[1:-1]:
        s.rect(x - 18, y - 34, 36, 36, wall)
    ridge(s, [(-40, 1120), (300, 1080), (700, 1110), (1120, 1070)], 1250, s.lit("#4a6a4a", 0.2))
    round_temple(s, 540, 1240, 1.5, s.lit("#2a4a8a"), s.lit("#b83a2a"), s.lit("#f0ece4"), s.lit("#e4b040"))
    for x in (90, 990):
        cypress(s, x, 1240, 260, s.lit("#2f4f36"))
    ground(s, 1240, "#c8c0b0", "#8a8478")
    if not s.thumb:
        s.path("M480 1240L320 2340L760 2340L600 1240Z", s.lit("#e8e4dc"), 0.5)


@city("stockholm", crop=(0, 480, 1080))
def stockholm(s):
    s.horizon = 1220
    sky(s)
    clouds(s, 3, 430, 660)
    birds(s, 3, 360, 600)
    # Gamla Stan's waterfront
    cols = ["#e8a84a", "#c8563a", "#f2d68a", "#d88a5a", "#e8c88a", "#b84a3a", "#f0e0b8"]
    x = -20
    i = 0
    while x < 700:
        w = s.rng.uniform(70, 110)
        top = s.rng.uniform(940, 1020)
        s.rect(x, top, w, 1220 - top, s.lit(cols[i % 7]))
        s.poly([(x - 3, top), (x + w / 2, top - 34), (x + w + 3, top)], s.lit("#6a3a2e"))
        windows(s, x + 8, top + 10, w - 16, 1200 - top - 20, 3, 4, "#4a5564")
        x += w + 2
        i += 1
    # Riddarholm's openwork spire and the German Church
    s.rect(150, 760, 60, 200, s.lit("#a8503a"))
    spire(s, 180, 762, 64, 330, s.lit("#3a3a40"))
    s.rect(470, 800, 56, 160, s.lit("#e8c88a"))
    spire(s, 498, 802, 60, 200, s.lit("#3f7a66"))
    # City Hall tower with three crowns
    brick = s.lit("#a8483a")
    s.rect(720, 1060, 360, 160, brick)
    s.rect(860, 640, 120, 420, brick)
    windows(s, 870, 680, 100, 360, 2, 6, "#3a2e2a")
    s.rect(850, 620, 140, 26, shade(brick, 0.85))
    s.poly([(870, 622), (920, 540), (970, 622)], s.lit("#4f8a74"))
    s.rect(916, 470, 8, 72, s.lit("#e4b040"))
    for dx in (-16, 0, 16):
        s.path(f"M{920 + dx - 7} 478L{920 + dx - 7} 466L{920 + dx - 3} 470L{920 + dx} 462L{920 + dx + 3} 470"
               f"L{920 + dx + 7} 466L{920 + dx + 7} 478Z", s.lit("#f2c84a"))
    windows(s, 730, 1080, 340, 120, 10, 2, "#3a2e2a")
    water(s, s.horizon)
    motorboat(s, 540, 1360, 110, s.lit("#f2f0ea"), s.lit("#2a4a7a"))
    sailboat(s, 200, 1500, 60, s.lit("#f2efe6"), s.lit("#ffffff"))
    reflect(s, s.lit("#d88a5a"), 0, 700, 1230, 150, 0.22)


def blossom(s, x, base, h):
    s.path(f"M{num(x - 8)} {num(base)}Q{num(x)} {num(base - h * 0.5)} {num(x + 20)} {num(base - h * 0.7)}L{num(x + 28)} "
           f"{num(base - h * 0.66)}Q{num(x + 10)} {num(base - h * 0.5)} {num(x + 10)} {num(base)}Z", s.lit("#4a3030"))
    for i in range(10):
        a = i * 2.1
        s.circle(x + 20 + math.cos(a) * h * 0.3, base - h * 0.72 + math.sin(a) * h * 0.16, h * (0.12 + 0.03 * (i % 3)),
                 s.lit(["#f6c2d2", "#f0a8c0", "#fbd8e2"][i % 3]))


@city("tokyo", crop=(0, 360, 1080))
def tokyo(s):
    s.horizon = 1230
    sky(s)
    clouds(s, 2, 440, 600)
    # Fuji far away
    s.path("M100 1100L420 760Q460 730 500 760L860 1100Z", s.lit("#7a8ab0", 0.9))
    s.path("M372 805L420 760Q460 730 500 760L548 805L520 800L490 820L460 800L430 822L400 800Z",
           s.lit("#f6f8fc", 0.5))
    skyline(s, -20, 1100, 1230, 120, 330, 50, 100, s.lit("#6a7088", 0.4), "#3a4058", step=6)
    # Tokyo Tower
    red = s.lit("#e0502e")
    white = s.lit("#f4f0ea")
    s.path("M140 1230L230 860L252 700L262 560L268 560L278 700L300 860L390 1230L330 1230L265 1000L200 1230Z", red)
    for y, w, c in ((1000, 130, white), (860, 90, red), (700, 50, white)):
        s.rect(265 - w / 2, y, w, 26, c)
    s.rect(262, 470, 6, 92, white)
    s.path("M210 1100L320 1100M225 1040L305 1040", None, None, white, 8)
    # Skytree
    sky_c = s.lit("#dfe8ef")
    s.path("M780 1230L812 700L818 420L826 420L832 700L864 1230Z", sky_c)
    s.rect(790, 760, 64, 40, sky_c, rx=14)
    s.rect(800, 600, 44, 26, sky_c, rx=10)
    s.rect(820, 320, 4, 100, sky_c)
    if s.tod.is_dark:
        s.rect(794, 770, 56, 10, "#a8c8ff")
        s.rect(804, 608, 36, 8, "#c8a8ff")
    water(s, 1230)
    blossom(s, 60, 1360, 420)
    blossom(s, 920, 1340, 360)
    motorboat(s, 520, 1420, 90, s.lit("#f2f0ea"), s.lit("#3a6a9a"))


@city("london", crop=(0, 360, 1080))
def london(s):
    s.horizon = 1230
    sky(s)
    clouds(s, 3, 430, 680)
    skyline(s, 300, 1100, 1130, 60, 200, 50, 100, s.lit("#8a90a0", 0.7))
    # Tower Bridge
    tb = s.lit("#d8cdb2", 0.3)
    blue = s.lit("#5a8ab8", 0.3)
    for tx in (520, 760):
        s.rect(tx - 35, 840, 70, 300, tb)
        s.poly([(tx - 40, 842), (tx, 780), (tx + 40, 842)], s.lit("#4a5a6a", 0.3))
        for dx in (-35, 35):
            spire(s, tx + dx, 846, 16, 60, s.lit("#4a5a6a", 0.3))
        windows(s, tx - 24, 880, 48, 200, 2, 4, "#4a4a54")
    s.rect(555, 870, 170, 20, blue)
    s.rect(555, 900, 170, 8, blue)
    s.rect(420, 1080, 440, 18, blue)
    s.path("M380 1090Q450 900 485 870M795 870Q830 900 900 1090", None, None, blue, 8)
    # the Eye
    ferris_wheel(s, 940, 900, 200, s.lit("#e8ecf0"), 1230, 24, s.lit("#cfdceb"))
    # Parliament and Big Ben
    stone = s.lit("#c9a86a")
    s.rect(-20, 1060, 420, 170, stone)
    for i in range(10):
        spire(s, 0 + i * 42, 1062, 14, 40, stone)
    windows(s, -10, 1080, 400, 130, 12, 3, "#4a4a54", 14, 20)
    s.rect(140, 560, 110, 500, stone)
    s.rect(130, 540, 130, 160, stone)
    s.circle(195, 620, 46, s.lit("#f2ead2") if not s.tod.is_dark else "#ffe6a8")
    s.circle(195, 620, 46, None)
    s.path("M195 620L195 590M195 620L215 630", None, None, s.lit("#2a2a2a"), 5)
    s.rect(150, 500, 90, 44, stone)
    s.poly([(140, 502), (195, 360), (250, 502)], s.lit("#4a5a5a"))
    s.rect(192, 320, 6, 44, stone)
    windows(s, 150, 720, 90, 320, 2, 6, "#4a4a54")
    water(s, 1230)
    # a red bus on Westminster Bridge
    arch_bridge(s, -40, 700, 1300, 1420, 4, s.lit("#4f7a5a"), 30)
    s.rect(200, 1230, 200, 70, s.lit("#d83a2e"), rx=10)
    windows(s, 210, 1240, 180, 20, 6, 1, "#2a3a4a")
    s.rect(206, 1268, 188, 4, s.lit("#f2e8d0"))
    for wx in (240, 360):
        s.circle(wx, 1300, 14, s.lit("#222222"))
    motorboat(s, 820, 1460, 90, s.lit("#f2f0ea"), s.lit("#2a4a7a"))


def terrace_band(s, y, amp, colour, water_line):
    pts = [(x, y + amp * math.sin(x / 180.0 + y / 90.0)) for x in range(-40, 1161, 60)]
    ridge(s, pts, H, colour)
    d = "M" + "L".join(f"{num(px)} {num(py + 6)}" for px, py in pts)
    s.path(d, None, 0.55, water_line, 5)


@city("bali", count=3, crop=(0, 500, 1080))
def bali(s):
    if s.view == 1:
        bali_terraces(s)
    elif s.view == 2:
        bali_gate(s)
    else:
        bali_beach(s)


def bali_terraces(s):
    s.horizon = 1000
    sky(s)
    clouds(s, 3, 420, 640)
    s.path("M200 1000L520 640Q560 620 600 640L940 1000Z", s.lit("#6a7a9a", 0.9))
    ridge(s, [(-40, 900), (300, 860), (700, 900), (1120, 850)], 1010, s.lit("#5a8a5a", 0.5))
    greens = ["#8ac858", "#6ab04a", "#9ad468", "#5a9a40", "#7cc050"]
    y = 880
    i = 0
    while y < H:
        terrace_band(s, y, 24 + i * 3, s.lit(greens[i % 5]), s.lit("#d8f0c8"))
        y += 60 + i * 14
        i += 1
        if s.thumb and y > 1400:
            break
    for x, h, lean in ((90, 520, 0.1), (960, 460, -0.12), (820, 330, 0.05)):
        palm(s, x, 1080 + h * 0.3, h, s.lit("#2f5a30"), lean)


def frangipani(s, x, y, r):
    for i in range(5):
        a = i * math.pi * 2 / 5
        s.ellipse(x + math.cos(a) * r * 0.6, y + math.sin(a) * r * 0.6, r * 0.55, r * 0.55, s.lit("#fbf6ea"))
    s.circle(x, y, r * 0.35, s.lit("#f4c84a"))


def bali_gate(s):
    s.horizon = 1240
    sky(s)
    clouds(s, 3, 420, 660)
    ridge(s, [(-40, 1000), (300, 940), (700, 980), (1120, 930)], 1250, s.lit("#5a8a5a", 0.6))
    stone = s.lit("#8a4a38")
    dark = s.lit("#4a3a34")
    # candi bentar: a stepped tower split down the middle
    for side in (-1, 1):
        x_in = 540 + side * 50
        pts = []
        tiers = [(1240, 300), (1060, 260), (960, 220), (870, 180), (790, 140), (720, 100), (660, 64), (610, 34)]
        for y, w in tiers:
            pts.append((x_in + side * w, y))
            pts.append((x_in + side * w, y - 20))
        outer = [(x_in, 1240)] + pts + [(x_in, 560)]
        s.poly(outer, stone)
        for y, w in tiers:
            s.rect(min(x_in, x_in + side * (w + 10)), y - 26, w + 10, 10, dark)
    s.poly([(490, 1240), (440, 1340), (640, 1340), (590, 1240)], s.lit("#a89a88"))
    for i in range(4):
        s.rect(450 + i * 4, 1260 + i * 20, 180 - i * 8, 6, s.lit("#7a6e62"))
    ground(s, 1240, "#7aa050", "#4a7a3a")
    # frangipani trees on both sides
    leaf = s.lit("#3f7a3a")
    for cx in (110, 970):
        s.path(f"M{cx - 10} 1340Q{cx} 1150 {cx + 30} 1040L{cx + 44} 1046Q{cx + 16} 1160 {cx + 12} 1340Z",
               s.lit("#7a6a5a"))
        for k in range(7):
            s.ellipse(cx + 30 + math.cos(k * 0.9) * 90, 1000 + math.sin(k * 1.3) * 50, 70, 30, leaf)
        for k in range(9):
            frangipani(s, cx + 30 + math.cos(k * 1.7) * 100, 990 + math.sin(k * 2.3) * 60, 20)


def bali_beach(s):
    s.horizon = 1150
    sky(s)
    clouds(s, 2, 460, 640)
    ridge(s, [(700, 1150), (820, 1100), (960, 1110), (1120, 1080)], 1160, s.lit("#5a4a6a", 0.6))
    water(s, s.horizon)
    # a jukung outrigger boat
    hull = s.lit("#3a2a3a")
    s.path("M300 1330Q420 1360 560 1330L540 1350Q420 1372 320 1350Z", hull)
    s.path("M310 1380Q430 1390 550 1380", None, None, hull, 5)
    s.path("M360 1336L340 1382M500 1336L520 1382", None, None, hull, 3)
    s.poly([(430, 1330), (430, 1160), (520, 1320)], s.lit("#e8604a"))
    sand = s.lit("#e8c08a")
    ridge(s, [(-40, 1560), (300, 1520), (700, 1560), (1120, 1500)], H, sand)
    s.path("M-40 1540Q300 1500 700 1545T1120 1485", None, 0.6, s.lit("#ffffff"), 10)
    for x, h, lean in ((90, 760, 0.16), (200, 560, 0.28), (1000, 620, -0.18)):
        palm(s, x, 1560, h, s.lit("#3a2a30"), lean)
