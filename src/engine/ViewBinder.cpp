/*
 * Looks views up by name in one tree and gathers the failures, so a single Check() after the last
 * Bind() can report them together.
 */
#include "engine/ViewBinder.h"

#include "engine/Scene.h"
#include "engine/SceneError.h"

ViewBinder::ViewBinder(const Scene& scene) : root(scene.root.get()), file(scene.file) {}

ViewBinder::ViewBinder(View& root, std::string file) : root(&root), file(std::move(file)) {}

View* ViewBinder::FindAny(View& root, const std::string& name) {
    if (root.name == name && !root.IsDestroyed()) {
        return &root;
    }
    // Depth first: an earlier child's whole subtree is searched before the next child.
    for (auto& c : root.Children()) {
        if (View* v = FindAny(*c, name)) {
            return v;
        }
    }
    return nullptr;
}

View* ViewBinder::Find(const std::string& name) {
    View* view = root ? FindAny(*root, name) : nullptr;
    if (!view) {
        missing.push_back(name);
    }
    return view;
}

ViewBinder& ViewBinder::Bind(View*& field, const std::string& name) {
    // A failed lookup sets the field to null and binding goes on.
    field = Find(name);
    return *this;
}

void ViewBinder::Check() const {
    if (missing.empty()) {
        return;
    }
    std::string list;
    for (const auto& name : missing) {
        // Missing a and b give 'a', 'b'.
        list += (list.empty() ? "'" : ", '") + name + "'";
    }
    throw SceneError(file + ": no view named " + list);
}
