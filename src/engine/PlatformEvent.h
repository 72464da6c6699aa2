#pragma once

#include "engine/Geometry.h"
#include "engine/Key.h"

// What a backend reports between frames. Positions are screen pixels; a wheel event carries
// the pointer's position and its notches in `amount` (positive away from the user); a key event
// carries its key.
struct PlatformEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Pause, Resume, Quit, Key };
    Kind kind;
    Vec2 position;
    float amount = 0;
    KeyPress key{};
};
