/*
 * Finds the view under a world point by walking the tree in draw order, letting each later match
 * replace the earlier one. Collider and raycast searches share that walk and differ only in their
 * accept test.
 */
#include "engine/HitTest.h"

#include "engine/View.h"

namespace {

template <typename Accept>
void Walk(View& v, const Affine& parentWorld, Vec2 world, Accept& accept, View*& best) {
    if (!v.ActiveSelf() || v.IsDestroyed()) {
        return;
    }
    // This drops the whole subtree from collider searches too.
    if (v.fadeGroup && !v.fadeGroup->blocksRaycasts) {
        return;
    }
    Affine m = parentWorld * v.LocalTransform();
    if (accept(v) && v.LocalRect().Contains(m.Inverse().Apply(world))) {
        best = &v; // later in draw order means on top
    }
    if (v.clipChildren && !v.LocalRect().Contains(m.Inverse().Apply(world))) {
        return; // clipped content is not hit outside its viewport
    }
    // Without clipping, children are searched even when the point misses their parent, since they
    // may extend beyond its rect.
    for (auto& c : v.Children()) {
        Walk(*c, m, world, accept, best);
    }
}

template <typename Accept> View* TopmostAt(View& root, Vec2 world, Accept accept) {
    View* best = nullptr;
    // Walk applies root's own local transform, so it has to start from the parent's.
    Affine parent = root.Parent() ? root.Parent()->WorldTransform() : Affine{};
    Walk(root, parent, world, accept, best);
    return best;
}

} // namespace

bool ContainsWorldPoint(const View& view, Vec2 world) {
    return view.LocalRect().Contains(view.WorldToLocal(world));
}

View* FindColliderAt(View& root, Vec2 world) {
    return TopmostAt(root, world, [](const View& v) { return v.collider; });
}

View* FindRaycastTarget(View& root, Vec2 world) {
    return TopmostAt(root, world, [](const View& v) {
        return (v.image && v.image->raycastTarget) || (v.text && v.text->raycastTarget);
    });
}

View* ClickableButtonFor(View* target) {
    View* button = target;
    while (button && !button->button) {
        button = button->Parent();
    }
    // A disabled button ends the search; the press is not passed to an enabled one further up.
    if (!button || !button->button->enabled) {
        return nullptr;
    }
    for (View* v = button; v; v = v->Parent()) {
        if (v->fadeGroup && !v->fadeGroup->interactable) {
            return nullptr;
        }
    }
    return button;
}
