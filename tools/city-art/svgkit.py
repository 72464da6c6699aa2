"""Minimal SVG writer and colour helpers for the city pictures.

The game draws SVG through nanosvg, so only plain shapes, paths and
user-space gradients are emitted: no text, filters, <use> or group opacity.
"""


def num(v):
    """Short decimal form: one decimal place, no trailing zeros."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join(f"{num(x)},{num(y)}" for x, y in points)


def hex_to_rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def rgb_to_hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def mix(a, b, t):
    """Blend colour a toward colour b by t (0..1)."""
    ra, rb = hex_to_rgb(a), hex_to_rgb(b)
    return rgb_to_hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def shade(c, f):
    """Scale a colour's channels by f (below 1 darkens)."""
    return rgb_to_hex([v * f for v in hex_to_rgb(c)])


def luminance(c):
    def lin(v):
        v /= 255.0
        return v / 12.92 if v <= 0.03928 else ((v + 0.055) / 1.055) ** 2.4

    r, g, b = (lin(v) for v in hex_to_rgb(c))
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast_with_white(c):
    return 1.05 / (luminance(c) + 0.05)


class Svg:
    def __init__(self):
        self.defs = []
        self.body = []
        self.grad_count = 0
        self.pending = {}  # colour -> path data of small rectangles drawn as one path

    def _emit(self, text):
        self.flush()
        self.body.append(text)

    def batch_rect(self, x, y, w, h, fill):
        """Small rectangle (a window) merged with the others of its colour until the next shape."""
        self.pending.setdefault(fill, []).append(f"M{num(x)} {num(y)}h{num(w)}v{num(h)}h{num(-w)}z")

    def flush(self):
        for fill, parts in self.pending.items():
            self.body.append(f'<path d="{"".join(parts)}" fill="{fill}"/>')
        self.pending = {}

    def _style(self, fill, op, stroke=None, sw=None, extra=""):
        s = f' fill="{fill}"' if fill else ' fill="none"'
        if op is not None and op < 1:
            s += f' fill-opacity="{round(op, 2)}"'
        if stroke:
            s += f' stroke="{stroke}" stroke-width="{num(sw or 1)}"'
            if op is not None and op < 1:
                s += f' stroke-opacity="{round(op, 2)}"'
            s += ' stroke-linecap="round" stroke-linejoin="round"'
        return s + extra

    def rect(self, x, y, w, h, fill, op=None, rx=None):
        r = f' rx="{num(rx)}"' if rx else ""
        self._emit(
            f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"{r}{self._style(fill, op)}/>')

    def poly(self, points, fill, op=None):
        self._emit(f'<polygon points="{pts(points)}"{self._style(fill, op)}/>')

    def path(self, d, fill, op=None, stroke=None, sw=None):
        self._emit(f'<path d="{d}"{self._style(fill, op, stroke, sw)}/>')

    def circle(self, cx, cy, r, fill, op=None):
        self._emit(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}"{self._style(fill, op)}/>')

    def ellipse(self, cx, cy, rx, ry, fill, op=None):
        self._emit(
            f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(rx)}" ry="{num(ry)}"{self._style(fill, op)}/>')

    def line(self, x1, y1, x2, y2, stroke, sw, op=None):
        self.path(f"M{num(x1)} {num(y1)}L{num(x2)} {num(y2)}", None, op, stroke, sw)

    def polyline(self, points, stroke, sw, op=None):
        d = "M" + "L".join(f"{num(x)} {num(y)}" for x, y in points)
        self.path(d, None, op, stroke, sw)

    def open_group(self, transform):
        self._emit(f'<g transform="{transform}">')

    def close_group(self):
        self._emit("</g>")

    def _grad_id(self):
        self.grad_count += 1
        return f"g{self.grad_count}"

    def lingrad(self, x1, y1, x2, y2, stops):
        """Vertical or slanted gradient in user space; stops are (offset, colour[, opacity])."""
        gid = self._grad_id()
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(
            f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{num(x1)}" y1="{num(y1)}" '
            f'x2="{num(x2)}" y2="{num(y2)}">{s}</linearGradient>')
        return f"url(#{gid})"

    def radgrad(self, cx, cy, r, stops):
        gid = self._grad_id()
        s = "".join(self._stop(st) for st in stops)
        self.defs.append(
            f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{num(cx)}" cy="{num(cy)}" '
            f'r="{num(r)}">{s}</radialGradient>')
        return f"url(#{gid})"

    @staticmethod
    def _stop(st):
        op = f' stop-opacity="{st[2]}"' if len(st) > 2 else ""
        return f'<stop offset="{round(st[0], 3)}" stop-color="{st[1]}"{op}/>'

    def document(self, width, height, transform=None):
        self.flush()
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
                f'viewBox="0 0 {width} {height}">')
        defs = "<defs>" + "".join(self.defs) + "</defs>" if self.defs else ""
        body = "\n".join(self.body)
        if transform:
            body = f'<g transform="{transform}">\n{body}\n</g>'
        return f"{head}\n{defs}\n{body}\n</svg>\n"
