#include "engine/ViewBinder.h"

#include "engine/Scene.h"
#include "engine/SceneError.h"

ViewBinder::ViewBinder(const Scene& scene) : scene(&scene) {}

View* ViewBinder::FindAny(View& root, const std::string& name) {
    if (root.name == name && !root.IsDestroyed()) {
        return &root;
    }
    for (auto& c : root.Children()) {
        if (View* v = FindAny(*c, name)) {
            return v;
        }
    }
    return nullptr;
}

ViewBinder& ViewBinder::Bind(View*& field, const std::string& name) {
    field = scene->root ? FindAny(*scene->root, name) : nullptr;
    if (!field) {
        missing.push_back(name);
    }
    return *this;
}

void ViewBinder::Check() const {
    if (missing.empty()) {
        return;
    }
    std::string list;
    for (const auto& name : missing) {
        list += (list.empty() ? "'" : ", '") + name + "'";
    }
    throw SceneError(scene->file + ": no view named " + list);
}
