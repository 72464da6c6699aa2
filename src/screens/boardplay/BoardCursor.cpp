/*
 * Draws the keyboard cursor as one ring view, which the board panel owns. Attach must come first:
 * until then, or once the panel has destroyed the ring, Place and Refuse do nothing.
 */
#include "screens/boardplay/BoardCursor.h"

#include "engine/Tweens.h"
#include "engine/View.h"

namespace {

// The ring stands this much beyond the tile's edge.
constexpr float RING_OVERSIZE = 1.14f;

} // namespace

void BoardCursor::Attach(View& panel) {
    if (ring && !ringLife.expired())
        return;
    auto view = std::make_unique<View>("keyCursor");
    view->image.emplace();
    view->image->sprite = "keyCursor";
    view->image->raycastTarget = false; // never in the way of a press
    view->SetActive(false);
    ring = panel.AddChild(std::move(view));
    // The raw pointer cannot tell when the view dies; this watch can, and lets Attach make a new
    // ring.
    ringLife = ring->lifetime.Watch();
}

void BoardCursor::Place(bool visible, Vec2 world, float side) {
    if (!ring || ringLife.expired())
        return;
    ring->SetActive(visible);
    if (!visible)
        return;
    View* panel = ring->Parent();
    if (panel && panel->Children().back().get() != ring)
        ring->SetAsLastSibling(); // tiles made later would cover it
    ring->SetWorldPosition(world);
    Vec2 parentScale = panel ? panel->WorldScale() : Vec2{1, 1};
    // Undoes the parent's scale: side 100 under scale 2 gives 50, and a ring of 57.
    float local = parentScale.x > 0 ? side / parentScale.x : side;
    ring->sizeDelta = {local * RING_OVERSIZE, local * RING_OVERSIZE};
}

void BoardCursor::Refuse(TweenManager& tweens, bool reducedMotion) {
    if (!ring || ringLife.expired() || reducedMotion)
        return;
    // Restarts from full size, in case an earlier bump is still running.
    ring->scale = {1, 1};
    Tweens::PunchScale(tweens, *ring, {0.12f, 0.12f}, 0.2f, 4, 0.5f);
}
