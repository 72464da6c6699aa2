"""Times of day and the shared backdrop (sky, sun, moon, stars, clouds, water)."""

import math
import random
import zlib

from svgkit import Svg, mix, shade, num

W, H = 1080, 2340
TOP_BAND = 300  # white texts sit here: keep it calm and dark enough


class TimeOfDay:
    def __init__(self, name, sky_top, sky_band, sky_horizon, tint, tint_amount, darken, haze,
                 water_top, water_deep, cloud, cloud_op, sun=None, moon=False, stars=0, lit_windows=0.0,
                 glow=None):
        self.name = name
        self.sky_top = sky_top
        self.sky_band = sky_band
        self.sky_horizon = sky_horizon
        self.tint = tint
        self.tint_amount = tint_amount
        self.darken = darken
        self.haze = haze
        self.water_top = water_top
        self.water_deep = water_deep
        self.cloud = cloud
        self.cloud_op = cloud_op
        self.sun = sun  # (x, y, r, colour) in picture units
        self.moon = moon
        self.stars = stars
        self.lit_windows = lit_windows
        self.glow = glow  # colour of the light low over the horizon

    @property
    def is_dark(self):
        return self.lit_windows > 0.3


TIMES = {
    "morning": TimeOfDay("morning", "#1f3f66", "#33608f", "#f4d4b4", "#ffd6a8", 0.10, 0.97, 0.35,
                         "#c9d3da", "#4f7690", "#fff4ea", 0.8, sun=(250, 700, 60, "#fff0c8"),
                         glow="#ffe0b8"),
    "midday": TimeOfDay("midday", "#1b5290", "#2d6cab", "#bfe2f4", "#ffffff", 0.0, 1.0, 0.25,
                        "#7cc0dc", "#1d6690", "#ffffff", 0.95, sun=(850, 470, 55, "#fffbe6")),
    "golden": TimeOfDay("golden", "#2f3d78", "#4d5594", "#ffc07c", "#ff9b45", 0.2, 0.95, 0.3,
                        "#f0ae72", "#5b4a72", "#ffe2c4", 0.85, sun=(800, 1060, 80, "#ffcf73"),
                        glow="#ffb060"),
    "dusk": TimeOfDay("dusk", "#171a40", "#2e2b61", "#ee8c80", "#6e4c8e", 0.32, 0.72, 0.3,
                      "#b27394", "#262757", "#f6b0a6", 0.7, lit_windows=0.45, glow="#ff9f86"),
    "night": TimeOfDay("night", "#060b22", "#0d173a", "#2b3f73", "#1b2a5a", 0.42, 0.62, 0.2,
                       "#243764", "#0a1330", "#5b6a9a", 0.5, moon=True, stars=70, lit_windows=0.75),
}

CITY_DAY = ["morning", "midday", "golden", "dusk", "night"]


class Scene:
    """One picture being drawn: the SVG, the time of day, a seeded random source."""

    def __init__(self, name, tod, view, thumb=False):
        self.name = name
        self.tod = tod
        self.view = view
        self.thumb = thumb
        self.svg = Svg()
        self.rng = random.Random(zlib.crc32(name.encode()))
        self.horizon = 1250
        self.crop = None  # thumbnail box (x, y, w); height is two thirds of w
        self.tone = None  # (colour, amount) laid over every lit colour, for reflections

    def with_reflection(self, draw, axis, toward, amount=0.55):
        """Draw draw(), then its reflection upside down about the waterline axis, faded toward a colour."""
        saved = self.rng.getstate()
        draw()
        after = self.rng.getstate()
        self.rng.setstate(saved)
        self.svg.open_group(f"matrix(1 0 0 -1 0 {2 * axis})")
        self.tone = (toward, amount)
        draw()
        self.rng.setstate(after)
        self.tone = None
        self.svg.close_group()

    # --- colour under the current light -------------------------------------------------
    def lit(self, colour, haze=0.0):
        """A surface colour as it looks at this time of day; haze fades distant shapes."""
        t = self.tod
        c = colour
        if haze:
            c = mix(c, t.sky_horizon, haze * t.haze * 2.2)
        if t.tint_amount:
            c = mix(c, t.tint, t.tint_amount)
        if t.darken != 1.0:
            c = shade(c, t.darken)
        if self.tone:
            c = mix(c, self.tone[0], self.tone[1])
        return c

    def window(self, day_colour):
        """Colour of one window: glowing at dusk and night for a share of them."""
        t = self.tod
        if t.lit_windows and self.rng.random() < t.lit_windows:
            c = self.rng.choice(["#ffd983", "#ffe6a8", "#ffcf6b"])
            return mix(c, self.tone[0], self.tone[1]) if self.tone else c
        return self.lit(day_colour)

    # --- shorthand drawing --------------------------------------------------------------
    def __getattr__(self, item):
        return getattr(self.svg, item)


def sky(s, horizon=None):
    t = s.tod
    h = horizon or s.horizon
    fill = s.lingrad(0, 0, 0, h, [(0, t.sky_top), (TOP_BAND / h, t.sky_band), (1, t.sky_horizon)])
    s.rect(0, 0, W, h + 40, fill)
    if t.glow:
        gx = t.sun[0] if t.sun else 540
        g = s.radgrad(gx, h, 700, [(0, t.glow, 0.85), (0.55, t.glow, 0.25), (1, t.glow, 0)])
        s.rect(0, h - 700, W, 740, g)
    if t.stars:
        for _ in range(t.stars):
            x = s.rng.uniform(10, W - 10)
            y = s.rng.uniform(40, h * 0.62)
            r = s.rng.choice([1.6, 2.0, 2.4, 3.0])
            s.circle(x, y, r, "#fff8e0", s.rng.uniform(0.45, 0.9))
    if t.sun and t.name != "dusk":
        x, y, r, c = t.sun
        for k, op in ((3.0, 0.12), (2.0, 0.2), (1.4, 0.35)):
            s.circle(x, y, r * k, c, op)
        s.circle(x, y, r, c)
    if t.moon:
        x, y = 820, 520
        for k, op in ((3.0, 0.06), (1.9, 0.1)):
            s.circle(x, y, 46 * k, "#dfe6ff", op)
        s.circle(x, y, 46, "#f4f1dc")
        s.circle(x - 14, y - 10, 9, "#dcd6bd")
        s.circle(x + 12, y + 14, 6, "#dcd6bd")


def cloud(s, x, y, w, op=1.0):
    t = s.tod
    c = t.cloud
    o = t.cloud_op * op
    h = w * 0.28
    s.ellipse(x, y, w * 0.5, h * 0.45, c, o)
    s.ellipse(x - w * 0.18, y - h * 0.35, w * 0.22, h * 0.55, c, o)
    s.ellipse(x + w * 0.12, y - h * 0.5, w * 0.26, h * 0.7, c, o)


def clouds(s, n=3, ymin=380, ymax=800):
    if s.tod.name == "night":
        n = max(1, n - 2)
    for i in range(n):
        x = s.rng.uniform(80, W - 80)
        y = s.rng.uniform(ymin, ymax)
        cloud(s, x, y, s.rng.uniform(180, 320), 0.9 if i % 2 else 0.7)


def birds(s, n=4, x=300, y=600):
    if s.tod.is_dark:
        return
    c = shade(s.tod.sky_top, 0.8)
    for i in range(n):
        bx = x + s.rng.uniform(-120, 120)
        by = y + s.rng.uniform(-60, 60)
        w = s.rng.uniform(14, 22)
        s.path(f"M{num(bx - w)} {num(by - 6)}Q{num(bx - w / 2)} {num(by - 10)} {num(bx)} {num(by)}"
               f"Q{num(bx + w / 2)} {num(by - 10)} {num(bx + w)} {num(by - 6)}", None, 0.8, c, 3)


def water(s, y0=None, top=None, deep=None):
    """Calm water from y0 down to the bottom, with light streaks under the sun or moon."""
    t = s.tod
    y0 = s.horizon if y0 is None else y0
    top = top or t.water_top
    deep = deep or t.water_deep
    fill = s.lingrad(0, y0, 0, H, [(0, top), (0.35, mix(top, deep, 0.6)), (1, deep)])
    s.rect(0, y0, W, H - y0, fill)
    # the bright path of the sun or moon on the water
    if t.moon:
        sx, c = 820, "#f4f1dc"
    elif t.sun and t.name != "midday":
        sx, c = t.sun[0], t.sun[3]
    elif t.glow:
        sx, c = 540, t.glow
    else:
        sx, c = 700, "#ffffff"
    rng = random.Random(7)
    for i in range(9):
        y = y0 + 14 + i * i * 9
        if s.thumb and y > y0 + 300:
            break
        w = 40 + i * 26 + rng.uniform(-10, 10)
        s.rect(sx - w / 2 + rng.uniform(-20, 20), y, w, 5 + i * 0.8, c, 0.45 - i * 0.035, rx=3)
    if not s.thumb:
        lc = mix(top, "#ffffff", 0.3)
        for i in range(7):
            y = y0 + 120 + i * 150 + rng.uniform(-20, 20)
            x = rng.uniform(60, W - 260)
            s.rect(x, y, rng.uniform(90, 200), 4, lc, 0.25, rx=2)


def ground(s, y0, colour, colour_deep=None):
    c1 = s.lit(colour)
    c2 = s.lit(colour_deep or shade(colour, 0.7))
    fill = s.lingrad(0, y0, 0, H, [(0, c1), (1, c2)])
    s.rect(0, y0, W, H - y0, fill)


def reflect(s, shapes_colour, x, w, y0, depth, op=0.25):
    """Soft broken reflection of a shore shape just under the waterline."""
    c = shapes_colour
    for i in range(int(depth / 18)):
        yy = y0 + i * 18
        inset = i * w * 0.03
        s.rect(x + inset, yy, max(10, w - 2 * inset), 9, c, op * (1 - i * 18 / depth))
