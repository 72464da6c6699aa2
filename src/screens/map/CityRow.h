#pragma once

#include <array>

class View;

// One row of five level cells under an open section: the cell buttons, their backgrounds,
// numbers and check marks.
class CityRow {
public:
    // Finds the parts in an instance of the row template; throws SceneError naming a missing
    // part.
    explicit CityRow(View& row);

    View* row;
    std::array<View*, 5> LevelPanels;
    std::array<View*, 5> LevelImages;
    std::array<View*, 5> LevelTexts;
    std::array<View*, 5> LevelCheckedImages;
};
