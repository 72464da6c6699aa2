#pragma once

#include "Signal.h"

// Sample rate of the short effects.
constexpr int EFFECT_RATE = 44100;

// The note a selection of `index` tiles sounds (1 to 12), climbing a major pentatonic from C5.
Signal RenderNote(int index);
Signal RenderCorrect();
Signal RenderPraise();
Signal RenderExtraWord();
Signal RenderCoinSlide();
Signal RenderCoinCollect();
Signal RenderIntro();
Signal RenderButton();
Signal RenderSuccess();
Signal RenderLastSuccess();
Signal RenderPick();
