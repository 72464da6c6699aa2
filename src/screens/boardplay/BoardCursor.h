#pragma once

#include "engine/Geometry.h"

#include <memory>

class TweenManager;
class View;

// The keyboard's highlight on the board: a ring over one cell, drawn above the tiles. It keeps
// its cell while hidden, so the next key press shows it where the player left it.
class BoardCursor {
public:
    // Makes the ring under the board panel on first use.
    void Attach(View& panel);

    bool Shown() const { return shown; }
    void Show() { shown = true; }
    void Hide() { shown = false; }
    int Cell() const { return cell; }
    void SetCell(int value) { cell = value; }

    // Puts the ring over a tile standing at `world` of `side` canvas units (its scale included),
    // or takes it off the screen while hidden or without a cell.
    void Place(bool visible, Vec2 world, float side);
    // A short bump of the ring: the key asked for a move the board does not allow.
    void Refuse(TweenManager& tweens, bool reducedMotion);

    // The ring's view, for tests; null before the first Attach.
    const View* Ring() const { return ring; }

private:
    View* ring = nullptr;
    std::weak_ptr<void> ringLife;
    int cell = -1;
    bool shown = false;
};
