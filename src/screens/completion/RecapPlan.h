#pragma once

#include "engine/Geometry.h"

// One grid of word chips: its cell, columns and rows, and how many of the words get a chip.
// When the words outnumber the places, the last place shows how many more there are.
struct ChipGrid {
    int columns = 0;
    int rows = 0;
    Vec2 cell;
    int shown = 0;  // words that get a chip of their own
    int hidden = 0; // words counted by the last place's "+N" chip
};

// Where the end-of-level recap puts its two lists inside a box: the level's words on top, the
// extra words below them, taking the rows the level's words leave free.
struct RecapPlan {
    ChipGrid levelWords;
    float extraTop = 0;     // the extra section's top, from the box's top
    float extraGridTop = 0; // its chip grid's top, from the box's top
    ChipGrid extraWords;
};

// Chip sizes of the recap, in canvas units.
constexpr int RECAP_COLUMNS = 4;
constexpr float RECAP_CHIP_HEIGHT = 52;
constexpr float RECAP_SPACING = 8;
constexpr float RECAP_SECTION_GAP = 16;
constexpr float RECAP_TITLE_HEIGHT = 48;
constexpr int RECAP_MAX_LEVEL_ROWS = 3;

// Lays `count` chips of the recap's size into `rows` rows of a box `width` wide.
ChipGrid PlanChipGrid(int count, float width, int rows);

// Plans both lists for a box of `box` canvas units; the extra section is empty without extras.
RecapPlan PlanRecap(int levelWords, int extraWords, Vec2 box);
