#pragma once

#include "screens/completion/RecapPlan.h"

#include <string>
#include <vector>

class ControllerContext;
class View;

// The words of one finished level: the level's own in record order, and the extra words the
// player found in it in the order of finding.
struct RecapWords {
    std::vector<std::string> levelWords;
    std::vector<std::string> extraWords;
};

// The end-of-level recap inside a dialog: the level's words as chips and, below them, the extra
// words found in the level as highlighted chips under a counted title. Without extra words the
// extra section is hidden.
class LevelRecap {
public:
    // The recap is built from the scene's "levelRecap" template inside `host` when first shown.
    LevelRecap(ControllerContext& context, View* host);

    // Replaces what the recap shows with `words`.
    void Show(const RecapWords& words);

    const RecapWords& Words() const { return words; }
    // The chip texts of each list as shown, "+N" last when the list is cut short.
    std::vector<std::string> LevelChips() const;
    std::vector<std::string> ExtraChips() const;

    View* host = nullptr;
    View* recapWordsPanel = nullptr;
    View* recapExtraPanel = nullptr;
    View* recapExtraTitleText = nullptr;
    View* recapExtraWordsPanel = nullptr;

private:
    void Build();
    void Fill(View& grid, const ChipGrid& plan, const std::vector<std::string>& list,
              const char* chip);

    ControllerContext& context;
    RecapWords words;
    std::vector<View*> chips;
};
