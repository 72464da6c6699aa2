#pragma once

// The keys the game answers to; every other key is ignored by the backends.
enum class Key { Up, Down, Left, Right, Space, Enter, Escape, Tab, F11 };

// One press of a key; Shift held with it (Shift+Tab walks the focus backwards).
struct KeyPress {
    Key key = Key::Enter;
    bool shift = false;

    bool operator==(const KeyPress&) const = default;
};
