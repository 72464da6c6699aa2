#pragma once

#include "engine/Scene.h"

#include <filesystem>
#include <string>
#include <string_view>

// Builds scenes from their JSON form. Throws SceneError naming the file and the line and column
// of malformed JSON, or the view path and key of a value of the wrong kind.
class SceneReader {
public:
    static Scene Load(const std::filesystem::path& path, const std::string& displayName);
    static Scene Parse(std::string_view json, const std::string& displayName);
};

// The screens by index, as listed in scenes/index.json under the resources folder.
class SceneCatalog {
public:
    explicit SceneCatalog(std::filesystem::path resources) : resources(std::move(resources)) {}
    Scene LoadByIndex(int index) const;
    Scene LoadByName(const std::string& name) const;

private:
    std::filesystem::path resources;
};
