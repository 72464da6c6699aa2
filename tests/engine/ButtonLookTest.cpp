/*
 * Steps the engine over a small view tree and reads the resulting draw list, checking which
 * colours a button's picture and caption get in each state. The parameterised test puts the state
 * straight into the view, while the last test queues pointer events and lets the engine work the
 * state out. Both must set buildDrawListHeadless before stepping, and each Step replaces the list
 * that is examined next.
 */
#include "EngineFixture.h"

namespace {

struct LookCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of characters
    // GoogleTest accepts there.
    const char* name;
    // A plain function pointer, so only lambdas without captures fit. It runs once the image and
    // button facets exist and may therefore dereference them.
    void (*setUp)(View& button);
    Colour image; // the button's picture as drawn
    Colour label; // its caption's colour as drawn
};

class ButtonLook : public EngineFixture, public testing::WithParamInterface<LookCase> {};

TEST_P(ButtonLook, ShowsTheButtonState) {
    engine.buildDrawListHeadless = true;
    View* button = Add(engine.Root(), "button", {200, 100});
    button->image = ImageFacet{};
    button->image->colour = {1, 0.5f, 0, 1};
    button->button = ButtonFacet{};
    View* label = Add(*button, "label", {200, 100});
    label->text = TextFacet{};
    label->text->text = "OK";
    label->text->colour = {1, 1, 1, 1};
    GetParam().setUp(*button);
    Step(0.016);
    const DrawList& list = engine.LastDrawList();
    // The button's picture comes first and its child's caption second; the indexing below depends
    // on both the count and that order.
    ASSERT_EQ(list.size(), 2u);
    auto near = [](Colour a, Colour b) {
        return std::abs(a.r - b.r) < 1e-3f && std::abs(a.g - b.g) < 1e-3f &&
               std::abs(a.b - b.b) < 1e-3f && std::abs(a.a - b.a) < 1e-3f;
    };
    Colour image = list[0].vertices.at(0).colour, label0 = list[1].lines.at(0).at(0).colour;
    // For the disabled picture, red is 1 + 0.6 * (0.595 - 1) = 0.757, green 0.5 + 0.6 * 0.095 =
    // 0.557 and blue 0.6 * 0.595 = 0.357. White is its own grey, so the caption changes only in
    // alpha.
    Colour wi = GetParam().image, wl = GetParam().label;
    EXPECT_TRUE(near(image, wi)) << image.r << " " << image.g << " " << image.b << " " << image.a;
    EXPECT_TRUE(near(label0, wl)) << label0.r << " " << label0.g << " " << label0.b << " "
                                  << label0.a;
}

// A held button is three quarters as bright; a disabled one moves 60 % towards its grey and is
// half transparent (grey of the picture: 0.3 + 0.295 = 0.595).
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonLook,
    testing::Values(LookCase{"Idle", [](View&) {}, {1, 0.5f, 0, 1}, {1, 1, 1, 1}},
                    LookCase{"Held",
                             [](View& b) { b.button->held = true; },
                             {0.75f, 0.375f, 0, 1},
                             {0.75f, 0.75f, 0.75f, 1}},
                    LookCase{"Disabled",
                             [](View& b) { b.button->enabled = false; },
                             {0.757f, 0.557f, 0.357f, 0.5f},
                             {1, 1, 1, 0.5f}},
                    LookCase{"InANonInteractableGroup",
                             [](View& b) {
                                 // The button's own enabled flag is left alone here: the group by
                                 // itself must give the disabled look.
                                 b.fadeGroup = FadeGroup{};
                                 b.fadeGroup->interactable = false;
                             },
                             {0.757f, 0.557f, 0.357f, 0.5f},
                             {1, 1, 1, 0.5f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineFixture, APressedButtonDrawsDarkerUntilReleased) {
    engine.buildDrawListHeadless = true;
    View* button = Add(engine.Root(), "button", {200, 100});
    button->image = ImageFacet{};
    button->button = ButtonFacet{};
    backend.Queue({PlatformEvent::Kind::PointerDown, engine.Space().WorldToScreen({0, 0})});
    Step(0.016);
    EXPECT_LT(engine.LastDrawList().at(0).vertices.at(0).colour.r, 1);
    backend.Queue({PlatformEvent::Kind::PointerUp, engine.Space().WorldToScreen({0, 0})});
    Step(0.016);
    EXPECT_EQ(engine.LastDrawList().at(0).vertices.at(0).colour.r, 1);
}

} // namespace
