#include "screens/boardplay/TilePalette.h"

#include "engine/AccessOptions.h"

#include <algorithm>

namespace {

constexpr Colour Hex(unsigned rgb) {
    return {static_cast<float>((rgb >> 16) & 0xff) / 255,
            static_cast<float>((rgb >> 8) & 0xff) / 255, static_cast<float>(rgb & 0xff) / 255, 1};
}

// The faces of tile_normal.svg and tile_search.svg; a tint can only darken them.
constexpr Colour NORMAL_FACE = Hex(0xfff5e1);
constexpr Colour SEARCH_FACE = Hex(0xff9f55);

constexpr Colour Times(Colour a, Colour b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, 1};
}

// The game's own look: warm selection, orange search mark, red flash, green find.
const TilePalette STANDARD{
    {"blueImage", NORMAL_FACE},
    {"orangeImage", SEARCH_FACE},
    {"blueImage", Times(NORMAL_FACE, {1.0f, 0.84f, 0.42f, 1})},
    {"blueImage", Times(NORMAL_FACE, {1.0f, 0.9f, 0.62f, 1})},
    {"blueImage", Times(NORMAL_FACE, {1.0f, 0.62f, 0.62f, 1})},
    {"blueImage", Times(NORMAL_FACE, {0.56f, 0.9f, 0.62f, 1})},
};

// Okabe-Ito sky blue, orange, vermillion and bluish green, lightened or darkened so that they
// also differ in lightness, all on the cream tile so that the tint reaches every one of them.
// The letters keep at least 3:1 against each face.
const TilePalette COLOUR_BLIND{
    {"blueImage", NORMAL_FACE},   {"blueImage", Hex(0xe8a91a)}, {"blueImage", Hex(0x89cbe0)},
    {"blueImage", Hex(0xbbe1e1)}, {"blueImage", Hex(0xc05600)}, {"blueImage", Hex(0x008662)},
};

} // namespace

const TileLook& TilePalette::Look(TileState state) const {
    switch (state) {
    case TileState::Normal:
        return normal;
    case TileState::Searched:
        return searched;
    case TileState::Selected:
        return selected;
    case TileState::Trail:
        return trail;
    case TileState::Wrong:
        return wrong;
    case TileState::Found:
        return found;
    }
    return normal;
}

Colour TilePalette::SpriteFace(const std::string& sprite) {
    return sprite == "orangeImage" ? SEARCH_FACE : NORMAL_FACE;
}

Colour TilePalette::Tint(const TileLook& look) {
    Colour base = SpriteFace(look.sprite);
    auto ratio = [](float face, float sprite) {
        return sprite > 0 ? std::clamp(face / sprite, 0.0f, 1.0f) : 0.0f;
    };
    return {ratio(look.face.r, base.r), ratio(look.face.g, base.g), ratio(look.face.b, base.b), 1};
}

const TilePalette& TilePalette::Standard() {
    return STANDARD;
}

const TilePalette& TilePalette::ColourBlind() {
    return COLOUR_BLIND;
}

const TilePalette& TilePalette::For(const AccessOptions& access) {
    return access.colourBlindPalette ? COLOUR_BLIND : STANDARD;
}
