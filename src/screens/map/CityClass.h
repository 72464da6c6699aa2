#pragma once

#include <array>

class View;

// One city panel of the level map: its name, the badge of a finished city, the five section
// buttons with their thumbnails, and the panel that holds the open section's rows.
class CityClass {
public:
    // Finds the parts in an instance of the city panel template; throws SceneError naming a
    // missing part.
    explicit CityClass(View& panel);

    View* panel;
    View* CityNameText;
    View* CheckBadgeImage;
    std::array<View*, 5> CityPanels;
    std::array<View*, 5> CityImages;
    View* CityLevelsPanel;
};
