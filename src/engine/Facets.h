#pragma once

#include "engine/Geometry.h"

#include <functional>
#include <string>
#include <vector>

class View;

enum class FillMethod { None, Horizontal, Vertical, Radial };

// A picture or a plain colour filling the view's rect; the fill amount cuts it horizontally,
// vertically (from fillOrigin 0 = left/bottom, 1 = right/top) or radially from the top.
struct ImageFacet {
    std::string sprite; // key into the scene's sprite table, empty for a solid colour
    Colour colour;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool raycastTarget = true;
};

enum class TextAlign { Left, Center, Right };

// UTF-8 text with <color=#rrggbb> markup and line breaks, drawn inside the view's rect. A wrapping
// text breaks its lines at word boundaries (anywhere in CJK text) to stay within the rect's width;
// with a minimum size it shrinks as far as that to fit the rect.
struct TextFacet {
    std::string text;
    float fontSize = 48;   // canvas units
    float minFontSize = 0; // canvas units; 0 never shrinks
    bool wrap = false;
    TextAlign align = TextAlign::Center;
    Colour colour{0, 0, 0, 1};
    bool raycastTarget = false;
};

// Clicks reach the handlers only while the button is enabled. `held` is kept by the engine
// while the pointer presses the button and is over it; the renderer darkens a held button and
// greys a disabled one.
struct ButtonFacet {
    std::vector<std::function<void()>> onClick;
    bool enabled = true;
    bool held = false;

    void AddListener(std::function<void()> handler) { onClick.push_back(std::move(handler)); }
    void RemoveAllListeners() { onClick.clear(); }
};

// Multiplies its alpha into the whole subtree; a non-interactable group disables the buttons in it.
struct FadeGroup {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

enum class LayoutKind { Grid, Vertical, Horizontal };

// Places the active children: a grid fills cells row by row from the top left, the linear
// groups stack children from the top or from the left.
struct LayoutGroup {
    LayoutKind kind = LayoutKind::Grid;
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    int columns = 0;               // grid only; 0 fits as many as the width allows
    Vec2 childAlignment{0, 1};     // (0,1) upper left, (0.5,0.5) middle centre
    bool controlChildSize = false; // linear groups stretch children across the group
    bool fitContent = false;       // linear groups resize themselves along the stacking axis
    bool dirty = true;
};

// A viewport whose content view is dragged by the pointer or moved by the wheel; a released
// drag flings on and slows down. The content hangs from the viewport's top left and its anchored
// position is kept within its bounds. The viewport clips its children.
struct ScrollViewFacet {
    std::string contentName;
    View* content = nullptr;
    bool horizontal = false;
    bool vertical = true;
    float wheelStep = 160;       // canvas units per wheel notch
    float deceleration = 0.135f; // share of the fling speed left after one second
    Vec2 velocity;               // canvas units per second while flinging
};
