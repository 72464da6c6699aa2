#pragma once

// Easing curves mapping progress 0..1 to eased progress; every curve starts at 0 and ends at 1.
enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCirc, OutCirc };

// The facility's default when a tween names none.
constexpr Ease DEFAULT_EASE = Ease::OutQuad;

float Evaluate(Ease ease, float t);
