#pragma once

#include "engine/View.h"

#include <algorithm>
#include <cmath>

// Where a view's rectangle lies on the canvas, in world units.
inline Rect WorldRect(const View& view) {
    Rect local = view.LocalRect();
    Vec2 a = view.LocalToWorld({local.x, local.y});
    Vec2 b = view.LocalToWorld({local.x + local.w, local.y + local.h});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}
