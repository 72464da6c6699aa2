/*
 * Sizes and places the children of views that carry a layout group, as a grid or as a row or
 * column. Each arrangement measures its active children, works out the space left inside the
 * padding, shares that out by the alignment and pins each child by its top-left corner. Offsets
 * are counted downwards from the group's top edge and turned into the y-up anchored position in
 * one place. A walk over the tree rebuilds the groups marked dirty and clears their marks.
 */
#include "engine/Layout.h"

#include "engine/View.h"

#include <algorithm>
#include <cmath>

namespace {

// Inactive and destroyed children take up no cell and no gap.
std::vector<View*> ActiveChildren(View& view) {
    std::vector<View*> list;
    for (auto& c : view.Children()) {
        if (c->ActiveSelf() && !c->IsDestroyed()) {
            list.push_back(c.get());
        }
    }
    return list;
}

// Puts the child's top-left corner at (left, top) measured from the group's top-left corner.
void PlaceTopLeft(View& child, float left, float top, Vec2 size) {
    // With both anchors on the same point, sizeDelta is the child's full size whatever the size of
    // the parent.
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The position is that of the pivot, hence the pivot's share of the size. For a 100x40 child
    // with a centred pivot at left 10, top 20 it is (60, -40).
    child.anchoredPosition = {left + child.pivot.x * size.x, -top - (1 - child.pivot.y) * size.y};
}

void RebuildGrid(View& view, const LayoutGroup& g) {
    auto kids = ActiveChildren(view);
    Vec2 size = view.Size();
    float innerW = size.x - g.paddingLeft - g.paddingRight;
    float innerH = size.y - g.paddingTop - g.paddingBottom;
    int columns = g.columns;
    // Without a fixed count, as many columns as fit. n cells have n - 1 gaps, so one gap is added
    // to the width first: 320 wide with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    if (columns <= 0) {
        columns = std::max(
            1, static_cast<int>(std::floor((innerW + g.spacing.x) / (g.cellSize.x + g.spacing.x))));
    }
    int count = static_cast<int>(kids.size());
    // A single short row is aligned by the cells it fills, not by the full column count. The inner
    // max keeps the width sensible with no children.
    int usedCols = std::min(columns, std::max(count, 1));
    // Rounds up: 7 children in 3 columns need (7 + 2) / 3 = 3 rows.
    int rows = (count + columns - 1) / columns;
    float blockW = usedCols * g.cellSize.x + (usedCols - 1) * g.spacing.x;
    float blockH = rows * g.cellSize.y + std::max(rows - 1, 0) * g.spacing.y;
    float offX = g.paddingLeft + (innerW - blockW) * g.childAlignment.x;
    // Alignment y is 1 at the top, while offsets count from the top, so it is reversed.
    float offY = g.paddingTop + (innerH - blockH) * (1 - g.childAlignment.y);
    for (int i = 0; i < count; ++i) {
        int col = i % columns;
        int row = i / columns;
        PlaceTopLeft(*kids[i], offX + col * (g.cellSize.x + g.spacing.x),
                     offY + row * (g.cellSize.y + g.spacing.y), g.cellSize);
    }
}

void RebuildLinear(View& view, LayoutGroup& g) {
    auto kids = ActiveChildren(view);
    bool vertical = g.kind == LayoutKind::Vertical;
    float total = 0;
    for (size_t i = 0; i < kids.size(); ++i) {
        Vec2 s = kids[i]->Size();
        // A gap goes before each child except the first.
        total += (vertical ? s.y : s.x) + (i ? (vertical ? g.spacing.y : g.spacing.x) : 0);
    }
    if (g.fitContent) {
        // Grow or shrink along the stacking axis, keeping the pivot side in place.
        if (vertical) {
            // sizeDelta is what is added to the span between the anchors. Content of 500 stretched
            // over a parent of 800 needs -300.
            view.sizeDelta.y = total + g.paddingTop + g.paddingBottom -
                               (view.anchorMax.y - view.anchorMin.y) *
                                   (view.Parent() ? view.Parent()->Size().y : 0);
        } else {
            view.sizeDelta.x = total + g.paddingLeft + g.paddingRight -
                               (view.anchorMax.x - view.anchorMin.x) *
                                   (view.Parent() ? view.Parent()->Size().x : 0);
        }
    }
    // Read only now, because fitting to the content may have just changed the size.
    Vec2 size = view.Size();
    float innerW = size.x - g.paddingLeft - g.paddingRight;
    float innerH = size.y - g.paddingTop - g.paddingBottom;
    // Space left over goes before the first child by its aligned share; a group fitted to its
    // content has none left.
    float cursor = vertical ? g.paddingTop + (innerH - total) * (1 - g.childAlignment.y)
                            : g.paddingLeft + (innerW - total) * g.childAlignment.x;
    for (View* kid : kids) {
        Vec2 s = kid->Size();
        if (vertical) {
            // Only the size across the stacking axis is taken over; along it the child keeps its
            // own, which `total` was built from.
            if (g.controlChildSize) {
                s.x = innerW;
            }
            float left = g.paddingLeft + (innerW - s.x) * g.childAlignment.x;
            PlaceTopLeft(*kid, left, cursor, s);
            cursor += s.y + g.spacing.y;
        } else {
            if (g.controlChildSize) {
                s.y = innerH;
            }
            float top = g.paddingTop + (innerH - s.y) * (1 - g.childAlignment.y);
            PlaceTopLeft(*kid, cursor, top, s);
            cursor += s.x + g.spacing.x;
        }
    }
}

} // namespace

void RebuildLayout(View& view) {
    if (!view.layout) {
        return;
    }
    if (view.layout->kind == LayoutKind::Grid) {
        RebuildGrid(view, *view.layout);
    } else {
        RebuildLinear(view, *view.layout);
    }
    view.layout->dirty = false;
}

// An inactive subtree is skipped with its dirty marks intact, so it is rebuilt by the first pass
// after it becomes active. A parent goes first because placing a child can change the size that
// the child's own layout works from.
void RebuildDirtyLayouts(View& root) {
    if (!root.ActiveSelf() || root.IsDestroyed()) {
        return;
    }
    if (root.layout && root.layout->dirty) {
        RebuildLayout(root);
    }
    for (auto& c : root.Children()) {
        RebuildDirtyLayouts(*c);
    }
}
