/*
 * Keeps keyboard focus on one button of a view tree and draws the ring around it. A move collects
 * the buttons in the tree, keeps those a press would hit or a scroll view hides, sorts them into
 * reading order and steps from the current one. The focus is a raw pointer paired with a lifetime
 * watcher, and it is tested again on each query, so it falls away when its button is destroyed,
 * covered or faded. World coordinates have y pointing up and their origin at the screen's centre,
 * while the ring is drawn in screen pixels.
 */
#include "engine/KeyFocus.h"

#include "engine/HitTest.h"
#include "engine/ScrollMotion.h"
#include "engine/View.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this opacity a button counts as faded out.
constexpr float VISIBLE_ALPHA = 0.05f;
// The ring's rims in screen pixels, and its gap to the button's edge.
constexpr float RING_GAP = 3;
constexpr float BRIGHT_RIM = 4;
constexpr float DARK_RIM = 2;
constexpr float REFERENCE_HEIGHT = 1170;
constexpr Colour BRIGHT{1.0f, 0.78f, 0.16f, 1};
constexpr Colour DARK{0.1f, 0.11f, 0.2f, 0.9f};

// Keeps the box beside the view so that sorting need not work it out for each comparison.
struct Placed {
    View* view;
    Rect box; // world units, y up
};

// The upright box around the four transformed corners. All four are needed because a rotated view
// can have any of them as its extreme.
Rect WorldBox(const View& v) {
    Affine m = v.WorldTransform();
    Rect r = v.LocalRect();
    Vec2 corners[] = {m.Apply({r.x, r.y}), m.Apply({r.x + r.w, r.y}), m.Apply({r.x, r.y + r.h}),
                      m.Apply({r.x + r.w, r.y + r.h})};
    float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (Vec2 c : corners) {
        x0 = std::min(x0, c.x);
        x1 = std::max(x1, c.x);
        y0 = std::min(y0, c.y);
        y1 = std::max(y1, c.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// Fade groups multiply up the parent chain: a group at 0.2 inside another at 0.2 gives 0.04, which
// is below VISIBLE_ALPHA.
float Opacity(const View& v) {
    float alpha = 1;
    for (const View* p = &v; p; p = p->Parent())
        if (p->fadeGroup)
            alpha *= p->fadeGroup->alpha;
    return alpha;
}

// Stopping at an inactive or destroyed view leaves out its whole subtree.
void Collect(View& v, std::vector<View*>& out) {
    if (!v.ActiveSelf() || v.IsDestroyed())
        return;
    if (v.button)
        out.push_back(&v);
    for (auto& child : v.Children())
        Collect(*child, out);
}

// A solid rectangle in screen pixels.
void Bar(DrawList& out, Rect r, Colour colour) {
    DrawCommand cmd;
    cmd.pixelWidth = std::max(1, static_cast<int>(std::lround(r.w)));
    cmd.pixelHeight = std::max(1, static_cast<int>(std::lround(r.h)));
    cmd.vertices = {{{r.x, r.y}, {0, 0}, colour},
                    {{r.x + r.w, r.y}, {1, 0}, colour},
                    {{r.x + r.w, r.y + r.h}, {1, 1}, colour},
                    {{r.x, r.y + r.h}, {0, 1}, colour}};
    cmd.indices = {0, 1, 2, 0, 2, 3};
    out.push_back(std::move(cmd));
}

// A frame of the given thickness just outside the rectangle.
void Frame(DrawList& out, Rect r, float thickness, Colour colour) {
    // The two horizontal bars include the corners and the side bars fit between them, so no pixel
    // area is covered twice, which would show with a translucent colour.
    Bar(out, {r.x - thickness, r.y - thickness, r.w + 2 * thickness, thickness}, colour);
    Bar(out, {r.x - thickness, r.y + r.h, r.w + 2 * thickness, thickness}, colour);
    Bar(out, {r.x - thickness, r.y, thickness, r.h}, colour);
    Bar(out, {r.x + r.w, r.y, thickness, r.h}, colour);
}

// Starts at the parent, so a view's own scroll component does not count; the nearest scrolling
// ancestor wins.
View* ViewportOf(const View& v) {
    for (View* p = v.Parent(); p; p = p->Parent())
        if (p->scroll)
            return p;
    return nullptr;
}

// A view counts as within itself, and a null view, such as a raycast that hit nothing, is within
// nothing.
bool Within(const View* v, const View* ancestor) {
    for (; v; v = v->Parent())
        if (v == ancestor)
            return true;
    return false;
}

// The tests that do not depend on position or on what lies above the button. Both ways of being
// offered, in view and scrolled out, start from them.
bool Pressable(View& button) {
    if (!button.button || !button.ActiveInHierarchy() || button.IsDestroyed() ||
        ClickableButtonFor(&button) != &button || Opacity(button) < VISIBLE_ALPHA)
        return false;
    Rect box = WorldBox(button);
    return box.w >= 1 && box.h >= 1; // not scaled away
}

Vec2 Centre(const Rect& box) {
    return {box.x + box.w / 2, box.y + box.h / 2};
}

} // namespace

bool KeyFocus::ScrolledOut(View& root, View& button) {
    View* viewport = ViewportOf(button);
    if (!viewport || !Pressable(button))
        return false;
    if (ContainsWorldPoint(*viewport, Centre(WorldBox(button))))
        return false; // in view: a press decides
    // The viewport itself must not lie under a panel.
    return Within(FindRaycastTarget(root, Centre(WorldBox(*viewport))), viewport);
}

void KeyFocus::BringIntoView(View& button) {
    View* viewport = ViewportOf(button);
    if (!viewport)
        return;
    Rect view = viewport->LocalRect();
    // Taken into the viewport's own space, so the shift is right even when the viewport is scaled.
    Vec2 at = viewport->WorldToLocal(Centre(WorldBox(button)));
    Vec2 middle{view.x + view.w / 2, view.y + view.h / 2};
    // Stops a glide still under way, which would carry the button off again.
    viewport->scroll->velocity = {};
    // Only an axis the view scrolls along is moved. With the middle at y 0 and the button at -300,
    // the content is asked to move by 300.
    ScrollBy(*viewport, {viewport->scroll->horizontal ? middle.x - at.x : 0,
                         viewport->scroll->vertical ? middle.y - at.y : 0});
}

bool KeyFocus::IsReachable(View& root, const CanvasSpace& space, View& button) {
    if (!Pressable(button))
        return false;
    Vec2 centre = Centre(WorldBox(button));
    // The canvas is centred on the world origin, so half its size is the limit on either side.
    Vec2 half = space.CanvasSize() * 0.5f;
    if (std::fabs(centre.x) > half.x || std::fabs(centre.y) > half.y)
        return false; // off the screen
    // A panel on top takes the raycast, and the button found from it is then a different one or
    // none.
    return ClickableButtonFor(FindRaycastTarget(root, centre)) == &button;
}

std::vector<View*> KeyFocus::Reachable(View& root, const CanvasSpace& space) {
    std::vector<View*> all;
    Collect(root, all);
    std::vector<Placed> placed;
    for (View* v : all)
        if (IsReachable(root, space, *v) || ScrolledOut(root, *v))
            placed.push_back({v, WorldBox(*v)});
    auto centreY = [](const Placed& p) { return p.box.y + p.box.h / 2; };
    // Larger y is higher on the screen, so descending order puts the top row first.
    std::stable_sort(placed.begin(), placed.end(),
                     [&](const Placed& a, const Placed& b) { return centreY(a) > centreY(b); });
    // Buttons whose centres lie within half a button's height of a row's first share its row.
    std::vector<View*> ordered;
    // Each row is measured from its first button, not from the previous one, so a slanting line of
    // buttons cannot chain into one row. With heights of 100, centres at 500 and 460 share a row
    // (40 < 50), but 500 and 440 do not.
    for (std::size_t first = 0; first < placed.size();) {
        std::size_t end = first + 1;
        float rowY = centreY(placed[first]);
        while (end < placed.size() && std::fabs(centreY(placed[end]) - rowY) <
                                          std::min(placed[first].box.h, placed[end].box.h) / 2)
            ++end;
        std::stable_sort(placed.begin() + static_cast<long>(first),
                         placed.begin() + static_cast<long>(end),
                         [](const Placed& a, const Placed& b) { return a.box.x < b.box.x; });
        for (std::size_t i = first; i < end; ++i)
            ordered.push_back(placed[i].view);
        first = end;
    }
    return ordered;
}

void KeyFocus::Move(View& root, const CanvasSpace& space, bool backwards) {
    std::vector<View*> buttons = Reachable(root, space);
    if (buttons.empty()) {
        Clear();
        return;
    }
    // May drop a stale focus and return null. Null is not in the list, so the search fails and the
    // move starts from an end.
    View* current = Focused(root, space);
    auto at = std::find(buttons.begin(), buttons.end(), current);
    std::size_t next;
    if (at == buttons.end())
        next = backwards ? buttons.size() - 1 : 0;
    else {
        std::size_t index = static_cast<std::size_t>(at - buttons.begin());
        // Adding the size first keeps the unsigned index from going below zero: with 3 buttons,
        // back from 0 is (0 + 3 - 1) % 3 = 2.
        next = backwards ? (index + buttons.size() - 1) % buttons.size()
                         : (index + 1) % buttons.size();
    }
    view = buttons[next];
    // Taken together with the pointer; the watcher is what later tells whether the pointer may
    // still be used.
    life = view->lifetime.Watch();
    // A listed button that is not reachable is one scrolled out of sight. It has to come into
    // view, or the next Focused() would drop it.
    if (!IsReachable(root, space, *view))
        BringIntoView(*view);
}

View* KeyFocus::Focused(View& root, const CanvasSpace& space) {
    if (!view)
        return nullptr;
    // The lifetime test must come first, as IsReachable reads through the pointer.
    if (life.expired() || !IsReachable(root, space, *view)) {
        Clear();
        return nullptr;
    }
    return view;
}

void KeyFocus::Clear() {
    view = nullptr;
    life.reset();
}

void KeyFocus::AppendRing(View& root, const CanvasSpace& space, DrawList& out) {
    View* focused = Focused(root, space);
    if (!focused)
        return;
    Rect world = WorldBox(*focused);
    // Rims as thick on a large window as on the reference one.
    float k = std::max(1.0f, space.screenPixels.y / REFERENCE_HEIGHT);
    // A screen 2340 pixels high gives k = 2 and rims of 8 and 4 pixels; screens below the
    // reference height keep k = 1.
    float gap = RING_GAP * k, bright = BRIGHT_RIM * k, dark = DARK_RIM * k;
    // Screen y runs downwards, so the world box's top edge gives the first corner.
    Vec2 a = space.WorldToScreen({world.x, world.y + world.h});
    Vec2 b = space.WorldToScreen({world.x + world.w, world.y});
    Rect box{a.x - gap, a.y - gap, b.x - a.x + 2 * gap, b.y - a.y + 2 * gap};
    Frame(out, box, bright, BRIGHT);
    // Grown by the bright rim's thickness, so the dark rim starts where the bright one ends.
    Frame(out, {box.x - bright, box.y - bright, box.w + 2 * bright, box.h + 2 * bright}, dark,
          DARK);
}
