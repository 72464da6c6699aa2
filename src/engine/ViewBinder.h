#pragma once

#include <string>
#include <vector>

class View;
class Scene;

// Binds a controller's view fields by name, active or not, when the controller is created.
// Check() throws SceneError naming the scene file and every missing view.
class ViewBinder {
public:
    explicit ViewBinder(const Scene& scene);
    ViewBinder& Bind(View*& field, const std::string& name);
    void Check() const;

    // The first view of the name in the subtree, active or not.
    static View* FindAny(View& root, const std::string& name);

private:
    const Scene* scene;
    std::vector<std::string> missing;
};
