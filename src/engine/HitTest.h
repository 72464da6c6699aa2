#pragma once

#include "engine/Geometry.h"

class View;

// The topmost active view with a collider under the world point: board tiles only, whatever
// panels lie above them.
View* FindColliderAt(View& root, Vec2 world);

// The topmost raycast target (an image, or a text marked as one) under the world point, skipping
// subtrees under a fade group that does not block raycasts.
View* FindRaycastTarget(View& root, Vec2 world);

// The button that receives a press on target: the nearest button at or above it. Null when
// there is none, when it is disabled, or when a fade group above makes it non-interactable.
View* ClickableButtonFor(View* target);

bool ContainsWorldPoint(const View& view, Vec2 world);
