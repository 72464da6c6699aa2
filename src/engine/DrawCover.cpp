#include "engine/DrawCover.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Screen boxes as x0, y0, x1, y1 (y down), inclusive of x0/y0 and exclusive of x1/y1.
struct Box {
    float x0, y0, x1, y1;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    Box Meet(const Box& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    bool Inside(const Box& o) const { return x0 >= o.x0 && y0 >= o.y0 && x1 <= o.x1 && y1 <= o.y1; }
};

constexpr float HUGE_EXTENT = std::numeric_limits<float>::max();

// Text lines are centred on the box and a line may run past its sides; a line is about 1.2
// font sizes tall, so 1.5 leaves room for any face's ascent and descent.
constexpr float LINE_ALLOWANCE = 1.5f;

// Four corners of an axis-aligned rectangle, in the order the view walker emits them.
bool Upright(const std::vector<DrawVertex>& v) {
    return v.size() == 4 && v[0].position.y == v[1].position.y &&
           v[1].position.x == v[2].position.x && v[2].position.y == v[3].position.y &&
           v[3].position.x == v[0].position.x;
}

Box Extent(const DrawCommand& cmd) {
    if (cmd.kind == DrawKind::Text) {
        float half = (static_cast<float>(std::max<std::size_t>(cmd.lines.size(), 1)) *
                          LINE_ALLOWANCE * cmd.fontPixels +
                      cmd.fontPixels) /
                     2;
        float middle = cmd.box.y + cmd.box.h / 2;
        return {-HUGE_EXTENT, std::floor(middle - half) - 1, HUGE_EXTENT,
                std::ceil(middle + half) + 1};
    }
    if (cmd.vertices.empty()) {
        return {0, 0, 0, 0};
    }
    Box b{HUGE_EXTENT, HUGE_EXTENT, -HUGE_EXTENT, -HUGE_EXTENT};
    for (const DrawVertex& v : cmd.vertices) {
        b = {std::min(b.x0, v.position.x), std::min(b.y0, v.position.y),
             std::max(b.x1, v.position.x), std::max(b.y1, v.position.y)};
    }
    // Whatever rounding a renderer does, it paints no pixel past the vertices' bounds; a
    // triangle's edge may bleed by one.
    float bleed = Upright(cmd.vertices) ? 0.0f : 1.0f;
    return {std::floor(b.x0) - bleed, std::floor(b.y0) - bleed, std::ceil(b.x1) + bleed,
            std::ceil(b.y1) + bleed};
}

// Clips as the renderers set them: the box's corner floored and its size rounded up.
Box ClipBox(const Rect& r) {
    float x = std::floor(r.x), y = std::floor(r.y);
    return {x, y, x + std::ceil(r.w), y + std::ceil(r.h)};
}

} // namespace

bool OpaqueInterior(const DrawCommand& cmd, float out[4]) {
    const auto& v = cmd.vertices;
    if (cmd.kind != DrawKind::Mesh || !cmd.spritePath.empty() ||
        cmd.indices != std::vector<int>{0, 1, 2, 0, 2, 3}) {
        return false;
    }
    for (const DrawVertex& p : v) {
        if (p.colour.a < 1) {
            return false;
        }
    }
    if (!Upright(v)) {
        return false;
    }
    float x0 = std::min(v[0].position.x, v[1].position.x);
    float x1 = std::max(v[0].position.x, v[1].position.x);
    float y0 = std::min(v[0].position.y, v[3].position.y);
    float y1 = std::max(v[0].position.y, v[3].position.y);
    // Pixels sure to be painted whether the renderer samples pixel centres or truncates the
    // corner and the size (which loses up to a pixel at the far side off whole numbers).
    out[0] = std::ceil(x0);
    out[1] = std::ceil(y0);
    out[2] = std::floor(x1) - (x0 == std::floor(x0) ? 0 : 1);
    out[3] = std::floor(y1) - (y0 == std::floor(y0) ? 0 : 1);
    return out[2] > out[0] && out[3] > out[1];
}

std::vector<bool> CoveredCommands(const DrawList& list, Vec2 screen) {
    // Forward: the clip each command draws under, the screen's edges first.
    Box whole{0, 0, screen.x, screen.y};
    std::vector<Box> clipOf(list.size(), whole);
    std::vector<Box> clips{whole};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& cmd = list[i];
        if (cmd.kind == DrawKind::PushClip) {
            clips.push_back(clips.back().Meet(ClipBox(cmd.box)));
        } else if (cmd.kind == DrawKind::PopClip && clips.size() > 1) {
            clips.pop_back();
        }
        clipOf[i] = clips.back();
    }
    // Backward: what later opaque rectangles paint. A few of them cover a whole page; only those
    // not inside another are kept.
    std::vector<bool> covered(list.size(), false);
    std::vector<Box> opaque;
    for (std::size_t i = list.size(); i-- > 0;) {
        const DrawCommand& cmd = list[i];
        if (cmd.kind != DrawKind::Mesh && cmd.kind != DrawKind::Text) {
            continue;
        }
        // What is out of sight anyway stays: the renderer clips it for little, and its picture
        // is kept warm for the frame that scrolls it in.
        Box extent = Extent(cmd).Meet(clipOf[i]);
        covered[i] = !extent.Empty() && std::any_of(opaque.begin(), opaque.end(),
                                                    [&](const Box& o) { return extent.Inside(o); });
        float interior[4];
        if (covered[i] || !OpaqueInterior(cmd, interior)) {
            continue;
        }
        Box painted = Box{interior[0], interior[1], interior[2], interior[3]}.Meet(clipOf[i]);
        if (painted.Empty() || std::any_of(opaque.begin(), opaque.end(),
                                           [&](const Box& o) { return painted.Inside(o); })) {
            continue;
        }
        std::erase_if(opaque, [&](const Box& o) { return o.Inside(painted); });
        opaque.push_back(painted);
    }
    return covered;
}
