#pragma once

#include <cstddef>

// The difficulty curve the level lists follow: the level map's cities, the word count each level
// aims at and the share of the board curve a level has reached.

// The map: Bali holds levels 1 to 15, every later city 50 levels; 32 cities, 1,565 levels.
inline constexpr int FIRST_CITY_LEVELS = 15;
inline constexpr int CITY_LEVELS = 50;
inline constexpr int CITY_COUNT = 32;
inline constexpr int MAP_LEVELS = FIRST_CITY_LEVELS + (CITY_COUNT - 1) * CITY_LEVELS;

// Up to this level everything grows; after it the curve cycles within each city.
inline constexpr int GROWTH_LEVELS = 300;
// A level's word count may differ this much from the curve's.
inline constexpr int WORD_COUNT_TOLERANCE = 2;
// Over the growth levels the mean word length of a block of levels may fall this much below the
// previous block's.
inline constexpr double LENGTH_DROP_TOLERANCE = 0.3;
inline constexpr int GROWTH_BLOCK_LEVELS = 50;
// The levels at the start and at the end of a city that are compared.
inline constexpr int CITY_EDGE_LEVELS = 10;

// The city of a level, from 1 (Bali); levels past the map count on in blocks of 50.
int CityOfLevel(int level);

// The first and the last level of a city.
int CityFirstLevel(int city);
int CityLastLevel(int city);

// The word count the curve asks of a level: 3 rising to 10 over levels 1 to 300, then 7 at a
// city's start rising to 12 at its end.
int TargetWordCount(int level);

// How far along the board curve a level is, 0 (the smallest board) to 1 (the largest): rising
// over levels 1 to 300, then from one half at a city's start to 1 at its end.
double BoardProgress(int level);
