#pragma once

#include "engine/Geometry.h"

// What a backend reports between frames. Positions are screen pixels.
struct PlatformEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Back, Pause, Resume, Quit };
    Kind kind;
    Vec2 position;
};
