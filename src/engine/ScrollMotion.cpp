#include "engine/ScrollMotion.h"

#include "engine/View.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this speed (canvas units per second) a fling has come to rest.
constexpr float REST_SPEED = 20;
} // namespace

Vec2 ScrollBy(View& viewport, Vec2 delta) {
    ScrollViewFacet& s = *viewport.scroll;
    if (!s.content || s.content->IsDestroyed()) {
        return {};
    }
    Vec2 view = viewport.Size(), content = s.content->Size();
    Vec2 before = s.content->anchoredPosition;
    Vec2 p = before + Vec2{s.horizontal ? delta.x : 0, s.vertical ? delta.y : 0};
    // Content may move up or left only as far as it is larger than the viewport.
    p.x = std::clamp(p.x, -std::max(0.0f, content.x - view.x), 0.0f);
    p.y = std::clamp(p.y, 0.0f, std::max(0.0f, content.y - view.y));
    s.content->anchoredPosition = {s.horizontal ? p.x : before.x, s.vertical ? p.y : before.y};
    return s.content->anchoredPosition - before;
}

bool StepFling(View& viewport, float dt) {
    ScrollViewFacet& s = *viewport.scroll;
    if (dt <= 0) {
        return std::hypot(s.velocity.x, s.velocity.y) >= REST_SPEED;
    }
    Vec2 wanted = s.velocity * dt;
    Vec2 moved = ScrollBy(viewport, wanted);
    // A bound stops the fling along its axis.
    if (std::abs(moved.x - wanted.x) > 1e-3f) {
        s.velocity.x = 0;
    }
    if (std::abs(moved.y - wanted.y) > 1e-3f) {
        s.velocity.y = 0;
    }
    s.velocity = s.velocity * std::pow(s.deceleration, dt);
    if (std::hypot(s.velocity.x, s.velocity.y) < REST_SPEED) {
        s.velocity = {};
        return false;
    }
    return true;
}
