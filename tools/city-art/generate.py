#!/usr/bin/env python3
"""Writes the city backgrounds and map thumbnails as SVG.

    python3 tools/city-art/generate.py [--out resources/city] [--only PREFIX]

Deterministic: every random choice comes from a source seeded by the picture name.
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from registry import CITIES  # noqa: E402
from scene import Scene, TIMES, CITY_DAY, W, H, TOP_BAND  # noqa: E402
from svgkit import contrast_with_white, mix  # noqa: E402
import cities_a  # noqa: E402,F401
import cities_b  # noqa: E402,F401
import cities_c  # noqa: E402,F401
import cities_d  # noqa: E402,F401

THUMB_W, THUMB_H = 360, 240
MAX_FULL_BYTES = 40 * 1024


def time_of_day(prefix, view):
    if prefix == "bali":
        return TIMES[["morning", "midday", "golden"][view - 1]]
    return TIMES[CITY_DAY[view - 1]]


def top_band_contrast(tod):
    """Worst contrast of white text against the sky in the top band (sky gradient is monotone there)."""
    return min(contrast_with_white(tod.sky_top), contrast_with_white(tod.sky_band))


def render(prefix, view, crop, fn, thumb):
    name = f"{prefix}{view}"
    s = Scene(name, time_of_day(prefix, view), view, thumb)
    fn(s)
    if not thumb:
        return s.svg.document(W, H)
    x, y, w = s.crop or crop
    k = THUMB_W / w
    return s.svg.document(THUMB_W, THUMB_H, f"scale({k:.4f}) translate({-x},{-y})")


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join("resources", "city"))
    ap.add_argument("--only", help="draw only the city with this picture name prefix")
    args = ap.parse_args()

    os.makedirs(os.path.join(args.out, "thumb"), exist_ok=True)
    total = 0
    problems = []
    count = 0
    for prefix, n, crop, fn in CITIES:
        if args.only and prefix != args.only:
            continue
        for view in range(1, n + 1):
            name = f"{prefix}{view}"
            tod = time_of_day(prefix, view)
            if top_band_contrast(tod) < 4.5:
                problems.append(f"{name}: sky behind the top texts too light for white text")
            for thumb in (False, True):
                text = render(prefix, view, crop, fn, thumb)
                path = os.path.join(args.out, "thumb" if thumb else "", name + ".svg")
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                total += len(text)
                if not thumb and len(text) > MAX_FULL_BYTES:
                    problems.append(f"{name}.svg: {len(text)} bytes, above {MAX_FULL_BYTES}")
            count += 1
    print(f"{count} pictures, {total / 1024:.0f} KB in {args.out}")
    for p in problems:
        print("warning:", p, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
