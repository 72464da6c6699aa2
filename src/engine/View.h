#pragma once

#include "engine/Facets.h"
#include "engine/Geometry.h"
#include "engine/Lifetime.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// A node of the retained view tree: a rect anchored in its parent's rect, a local scale and
// z rotation, and optional facets. A view owns its children; Destroy() is deferred to the
// frame's destruction step, but the view counts as dead for tweens and routines at once.
class View {
public:
    explicit View(std::string name = {});
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    std::string name;
    std::string tag;
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    Vec2 scale{1, 1};
    float rotation = 0; // degrees, counter-clockwise
    bool collider = false;
    bool hideView = false;     // stays inactive whatever activates it
    bool clipChildren = false; // scroll viewports

    std::optional<ImageFacet> image;
    std::optional<TextFacet> text;
    std::optional<ButtonFacet> button;
    std::optional<FadeGroup> fadeGroup;
    std::optional<LayoutGroup> layout;
    std::optional<ScrollViewFacet> scroll;

    Lifetime lifetime;

    bool ActiveSelf() const { return active; }
    bool ActiveInHierarchy() const;
    void SetActive(bool value);
    bool IsDestroyed() const { return destroyed; }

    View* Parent() const { return parent; }
    const std::vector<std::unique_ptr<View>>& Children() const { return children; }
    View* AddChild(std::unique_ptr<View> child);
    // Moves this view under newParent (as its last child); keeps the world position, rotation
    // and scale when worldPositionStays is true.
    void SetParent(View* newParent, bool worldPositionStays = true);
    int SiblingIndex() const;
    void SetAsLastSibling();

    // Marks this view and its subtree dead; the tree drops them at the destruction step.
    void Destroy();
    // Removes destroyed descendants from memory; returns how many were removed.
    int FlushDestroyed();

    // The first active view of this name in the subtree (this one included), depth first.
    View* Find(const std::string& viewName);
    View* FindChild(const std::string& viewName) const;
    // A deep copy of the subtree, facets and button handlers included; lifetimes are new.
    std::unique_ptr<View> Clone() const;

    Vec2 Size() const;
    Rect LocalRect() const; // in own space, the pivot at the origin
    Affine LocalTransform() const;
    Affine WorldTransform() const;
    Vec2 WorldPosition() const; // the pivot in world units
    void SetWorldPosition(Vec2 world);
    Vec2 LocalToWorld(Vec2 local) const;
    Vec2 WorldToLocal(Vec2 world) const;
    Vec2 WorldScale() const;
    void MarkParentLayoutDirty();

private:
    Vec2 AnchorReference(const Rect& parentRect) const;
    Rect ParentRect() const;

    bool active = true;
    bool destroyed = false;
    View* parent = nullptr;
    std::vector<std::unique_ptr<View>> children;
};
