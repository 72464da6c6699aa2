#pragma once

#include "engine/SceneError.h"
#include "engine/View.h"
#include "engine/ViewBinder.h"

#include <string>

// A named part of a view made from a scene template; throws SceneError naming the template and
// the missing part.
inline View* TemplatePart(View& instance, const std::string& name) {
    View* part = ViewBinder::FindAny(instance, name);
    if (!part)
        throw SceneError("the scene template '" + instance.name + "' has no view named '" + name +
                         "'");
    return part;
}
