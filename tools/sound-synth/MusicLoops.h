#pragma once

#include "Signal.h"

// Music is mellow and long, so it is kept at half the effects' rate to stay light.
constexpr int MUSIC_RATE = 22050;

// Calm seamless loops: pads, a slow mallet arpeggio, a soft bass and sparse bell notes.
Signal RenderHomeMusic();
Signal RenderGameMusic();
