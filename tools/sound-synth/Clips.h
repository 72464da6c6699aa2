#pragma once

#include "Signal.h"

#include <functional>
#include <string>
#include <vector>

// One file the game loads from resources/sounds/, and how to make it.
struct Clip {
    std::string name; // without the .wav extension
    bool loop;
    std::function<Signal()> render;
};

// Every clip, effects first, then the two music loops.
std::vector<Clip> AllClips();

// Renders a clip and brings it to its final level: effects peak at -3 dBFS and start and end
// at silence; loops peak at -10 dBFS and keep their seam untouched.
Signal RenderFinished(const Clip& clip);
