#pragma once

#include "engine/Geometry.h"

// Maps between screen pixels (origin top left, y down) and world canvas units (2340 high, the
// width following the screen's aspect, origin at the centre, y up).
struct CanvasSpace {
    static constexpr float CANVAS_HEIGHT = 2340;

    Vec2 screenPixels{540, 1170};

    float UnitsToPixels() const { return screenPixels.y / CANVAS_HEIGHT; }
    Vec2 CanvasSize() const {
        return {CANVAS_HEIGHT * screenPixels.x / screenPixels.y, CANVAS_HEIGHT};
    }
    Vec2 WorldToScreen(Vec2 w) const {
        float s = UnitsToPixels();
        return {screenPixels.x / 2 + w.x * s, screenPixels.y / 2 - w.y * s};
    }
    Vec2 ScreenToWorld(Vec2 p) const {
        float s = UnitsToPixels();
        return {(p.x - screenPixels.x / 2) / s, (screenPixels.y / 2 - p.y) / s};
    }
};
