#pragma once

#include "engine/Geometry.h"

// What a backend reports between frames. Positions are screen pixels; a wheel event carries
// the pointer's position and its notches in `amount` (positive away from the user).
struct PlatformEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Pause, Resume, Quit };
    Kind kind;
    Vec2 position;
    float amount = 0;
};
