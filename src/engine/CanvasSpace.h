#pragma once

#include "engine/Geometry.h"

// Maps between screen pixels (origin top left, y down) and world canvas units (origin at the
// centre, y up). The canvas is 2340 units high with the width following the screen's aspect;
// on screens narrower than the reference phone it keeps the reference width of 1080 units and
// grows taller instead, so content laid out for that width never leaves the screen.
struct CanvasSpace {
    static constexpr float CANVAS_HEIGHT = 2340;
    static constexpr float MINIMUM_WIDTH = 1080;

    Vec2 screenPixels{540, 1170};

    Vec2 CanvasSize() const {
        float aspect = screenPixels.x / screenPixels.y;
        float width = CANVAS_HEIGHT * aspect;
        if (width < MINIMUM_WIDTH) {
            return {MINIMUM_WIDTH, MINIMUM_WIDTH / aspect};
        }
        return {width, CANVAS_HEIGHT};
    }
    float UnitsToPixels() const { return screenPixels.y / CanvasSize().y; }
    Vec2 WorldToScreen(Vec2 w) const {
        float s = UnitsToPixels();
        return {screenPixels.x / 2 + w.x * s, screenPixels.y / 2 - w.y * s};
    }
    Vec2 ScreenToWorld(Vec2 p) const {
        float s = UnitsToPixels();
        return {(p.x - screenPixels.x / 2) / s, (screenPixels.y / 2 - p.y) / s};
    }
};
