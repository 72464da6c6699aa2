#pragma once

#include "engine/Geometry.h"
#include "engine/Key.h"

#include <vector>

// One pointer event of a frame with its own position, so a fast swipe can be judged point by
// point even when several events arrive between two frames.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    Kind kind;
    Vec2 screenPosition; // pixels, origin top left
    Vec2 worldPosition;  // canvas units, origin at the centre, y up
};

// The pointer and keys as seen by this frame. Touch acts as the pointer. The flags and
// positions sum up the frame (the last position wins); pointerEvents keeps every event in order.
struct InputState {
    bool pointerDown = false;                // went down this frame
    bool pointerHeld = false;                // is down now
    bool pointerUp = false;                  // went up this frame
    Vec2 screenPosition;                     // pixels, origin top left
    Vec2 worldPosition;                      // canvas units, origin at the centre, y up
    std::vector<PointerEvent> pointerEvents; // this frame's presses, moves and releases
    float wheel = 0; // wheel notches this frame, positive away from the user
    // The back key went down this frame: the device's back key or Escape, backPresses times.
    bool backPressed = false;
    int backPresses = 0;
    std::vector<KeyPress> keys; // this frame's key presses in order

    // Takes one back press away (Escape spent on cancelling a selection); the flag stays while
    // others are left.
    void ConsumeBackPress() {
        backPresses = backPresses > 0 ? backPresses - 1 : 0;
        backPressed = backPresses > 0;
    }
    // Takes this frame's keys and back presses away from whatever runs later in the frame.
    void ConsumeKeys() {
        keys.clear();
        backPresses = 0;
        backPressed = false;
    }

    // Takes this frame's pointer and wheel input away from whatever runs later in the frame
    // (a view covering the whole screen keeps it from the game beneath).
    void ConsumePointer() {
        pointerDown = pointerHeld = pointerUp = false;
        pointerEvents.clear();
        wheel = 0;
    }
};
