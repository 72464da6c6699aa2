#pragma once

#include "engine/Geometry.h"

class View;

// Moves a scroll view's content by delta (viewport units, y up) within its bounds and returns
// the part of delta that was applied; nothing moves without live content.
Vec2 ScrollBy(View& viewport, Vec2 delta);

// Advances a fling by dt seconds: the content moves with the facet's velocity, which decays by
// its deceleration and stops at a bound. Returns whether the fling goes on.
bool StepFling(View& viewport, float dt);
