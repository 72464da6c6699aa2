/*
 * Turns word counts and a box size into two chip grids by arithmetic alone: PlanRecap sizes the
 * level's grid first, because the extra grid's top and row count follow from its height.
 */
#include "screens/completion/RecapPlan.h"

#include <algorithm>
#include <cmath>

namespace {

float RowsHeight(int rows) {
    return rows <= 0 ? 0 : rows * RECAP_CHIP_HEIGHT + (rows - 1) * RECAP_SPACING;
}

} // namespace

ChipGrid PlanChipGrid(int count, float width, int rows) {
    ChipGrid grid;
    grid.columns = RECAP_COLUMNS;
    grid.cell = {(width - (RECAP_COLUMNS - 1) * RECAP_SPACING) / RECAP_COLUMNS, RECAP_CHIP_HEIGHT};
    int places = std::max(rows, 0) * RECAP_COLUMNS;
    if (count <= places) {
        grid.shown = std::max(count, 0);
    } else if (places > 0) {
        // One place goes to the counter chip: 14 words in 3 rows of 4 show 11 and count 3.
        grid.shown = places - 1;
        grid.hidden = count - grid.shown;
    } else {
        grid.hidden = count;
    }
    int chips = grid.shown + (grid.hidden > 0 && places > 0 ? 1 : 0);
    grid.rows = (chips + RECAP_COLUMNS - 1) / RECAP_COLUMNS;
    return grid;
}

RecapPlan PlanRecap(int levelWords, int extraWords, Vec2 box) {
    RecapPlan plan;
    // The level's words keep what they need of their rows; the extras take the rest, so a short
    // level leaves room for a long list of finds.
    int needed = (std::max(levelWords, 0) + RECAP_COLUMNS - 1) / RECAP_COLUMNS;
    int levelRows = std::min(needed, RECAP_MAX_LEVEL_ROWS);
    plan.levelWords = PlanChipGrid(levelWords, box.x, levelRows);
    plan.extraTop = RowsHeight(plan.levelWords.rows) + RECAP_SECTION_GAP;
    plan.extraGridTop = plan.extraTop + RECAP_TITLE_HEIGHT + RECAP_SPACING;
    // A run of n rows has n - 1 gaps, so one spacing is added before dividing: 156 free units give
    // 164 / 60, which is 2 rows. PlanChipGrid takes a negative result as no rows.
    int extraRows = static_cast<int>(std::floor((box.y - plan.extraGridTop + RECAP_SPACING) /
                                                (RECAP_CHIP_HEIGHT + RECAP_SPACING)));
    plan.extraWords = PlanChipGrid(extraWords, box.x, extraRows);
    return plan;
}
