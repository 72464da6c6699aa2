#pragma once

// How the player wants the game shown. The engine holds one for the whole run; the renderer,
// the tweens and the screens read it, the settings change it.
struct AccessOptions {
    // Tile states told apart by a palette safe for colour-blind players.
    bool colourBlindPalette = false;
    // No shakes, punches or particles; flights become fades. Game timings stay as they are.
    bool reducedMotion = false;
    // Every text drawn this much larger: 1, 1.25 or 1.5.
    float textScale = 1.0f;
};
