/*
 * Checks the geometry, activity and ownership of the view tree. The geometry tests build a few
 * boxes under a 1000 by 2000 root, rebuild a layout or change a view, then compare world positions
 * worked out by hand. The root is centred on the world origin with y pointing up, so its edges lie
 * at x = ±500 and y = ±1000.
 */
#include "engine/Layout.h"
#include "engine/View.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<View> MakeCanvas() {
    auto root = std::make_unique<View>("Canvas");
    root->sizeDelta = {1000, 2000};
    return root;
}

// The parent takes ownership, so the returned pointer is borrowed and dangles once the view is
// released. With no position given, the box sits at its parent's centre.
View* AddBox(View& parent, const std::string& name, Vec2 size, Vec2 pos = {}) {
    auto v = std::make_unique<View>(name);
    v->sizeDelta = size;
    v->anchoredPosition = pos;
    return parent.AddChild(std::move(v));
}

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3);
    EXPECT_NEAR(actual.y, expected.y, 1e-3);
}

TEST(ViewTree, GridPlacesChildIInCellIRowByRowFromTopLeft) {
    auto root = MakeCanvas();
    View* grid = AddBox(*root, "grid", {300, 200});
    grid->layout = LayoutGroup{};
    grid->layout->cellSize = {100, 100};
    grid->layout->columns = 3;
    // Five children in three columns leave the second row part filled. Child 3 is in row 1, column
    // 0, so its centre is (-150 + 50, 100 - 150) = (-100, -50).
    for (int i = 0; i < 5; ++i) {
        AddBox(*grid, "c" + std::to_string(i), {10, 10});
    }
    RebuildLayout(*grid);
    // The grid's top left corner is (-150, 100) in world units; cell centres follow from it.
    const Vec2 expected[] = {{-100, 50}, {0, 50}, {100, 50}, {-100, -50}, {0, -50}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        ExpectNear(grid->Children()[i]->WorldPosition(), expected[i]);
        ExpectNear(grid->Children()[i]->Size(), {100, 100});
    }
}

TEST(ViewTree, GridSkipsInactiveChildrenAndRebuildsWhenDirty) {
    auto root = MakeCanvas();
    View* grid = AddBox(*root, "grid", {200, 200});
    grid->layout = LayoutGroup{};
    grid->layout->cellSize = {100, 100};
    grid->layout->columns = 2;
    View* a = AddBox(*grid, "a", {1, 1});
    View* b = AddBox(*grid, "b", {1, 1});
    RebuildDirtyLayouts(*root);
    ExpectNear(b->WorldPosition(), {50, 50});
    // Deactivating a child marks its parent's layout dirty. The next rebuild then moves b from
    // cell 1, at x = -100 + 150 = 50, to cell 0, at x = -100 + 50 = -50.
    a->SetActive(false);
    EXPECT_TRUE(grid->layout->dirty);
    RebuildDirtyLayouts(*root);
    ExpectNear(b->WorldPosition(), {-50, 50});
}

TEST(ViewTree, VerticalLayoutStacksFromTheTopWithSpacing) {
    auto root = MakeCanvas();
    View* list = AddBox(*root, "list", {400, 1000});
    list->layout = LayoutGroup{};
    list->layout->kind = LayoutKind::Vertical;
    list->layout->spacing = {0, 10};
    list->layout->childAlignment = {0.5f, 1};
    AddBox(*list, "a", {200, 100});
    AddBox(*list, "b", {200, 50});
    RebuildLayout(*list);
    // The list's top edge is y = 500. Box a spans 500 to 400, centre 450; after the gap of 10, b
    // spans 390 to 340, centre 365.
    ExpectNear(list->Children()[0]->WorldPosition(), {0, 450});
    ExpectNear(list->Children()[1]->WorldPosition(), {0, 365});
}

TEST(ViewTree, AnchorsStretchAndPivotPlacesTheRect) {
    auto root = MakeCanvas();
    View* band = AddBox(*root, "band", {0, 100});
    band->anchorMin = {0, 1};
    band->anchorMax = {1, 1};
    band->pivot = {0.5f, 1};
    // On the stretched axis sizeDelta is added to the anchor span, 1000 + 0. On y the anchors
    // coincide, so the height is the plain 100.
    ExpectNear(band->Size(), {1000, 100});
    ExpectNear(band->WorldPosition(), {0, 1000});
    ExpectNear(band->LocalToWorld({0, -100}), {0, 900});
    ExpectNear(band->WorldToLocal({500, 950}), {500, -50});
}

TEST(ViewTree, ReparentingKeepsTheWorldPositionScaleAndRotation) {
    auto root = MakeCanvas();
    View* a = AddBox(*root, "a", {100, 100}, {200, 300});
    a->scale = {2, 2};
    a->rotation = 90;
    View* child = AddBox(*a, "child", {10, 10}, {20, 0});
    Vec2 before = child->WorldPosition();
    View* b = AddBox(*root, "b", {50, 50}, {-100, -100});
    child->SetParent(b);
    EXPECT_EQ(child->Parent(), b);
    ExpectNear(child->WorldPosition(), before);
    // b is unscaled and unrotated, so the child itself must take over a's scale and rotation to
    // look the same.
    ExpectNear(child->scale, {2, 2});
    EXPECT_NEAR(child->rotation, 90, 1e-3);
}

TEST(ViewTree, FindSeesOnlyActiveViewsAndDestroyIsDeferred) {
    auto root = MakeCanvas();
    View* panel = AddBox(*root, "panel", {10, 10});
    AddBox(*panel, "button", {10, 10});
    EXPECT_NE(root->Find("button"), nullptr);
    panel->SetActive(false);
    EXPECT_EQ(root->Find("button"), nullptr);
    panel->SetActive(true);
    // The watch is on the button, a child of the panel, so its expiry shows that Destroy also ends
    // the lifetimes of descendants.
    auto watch = panel->Children()[0]->lifetime.Watch();
    panel->Destroy();
    EXPECT_TRUE(watch.expired()) << "a destroyed view is dead for its watchers at once";
    EXPECT_EQ(root->Children().size(), 1u) << "memory is released at the destruction step";
    EXPECT_EQ(root->FlushDestroyed(), 1);
    EXPECT_TRUE(root->Children().empty());
}

TEST(ViewTree, HideViewKeepsItsViewHidden) {
    View v("hidden");
    v.hideView = true;
    v.SetActive(true);
    EXPECT_FALSE(v.ActiveSelf());
}

TEST(ViewTree, CloneCopiesTheSubtreeWithFreshLifetimes) {
    View tmpl("tile");
    tmpl.image = ImageFacet{};
    tmpl.image->sprite = "tile";
    auto inner = std::make_unique<View>("letter");
    inner->text = TextFacet{};
    inner->text->text = "A";
    tmpl.AddChild(std::move(inner));
    auto copy = tmpl.Clone();
    ASSERT_NE(copy->FindChild("letter"), nullptr);
    EXPECT_EQ(copy->FindChild("letter")->text->text, "A");
    EXPECT_EQ(copy->image->sprite, "tile");
    // Ending the template's lifetime must leave the copy alive, which would fail if Clone shared
    // it.
    tmpl.lifetime.End();
    EXPECT_TRUE(copy->lifetime.Alive());
}

} // namespace
