/*
 * Collects the views of five level cells from one row instance, so that the map can fill them by
 * index.
 */
#include "screens/map/CityRow.h"

#include "screens/TemplatePart.h"

CityRow::CityRow(View& row) : row(&row) {
    for (int i = 0; i < 5; ++i) {
        // Part names count from 1: LevelText1 belongs to cell 0.
        std::string n = std::to_string(i + 1);
        LevelPanels[i] = TemplatePart(row, "LevelPanel" + n);
        LevelImages[i] = TemplatePart(row, "LevelImage" + n);
        LevelTexts[i] = TemplatePart(row, "LevelText" + n);
        LevelCheckedImages[i] = TemplatePart(row, "LevelCheckedImage" + n);
    }
}
