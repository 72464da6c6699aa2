#pragma once

#include "engine/Geometry.h"

#include <string>

struct AccessOptions;

// The states a tile is drawn in. A searched tile rests on the letter-search mark; the others
// last while the player selects, or briefly after a release.
enum class TileState { Normal, Searched, Selected, Trail, Wrong, Found };

// One state's look: the background sprite and the face colour it shows.
struct TileLook {
    const char* sprite;
    Colour face;
};

// The tile colours of one palette. The standard palette is the game's own; the colour-blind one,
// built on the Okabe-Ito colours, keeps the states apart for players with a red-green or a
// blue-yellow deficiency. Every state also has a shape of its own, whatever the palette.
struct TilePalette {
    TileLook normal;
    TileLook searched;
    TileLook selected; // the head of the selection
    TileLook trail;    // the selected tiles behind the head
    TileLook wrong;
    TileLook found;

    const TileLook& Look(TileState state) const;

    // The colour to multiply into the look's sprite so that its face shows the look's face colour.
    static Colour Tint(const TileLook& look);
    // The face colour of a tile sprite drawn untinted ("blueImage" or "orangeImage").
    static Colour SpriteFace(const std::string& sprite);

    static const TilePalette& Standard();
    static const TilePalette& ColourBlind();
    // The palette the player chose.
    static const TilePalette& For(const AccessOptions& access);
};
