/*
 * Looks up the named parts of a city panel once, so that the map can reach them through plain
 * pointers.
 */
#include "screens/map/CityClass.h"

#include "screens/TemplatePart.h"

CityClass::CityClass(View& panel)
    : panel(&panel), CityNameText(TemplatePart(panel, "CityNameText")),
      CheckBadgeImage(TemplatePart(panel, "CheckBadgeImage")),
      CityLevelsPanel(TemplatePart(panel, "CityLevelsPanel")) {
    for (int i = 0; i < 5; ++i) {
        // Template names count from 1 and the arrays from 0: CityPanel1 becomes CityPanels[0].
        CityPanels[i] = TemplatePart(panel, "CityPanel" + std::to_string(i + 1));
        CityImages[i] = TemplatePart(panel, "CityImage" + std::to_string(i + 1));
    }
}
