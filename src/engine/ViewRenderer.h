#pragma once

#include "engine/CanvasSpace.h"
#include "engine/DrawList.h"

#include <functional>
#include <string>

class View;

// Resolves an image's sprite key to a file path; empty when the key is unknown.
using SpriteResolver = std::function<std::string(const std::string& key)>;

// Walks the active view tree in draw order (parents first, later siblings on top) and emits the
// draw list the backends share, so the window and the offscreen screenshots are the same code.
void BuildDrawList(const View& root, const CanvasSpace& space, const SpriteResolver& sprites,
                   DrawList& out);
