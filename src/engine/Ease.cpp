/*
 * Maps progress to eased progress by one formula per curve, clamping the input first, so a
 * progress of 1.3 counts as 1 and the circular curves do not take the root of a negative number.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

float Evaluate(Ease ease, float t) {
    constexpr float PI = 3.14159265358979f;
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad:
        return t * t;
    case Ease::OutQuad:
        return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
        return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    }
    return t;
}
