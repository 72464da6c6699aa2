#pragma once

#include <string>
#include <string_view>
#include <vector>

class View;
class Scene;

// Binds a controller's view fields by name, active or not, when the controller is created.
// Check() throws SceneError naming the scene file and every missing view.
class ViewBinder {
public:
    explicit ViewBinder(const Scene& scene);
    // Binds against a scene's tree that already hangs under the canvas; `file` names it.
    ViewBinder(View& root, std::string file);
    ViewBinder& Bind(View*& field, const std::string& name);
    // The view of the name, or null with the name noted as missing.
    View* Find(const std::string& name);
    void Check() const;

    // The first view of the name in the subtree, active or not.
    static View* FindAny(View& root, const std::string& name);

private:
    View* root;
    std::string file;
    std::vector<std::string> missing;
};
