#include "engine/ViewRenderer.h"

#include "engine/TextLayout.h"
#include "engine/View.h"

#include <algorithm>
#include <cmath>

namespace {

// A held button draws darker; a disabled one greyed and half transparent.
constexpr float HELD_SHADE = 0.75f;
constexpr float DISABLED_GREY = 0.6f;
constexpr float DISABLED_ALPHA = 0.5f;
// Larger text takes at most this share of its box's height, so glyphs keep clear of the box's
// edges (a tile's letter of its tile's border).
constexpr float LARGER_TEXT_FILL = 0.92f;

// How a button's state changes the colours of its subtree.
struct Tint {
    float shade = 1;
    bool disabled = false;

    Colour Apply(Colour c) const {
        if (disabled) {
            float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
            c = {Lerp(c.r, grey, DISABLED_GREY), Lerp(c.g, grey, DISABLED_GREY),
                 Lerp(c.b, grey, DISABLED_GREY), c.a * DISABLED_ALPHA};
        }
        return {c.r * shade, c.g * shade, c.b * shade, c.a};
    }
};

TextFitRequest RequestFor(const TextFacet& t, float unitsToPixels, Rect box) {
    TextFitRequest r;
    r.maxPixels = std::max(1, static_cast<int>(std::lround(t.fontSize * unitsToPixels)));
    r.minPixels = t.minFontSize > 0
                      ? std::max(1, static_cast<int>(std::lround(t.minFontSize * unitsToPixels)))
                      : 0;
    r.wrap = t.wrap;
    r.box = {box.w, box.h};
    return r;
}

// Larger text: the text at textScale, else a quarter smaller and so on, each only where its
// lines fit the box in both directions, else the text as at scale 1 (wrapping and
// shrinking as its view allows). A text that fits at scale 1 therefore fits at every scale, and a
// few sizes are measured, not every size between.
const TextFit& FitScaled(TextLayoutCache& layouts, const TextFacet& t, float unitsToPixels,
                         Rect box, float textScale) {
    TextFitRequest normal = RequestFor(t, unitsToPixels, box);
    for (float scale = textScale; scale > 1.001f; scale -= 0.25f) {
        TextFitRequest larger = normal;
        larger.maxPixels =
            std::min(static_cast<int>(std::lround(t.fontSize * unitsToPixels * scale)),
                     static_cast<int>(box.h * LARGER_TEXT_FILL));
        larger.minPixels = 0;
        if (larger.maxPixels <= normal.maxPixels)
            break;
        const TextFit& fit = layouts.Fit(t.text, t.colour, larger);
        if (!fit.overflows && fit.extent.y <= box.h + 0.5f)
            return fit;
    }
    return layouts.Fit(t.text, t.colour, normal);
}

struct Walker {
    const CanvasSpace& space;
    const SpriteResolver& sprites;
    DrawList& out;
    TextLayoutCache* layouts;
    float textScale = 1;

    Vec2 Screen(const Affine& m, Vec2 local) const { return space.WorldToScreen(m.Apply(local)); }

    // Local point and uv of a normalised position (0..1 in both axes) of the rect.
    static Vec2 At(const Rect& r, Vec2 n) { return {r.x + n.x * r.w, r.y + n.y * r.h}; }

    void Polygon(DrawCommand& cmd, const Affine& m, const Rect& r, const std::vector<Vec2>& pts,
                 Colour colour) {
        // A convex fan over normalised points; uv flips y because sprites are stored top down.
        int base = static_cast<int>(cmd.vertices.size());
        for (Vec2 n : pts) {
            cmd.vertices.push_back({Screen(m, At(r, n)), {n.x, 1 - n.y}, colour});
        }
        for (int i = 1; i + 1 < static_cast<int>(pts.size()); ++i) {
            cmd.indices.insert(cmd.indices.end(), {base, base + i, base + i + 1});
        }
    }

    static std::vector<Vec2> RadialPoints(float amount, bool clockwise) {
        // From the top centre around the rect; corners are included as the sweep passes them.
        std::vector<Vec2> pts{{0.5f, 0.5f}, {0.5f, 1}};
        const float corners[] = {45, 135, 225, 315};
        const Vec2 cornerPts[] = {{1, 1}, {1, 0}, {0, 0}, {0, 1}};
        float sweep = std::clamp(amount, 0.0f, 1.0f) * 360;
        auto point = [&](float deg) {
            float rad = deg * 3.14159265f / 180;
            float dx = std::sin(rad), dy = std::cos(rad);
            float k = 0.5f / std::max(std::abs(dx), std::abs(dy));
            float x = dx * k;
            return Vec2{0.5f + (clockwise ? x : -x), 0.5f + dy * k};
        };
        for (int i = 0; i < 4; ++i) {
            if (corners[i] < sweep) {
                Vec2 c = cornerPts[i];
                pts.push_back(clockwise ? c : Vec2{1 - c.x, c.y});
            }
        }
        pts.push_back(point(sweep));
        return pts;
    }

    void Image(const View& v, const ImageFacet& img, const Affine& m, float alpha, Tint tint) {
        Rect r = v.LocalRect();
        if (img.fillMethod != FillMethod::None && img.fillAmount <= 0) {
            return;
        }
        DrawCommand cmd;
        if (!img.sprite.empty()) {
            cmd.spritePath = sprites ? sprites(img.sprite) : std::string{};
        }
        Vec2 scale = m.Scale() * space.UnitsToPixels();
        cmd.pixelWidth = std::max(1, static_cast<int>(std::lround(r.w * scale.x)));
        cmd.pixelHeight = std::max(1, static_cast<int>(std::lround(r.h * scale.y)));
        Colour colour = tint.Apply(img.colour);
        colour.a *= alpha;
        if (colour.a <= 0) {
            return; // invisible: a transparent viewport or an unmarked section costs nothing
        }
        float f = std::clamp(img.fillAmount, 0.0f, 1.0f);
        switch (img.fillMethod) {
        case FillMethod::None:
            Polygon(cmd, m, r, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, colour);
            break;
        case FillMethod::Horizontal: {
            float a = img.fillOrigin == 1 ? 1 - f : 0, b = img.fillOrigin == 1 ? 1 : f;
            Polygon(cmd, m, r, {{a, 0}, {b, 0}, {b, 1}, {a, 1}}, colour);
            break;
        }
        case FillMethod::Vertical: {
            float a = img.fillOrigin == 1 ? 1 - f : 0, b = img.fillOrigin == 1 ? 1 : f;
            Polygon(cmd, m, r, {{0, a}, {1, a}, {1, b}, {0, b}}, colour);
            break;
        }
        case FillMethod::Radial:
            Polygon(cmd, m, r, RadialPoints(f, img.fillClockwise), colour);
            break;
        }
        out.push_back(std::move(cmd));
    }

    Rect ScreenBox(const View& v, const Affine& m) const {
        Rect r = v.LocalRect();
        Vec2 a = Screen(m, {r.x, r.y}), b = Screen(m, {r.x + r.w, r.y + r.h});
        Vec2 c = Screen(m, {r.x, r.y + r.h}), d = Screen(m, {r.x + r.w, r.y});
        float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
        float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
        return {x0, y0, x1 - x0, y1 - y0};
    }

    void Text(const View& v, const TextFacet& t, const Affine& m, float alpha, Tint tint) {
        DrawCommand cmd;
        cmd.kind = DrawKind::Text;
        float unitsToPixels = m.Scale().y * space.UnitsToPixels();
        cmd.fontPixels = t.fontSize * unitsToPixels;
        // Scaled below a pixel a text is hidden, whatever size fitting would give it.
        if (cmd.fontPixels < 1 || t.text.empty()) {
            return;
        }
        cmd.align = t.align;
        cmd.alpha = alpha;
        cmd.box = ScreenBox(v, m);
        bool fitted = t.wrap || t.minFontSize > 0 || textScale != 1;
        if (fitted && layouts && layouts->Measurer() && !t.text.empty()) {
            const TextFit& fit = FitScaled(*layouts, t, unitsToPixels, cmd.box, textScale);
            cmd.lines = fit.lines;
            cmd.fontPixels = static_cast<float>(fit.pixels);
        } else {
            cmd.lines = ParseMarkup(t.text, t.colour);
            cmd.fontPixels *= textScale;
        }
        if (tint.shade != 1 || tint.disabled) {
            for (TextLine& line : cmd.lines) {
                for (TextRun& run : line) {
                    run.colour = tint.Apply(run.colour);
                }
            }
        }
        if (cmd.fontPixels >= 1 && !t.text.empty()) {
            out.push_back(std::move(cmd));
        }
    }

    static bool Near(const Rect& a, const Rect& clip) {
        float mx = clip.w * SCROLL_DRAW_MARGIN, my = clip.h * SCROLL_DRAW_MARGIN;
        return a.x < clip.x + clip.w + mx && a.x + a.w > clip.x - mx &&
               a.y < clip.y + clip.h + my && a.y + a.h > clip.y - my;
    }

    // cull: the viewport box a scroll view's content culls its own children against.
    void Walk(const View& v, const Affine& parentWorld, float parentAlpha, Tint tint,
              bool interactable, const Rect* cull = nullptr) {
        if (!v.ActiveSelf() || v.IsDestroyed()) {
            return;
        }
        Affine m = parentWorld * v.LocalTransform();
        float alpha = parentAlpha * (v.fadeGroup ? v.fadeGroup->alpha : 1.0f);
        if (alpha <= 0) {
            return;
        }
        interactable = interactable && (!v.fadeGroup || v.fadeGroup->interactable);
        if (v.button) {
            if (!v.button->enabled || !interactable) {
                tint.disabled = true;
            } else if (v.button->held) {
                tint.shade *= HELD_SHADE;
            }
        }
        if (v.image) {
            Image(v, *v.image, m, alpha, tint);
        }
        if (v.text) {
            Text(v, *v.text, m, alpha, tint);
        }
        Rect clipBox;
        if (v.clipChildren) {
            DrawCommand clip;
            clip.kind = DrawKind::PushClip;
            clip.box = clipBox = ScreenBox(v, m);
            out.push_back(clip);
        }
        if (v.clipChildren) {
            cull = &clipBox;
        }
        for (auto& c : v.Children()) {
            // A clipped child far outside the viewport (a scrolled-away list row, or a panel of
            // a scroll view's content) draws nothing; the margin keeps parts that stick out.
            if (cull && c->ActiveSelf() && !Near(ScreenBox(*c, m * c->LocalTransform()), *cull)) {
                continue;
            }
            bool content = v.scroll && v.scroll->content == c.get();
            Walk(*c, m, alpha, tint, interactable, content ? cull : nullptr);
        }
        if (v.clipChildren) {
            DrawCommand pop;
            pop.kind = DrawKind::PopClip;
            out.push_back(std::move(pop));
        }
    }
};

} // namespace

void BuildDrawList(const View& root, const CanvasSpace& space, const SpriteResolver& sprites,
                   DrawList& out, TextLayoutCache* layouts, float textScale) {
    out.clear();
    Walker walker{space, sprites, out, layouts, textScale};
    Affine parent;
    if (root.Parent()) {
        parent = root.Parent()->WorldTransform();
    }
    walker.Walk(root, parent, 1.0f, Tint{}, true);
}

std::optional<TextFit> FitViewText(const View& view, const CanvasSpace& space,
                                   TextLayoutCache& layouts, float textScale) {
    if (!view.text || !layouts.Measurer()) {
        return std::nullopt;
    }
    Affine m = view.WorldTransform();
    SpriteResolver noSprites;
    DrawList unused;
    Walker walker{space, noSprites, unused, &layouts, textScale};
    Rect box = walker.ScreenBox(view, m);
    return FitScaled(layouts, *view.text, m.Scale().y * space.UnitsToPixels(), box, textScale);
}
