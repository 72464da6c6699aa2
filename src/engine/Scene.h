#pragma once

#include "engine/View.h"

#include <map>
#include <memory>
#include <string>

// A screen loaded from data: its view tree, the templates it instantiates, its sprite and sound
// tables (keys to resource paths) and its scene values.
class Scene {
public:
    std::string file; // as named in messages, e.g. "scenes/game.json"
    std::unique_ptr<View> root;
    std::map<std::string, std::unique_ptr<View>> templates;
    std::map<std::string, std::string> sprites;
    std::map<std::string, std::string> sounds;
    std::map<std::string, double> values;

    // A copy of the named template under parent; throws SceneError naming an unknown template.
    View* Instantiate(const std::string& templateName, View& parent) const;
    double Value(const std::string& name) const;
    const std::string& Sound(const std::string& key) const;
};
