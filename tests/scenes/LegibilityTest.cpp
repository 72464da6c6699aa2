#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

double Luminance(Colour c) {
    auto lin = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}

double Contrast(Colour a, Colour b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Backed {
    const char* text;
    const char* panel;
};

// Texts shown over the board and the city pictures sit on an opaque panel of their own that no
// animation fades, with at least the contrast asked of normal text.
TEST(Legibility, TextsOverPicturesHaveAnOpaqueContrastingPanel) {
    Scene scene =
        SceneCatalog(std::filesystem::path(ZEPHYRA_SOURCE_DIR) / "resources").LoadByName("game");
    for (Backed b : {Backed{"harikaText", "harikaPlate"}, Backed{"warningText", "warningPanel"}}) {
        View* text = ViewBinder::FindAny(*scene.root, b.text);
        View* panel = ViewBinder::FindAny(*scene.root, b.panel);
        ASSERT_TRUE(text && text->text && panel && panel->image) << b.text;
        EXPECT_EQ(panel->image->colour.a, 1) << b.panel << " lets the picture through";
        EXPECT_GE(Contrast(text->text->colour, panel->image->colour), 4.5) << b.text;
        // The panel is drawn before the text: it is the text's parent or an earlier sibling.
        bool behind = text->Parent() == panel || (text->Parent() == panel->Parent() &&
                                                  panel->SiblingIndex() < text->SiblingIndex());
        EXPECT_TRUE(behind) << b.panel << " is not behind " << b.text;
    }
}

} // namespace
