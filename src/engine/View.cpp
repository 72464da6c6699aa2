/*
 * Keeps a tree of rectangles and works out where each one lies. A parent owns its children, and
 * each child points back through a raw pointer set by AddChild. Sizes and transforms are computed
 * on demand by walking up the tree, so a change to a parent shows at once in its descendants.
 * Adding, reordering, showing or destroying a child marks the parent's layout dirty. Removal takes
 * two steps: Destroy marks a subtree, and FlushDestroyed later frees it.
 */
#include "engine/View.h"

#include <algorithm>

View::View(std::string name) : name(std::move(name)) {}

View::~View() = default;

bool View::ActiveInHierarchy() const {
    for (const View* v = this; v; v = v->parent) {
        if (!v->active || v->destroyed) {
            return false;
        }
    }
    return true;
}

void View::SetActive(bool value) {
    // A view with hideView set stays inactive whatever is asked.
    value = value && !hideView;
    if (active != value) {
        active = value;
        MarkParentLayoutDirty();
    }
}

View* View::AddChild(std::unique_ptr<View> child) {
    child->parent = this;
    children.push_back(std::move(child));
    if (layout) {
        layout->dirty = true;
    }
    return children.back().get();
}

void View::SetParent(View* newParent, bool worldPositionStays) {
    // Roots and null parents are refused, because ownership can only pass from one parent's list
    // to another's.
    if (!parent || !newParent || newParent == parent) {
        if (newParent == parent) {
            SetAsLastSibling();
        }
        return;
    }
    for (View* p = newParent; p; p = p->parent) {
        if (p == this) {
            return; // would make a cycle
        }
    }
    // Both values depend on the old parent, so they are read before the move.
    Affine world = WorldTransform();
    Vec2 size = Size();
    auto it = std::find_if(parent->children.begin(), parent->children.end(),
                           [this](const auto& c) { return c.get() == this; });
    // Ownership is taken out first; erasing the slot while it still owned this view would delete
    // it.
    std::unique_ptr<View> self = std::move(*it);
    parent->children.erase(it);
    MarkParentLayoutDirty();
    newParent->AddChild(std::move(self));
    if (!worldPositionStays) {
        return;
    }
    Affine local = newParent->WorldTransform().Inverse() * world;
    Rect pr = ParentRect();
    Vec2 span = (anchorMax - anchorMin) * Vec2{pr.w, pr.h};
    // Solves Size() for sizeDelta under the new parent: a width of 100 with anchors spanning a 300
    // wide parent needs -200.
    sizeDelta = size - span;
    anchoredPosition = Vec2{local.tx, local.ty} - AnchorReference(pr);
    rotation = local.RotationDegrees();
    scale = local.Scale();
}

int View::SiblingIndex() const {
    if (!parent) {
        return 0;
    }
    for (size_t i = 0; i < parent->children.size(); ++i) {
        if (parent->children[i].get() == this) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void View::SetAsLastSibling() {
    if (!parent) {
        return;
    }
    auto& list = parent->children;
    auto it =
        std::find_if(list.begin(), list.end(), [this](const auto& c) { return c.get() == this; });
    // Moves one entry to the end and keeps the others in order: a, b, c with a chosen becomes b,
    // c, a.
    std::rotate(it, it + 1, list.end());
    MarkParentLayoutDirty();
}

void View::Destroy() {
    if (destroyed) {
        return;
    }
    destroyed = true;
    // The lifetime ends here, while the object itself stays in memory until the flush.
    lifetime.End();
    for (auto& c : children) {
        c->Destroy();
    }
    MarkParentLayoutDirty();
}

// Frees destroyed descendants but not this view itself. A destroyed child goes with its whole
// subtree and counts as one.
int View::FlushDestroyed() {
    int removed = 0;
    for (auto& c : children) {
        if (!c->destroyed) {
            removed += c->FlushDestroyed();
        }
    }
    auto it = std::remove_if(children.begin(), children.end(), [&](const auto& c) {
        if (c->destroyed) {
            ++removed;
            return true;
        }
        return false;
    });
    children.erase(it, children.end());
    return removed;
}

// Searches depth first, starting with this view, and skips the whole subtree of an inactive or
// destroyed view.
View* View::Find(const std::string& viewName) {
    if (!active || destroyed) {
        return nullptr;
    }
    if (name == viewName) {
        return this;
    }
    for (auto& c : children) {
        if (View* found = c->Find(viewName)) {
            return found;
        }
    }
    return nullptr;
}

// Looks at direct children only and, unlike Find, also returns inactive ones.
View* View::FindChild(const std::string& viewName) const {
    for (auto& c : children) {
        if (c->name == viewName && !c->destroyed) {
            return c.get();
        }
    }
    return nullptr;
}

// The copy is a root owned by the caller, and destroyed children are left out.
std::unique_ptr<View> View::Clone() const {
    auto copy = std::make_unique<View>(name);
    copy->tag = tag;
    copy->anchorMin = anchorMin;
    copy->anchorMax = anchorMax;
    copy->pivot = pivot;
    copy->anchoredPosition = anchoredPosition;
    copy->sizeDelta = sizeDelta;
    copy->scale = scale;
    copy->rotation = rotation;
    copy->collider = collider;
    copy->hideView = hideView;
    copy->clipChildren = clipChildren;
    copy->image = image;
    copy->text = text;
    copy->button = button;
    copy->fadeGroup = fadeGroup;
    copy->layout = layout;
    if (copy->layout) {
        copy->layout->dirty = true;
    }
    copy->scroll = scroll;
    copy->active = active;
    for (auto& c : children) {
        if (!c->destroyed) {
            copy->AddChild(c->Clone());
        }
    }
    if (copy->scroll) {
        // Looked up by name once the children exist, so the copy scrolls its own content and not
        // the source's. Find gives null if no active view matches.
        copy->scroll->content = copy->Find(copy->scroll->contentName);
    }
    return copy;
}

// A root's parent rectangle is empty, so its anchors add nothing and its size is sizeDelta alone.
Rect View::ParentRect() const {
    if (!parent) {
        return {0, 0, 0, 0};
    }
    return parent->LocalRect();
}

// The pivot picks a point within the anchored span: for a parent from -100 to 100, anchors 0 and 1
// with pivot 0.5 give 0.
Vec2 View::AnchorReference(const Rect& pr) const {
    Vec2 aMin{pr.x + anchorMin.x * pr.w, pr.y + anchorMin.y * pr.h};
    Vec2 aMax{pr.x + anchorMax.x * pr.w, pr.y + anchorMax.y * pr.h};
    return aMin + (aMax - aMin) * pivot;
}

Vec2 View::Size() const {
    Rect pr = ParentRect();
    return (anchorMax - anchorMin) * Vec2{pr.w, pr.h} + sizeDelta;
}

// The origin is the pivot: a 100 by 40 view with a centred pivot starts at -50, -20.
Rect View::LocalRect() const {
    Vec2 s = Size();
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Affine View::LocalTransform() const {
    Vec2 pos = parent ? AnchorReference(ParentRect()) + anchoredPosition : anchoredPosition;
    return Affine::Trs(pos, rotation, scale);
}

Affine View::WorldTransform() const {
    Affine m = LocalTransform();
    for (const View* p = parent; p; p = p->parent) {
        // Each ancestor multiplies from the left, so it acts after the transforms below it.
        m = p->LocalTransform() * m;
    }
    return m;
}

Vec2 View::WorldPosition() const {
    Affine m = WorldTransform();
    return {m.tx, m.ty};
}

void View::SetWorldPosition(Vec2 world) {
    Vec2 local = parent ? parent->WorldToLocal(world) : world;
    Vec2 ref = parent ? AnchorReference(ParentRect()) : Vec2{};
    // LocalTransform adds the anchor reference back, so it is taken off here.
    anchoredPosition = local - ref;
}

Vec2 View::LocalToWorld(Vec2 local) const {
    return WorldTransform().Apply(local);
}

Vec2 View::WorldToLocal(Vec2 world) const {
    return WorldTransform().Inverse().Apply(world);
}

Vec2 View::WorldScale() const {
    return WorldTransform().Scale();
}

void View::MarkParentLayoutDirty() {
    if (parent && parent->layout) {
        parent->layout->dirty = true;
    }
}
