/*
 * Looks up a loaded scene's templates, numbers and sounds by name; an unknown name throws a
 * SceneError naming the file instead of yielding a default.
 */
#include "engine/Scene.h"

#include "engine/SceneError.h"

View* Scene::Instantiate(const std::string& templateName, View& parent) const {
    auto it = templates.find(templateName);
    if (it == templates.end()) {
        throw SceneError(file + ": no template named '" + templateName + "'");
    }
    // Adds a clone, so the template can be instantiated again.
    return parent.AddChild(it->second->Clone());
}

double Scene::Value(const std::string& name) const {
    auto it = values.find(name);
    if (it == values.end()) {
        throw SceneError(file + ": no scene value named '" + name + "'");
    }
    return it->second;
}

const std::string& Scene::Sound(const std::string& key) const {
    auto it = sounds.find(key);
    if (it == sounds.end()) {
        throw SceneError(file + ": no sound named '" + key + "'");
    }
    return it->second;
}
