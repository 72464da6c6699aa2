/*
 * Checks the two tile palettes by numbers instead of screenshots. A colour is turned into linear
 * light, sent through a matrix that simulates one kind of vision, converted to CIELAB and compared
 * with another by distance; the tests on colour separation rest on that chain. The remaining tests
 * cover the path to the screen: sprite face times tint must give the intended face, the letters
 * must contrast with it, and the face colours held in code must occur in the SVG files. States()
 * feeds the loops with five looks, while the trail is handled apart.
 */
#include "screens/boardplay/TilePalette.h"

#include "engine/SceneReader.h"
#include "engine/ViewBinder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Machado, Oliveira and Fernandes (2009), severity 1: the full dichromacies, applied to linear RGB.
const Matrix PROTANOPIA{{{0.152286, 1.052583, -0.204868},
                         {0.114503, 0.786281, 0.099216},
                         {-0.003882, -0.048116, 1.051998}}};
const Matrix DEUTERANOPIA{{{0.367322, 0.860646, -0.227968},
                           {0.280085, 0.672501, 0.047413},
                           {-0.011820, 0.042940, 0.968881}}};
const Matrix TRITANOPIA{{{1.255528, -0.076749, -0.178779},
                         {-0.078411, 0.930809, 0.147602},
                         {0.004733, 0.691367, 0.303900}}};
// The identity sends normal vision through the same arithmetic as the deficiencies, so one loop
// and one limit serve all four.
const Matrix NORMAL_VISION{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// Undoes the sRGB transfer curve for one channel in 0..1: a straight line near black, a power
// curve above it. For example, 0.5 becomes (0.555 / 1.055)^2.4, about 0.214. The matrices and
// luminance weights hold only for such linear values.
double Linear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

// CIELAB (D65) of a colour as a viewer with `vision` sees it.
std::array<double, 3> SeenLab(Colour c, const Matrix& vision) {
    std::array<double, 3> in{Linear(c.r), Linear(c.g), Linear(c.b)}, rgb{};
    // The matrices have negative entries and rows that can exceed 1, so the result is clamped to
    // what a screen can show. Pure green under protanopia gives a red of 1.052583, cut to 1, and a
    // blue of -0.048116, raised to 0.
    for (int i = 0; i < 3; ++i)
        rgb[i] = std::clamp(vision[i][0] * in[0] + vision[i][1] * in[1] + vision[i][2] * in[2], 0.0,
                            1.0);
    double x = 0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2];
    double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
    double z = 0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2];
    // The cube root is too steep near zero, so small values take a straight line. Both branches
    // meet at t = 216/24389, where each gives 6/29.
    auto f = [](double t) {
        return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116;
    };
    // Dividing by the white point brings white to about 1 on all three axes, hence L near 100 with
    // a and b near 0. Y needs no division because its weights already add up to 1.
    double fx = f(x / 0.95047), fy = f(y), fz = f(z / 1.08883);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

// CIE76 colour difference as seen with `vision`.
double DeltaE(Colour a, Colour b, const Matrix& vision) {
    std::array<double, 3> la = SeenLab(a, vision), lb = SeenLab(b, vision);
    return std::hypot(la[0] - lb[0], la[1] - lb[1], la[2] - lb[2]);
}

struct Vision {
    const char* name;
    const Matrix* matrix;
};

const Vision VISIONS[] = {{"normal vision", &NORMAL_VISION},
                          {"protanopia", &PROTANOPIA},
                          {"deuteranopia", &DEUTERANOPIA},
                          {"tritanopia", &TRITANOPIA}};

// Clearly apart at a glance; 2.3 is a just-noticeable difference.
constexpr double MINIMUM_DELTA_E = 20;

struct NamedLook {
    const char* name;
    const TileLook* look;
};

// The entries point into `palette`, which must outlive the returned list. The trail is left out
// because it has a lower limit of its own; a test that wants it must add it.
std::vector<NamedLook> States(const TilePalette& palette) {
    return {{"normal", &palette.normal},
            {"selected", &palette.selected},
            {"searched", &palette.searched},
            {"wrong", &palette.wrong},
            {"found", &palette.found}};
}

// Tests the simulation itself, since the palette tests mean little if it is wrong: with an
// identity in place of a deficiency matrix they would only repeat the check for normal vision.
TEST(ColourVision, TheSimulationConfusesWhatEachDeficiencyConfuses) {
    Colour red{0.8f, 0.2f, 0.1f, 1}, green{0.45f, 0.45f, 0.1f, 1};
    EXPECT_LT(DeltaE(red, green, DEUTERANOPIA), 12);
    EXPECT_GT(DeltaE(red, green, NORMAL_VISION), 40);
    Colour blue{0.2f, 0.4f, 0.8f, 1}, teal{0.1f, 0.5f, 0.5f, 1};
    EXPECT_LT(DeltaE(blue, teal, TRITANOPIA), DeltaE(blue, teal, NORMAL_VISION) / 2);
}

TEST(TilePalette, ColourBlindStatesStayApartUnderEveryDichromacy) {
    std::vector<NamedLook> states = States(TilePalette::ColourBlind());
    // Starting j at i + 1 takes each pair once: five states make 10 pairs, so 40 comparisons over
    // the four visions. Only the face colours count here, not the sprites.
    for (const Vision& vision : VISIONS)
        for (std::size_t i = 0; i < states.size(); ++i)
            for (std::size_t j = i + 1; j < states.size(); ++j)
                EXPECT_GE(DeltaE(states[i].look->face, states[j].look->face, *vision.matrix),
                          MINIMUM_DELTA_E)
                    << states[i].name << " and " << states[j].name << " under " << vision.name;
}

// The head of a selection stands out from the rest of it, and the rest from an idle tile.
TEST(TilePalette, ColourBlindTrailLiesBetweenTheHeadAndAnIdleTile) {
    const TilePalette& palette = TilePalette::ColourBlind();
    for (const Vision& vision : VISIONS) {
        // The limit of 8 lies between the just-noticeable 2.3 and the 20 asked of separate states:
        // the trail must be visible as a step without passing for a state.
        EXPECT_GE(DeltaE(palette.trail.face, palette.normal.face, *vision.matrix), 8)
            << vision.name;
        EXPECT_GE(DeltaE(palette.trail.face, palette.selected.face, *vision.matrix), 8)
            << vision.name;
    }
}

// A tint can only darken a sprite: every face must lie within its sprite's face.
TEST(TilePalette, EveryTintReachesItsFace) {
    for (const TilePalette* palette : {&TilePalette::Standard(), &TilePalette::ColourBlind()}) {
        for (const NamedLook& state : States(*palette)) {
            Colour base = TilePalette::SpriteFace(state.look->sprite);
            Colour tint = TilePalette::Tint(*state.look);
            // One step of an 8-bit channel is the tolerance. A face brighter than its sprite would
            // need a tint above 1: from 0.5 to 0.6 takes 1.2, and a tint held at 1 would miss by
            // 0.1.
            EXPECT_NEAR(base.r * tint.r, state.look->face.r, 1.0 / 255) << state.name;
            EXPECT_NEAR(base.g * tint.g, state.look->face.g, 1.0 / 255) << state.name;
            EXPECT_NEAR(base.b * tint.b, state.look->face.b, 1.0 / 255) << state.name;
        }
    }
}

double Luminance(Colour c) {
    return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b);
}

// The letters are large text (a tile is at least 110 units wide, its letter two thirds of
// that): 3:1 against every face of either palette, the trail's included.
TEST(TilePalette, LettersStandOutFromEveryFace) {
    // The letter colour comes from the real scene file, so a change of the label there is tested
    // too. `label` points into `scene`, which therefore has to stay alive.
    Scene scene = SceneCatalog(std::string(ZEPHYRA_SOURCE_DIR) + "/resources").LoadByName("game");
    View* label = ViewBinder::FindAny(*scene.templates.at("tile"), "LetterLabel");
    ASSERT_TRUE(label && label->text);
    double letter = Luminance(label->text->colour);
    for (const TilePalette* palette : {&TilePalette::Standard(), &TilePalette::ColourBlind()}) {
        std::vector<NamedLook> looks = States(*palette);
        looks.push_back({"trail", &palette->trail});
        for (const NamedLook& state : looks) {
            double face = Luminance(state.look->face);
            // The contrast ratio puts the lighter luminance on top, so it works for dark letters
            // on light faces and the reverse. Black on white would give 1.05 / 0.05 = 21.
            EXPECT_GE((std::max(face, letter) + 0.05) / (std::min(face, letter) + 0.05), 3.0)
                << state.name;
        }
    }
}

// Eight characters hold the hash, six digits and the terminator, provided each channel lies in
// 0..1. Rounding keeps a float just below a whole step from losing one; 0.8 becomes 204, written
// cc. Alpha is dropped.
std::string Hex(Colour c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", static_cast<int>(std::lround(c.r * 255)),
                  static_cast<int>(std::lround(c.g * 255)),
                  static_cast<int>(std::lround(c.b * 255)));
    return text;
}

// The tints are computed from the sprites' face colours, so the pictures must still have them.
TEST(TilePalette, SpriteFacesMatchThePictures) {
    struct Picture {
        const char* sprite;
        const char* file;
    };
    for (Picture picture :
         {Picture{"blueImage", "tile_normal.svg"}, Picture{"orangeImage", "tile_search.svg"}}) {
        std::ifstream in(std::string(ZEPHYRA_SOURCE_DIR) + "/resources/images/ui/" + picture.file);
        ASSERT_TRUE(in) << picture.file;
        std::stringstream svg;
        svg << in.rdbuf();
        std::string face = "fill=\"" + Hex(TilePalette::SpriteFace(picture.sprite)) + "\"";
        // This is a plain text search: the picture must write the colour as a double-quoted fill
        // attribute in lower-case hex. The same colour in capitals or in a style would fail.
        EXPECT_NE(svg.str().find(face), std::string::npos) << picture.file << " lacks " << face;
    }
}

} // namespace
