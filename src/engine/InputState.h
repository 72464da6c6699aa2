#pragma once

#include "engine/Geometry.h"

// The pointer and keys as seen by this frame. Touch acts as the pointer.
struct InputState {
    bool pointerDown = false; // went down this frame
    bool pointerHeld = false; // is down now
    bool pointerUp = false;   // went up this frame
    Vec2 screenPosition;      // pixels, origin top left
    Vec2 worldPosition;       // canvas units, origin at the centre, y up
    bool backPressed = false;
};
