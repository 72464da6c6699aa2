#pragma once

#include "engine/CanvasSpace.h"
#include "engine/DrawList.h"
#include "engine/TextLayout.h"

#include <functional>
#include <optional>
#include <string>

class View;

// Resolves an image's sprite key to a file path; empty when the key is unknown.
using SpriteResolver = std::function<std::string(const std::string& key)>;

// A clipped view's children are drawn while they lie within this share of its size beyond its
// edges: parts that stick out stay, a list's far rows cost nothing.
constexpr float SCROLL_DRAW_MARGIN = 0.5f;

// Walks the active view tree in draw order (parents first, later siblings on top) and emits the
// draw list the backends share, so the window and the offscreen screenshots are the same code.
// Text views that wrap or shrink are laid out through layouts when it has a measurer. Every text
// is drawn textScale times larger where its rectangle has room, wrapping and shrinking as its
// view allows, never smaller than at scale 1.
void BuildDrawList(const View& root, const CanvasSpace& space, const SpriteResolver& sprites,
                   DrawList& out, TextLayoutCache* layouts = nullptr, float textScale = 1);

// The lines and size a text view takes in its rectangle as drawn now (wrapping and shrinking as
// its facet asks, measured either way); nothing without a text facet or a measurer.
std::optional<TextFit> FitViewText(const View& view, const CanvasSpace& space,
                                   TextLayoutCache& layouts, float textScale = 1);
