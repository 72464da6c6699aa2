// The include direction the code keeps: content, then board, then screens. A file that breaks
// it ties layers into a circle, so the check reads the sources themselves.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every `#include "..."` of the sources under `folder`, as "file: included".
std::vector<std::string> IncludesUnder(const fs::path& folder,
                                       const std::vector<std::string>& banned) {
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path());
        std::string line;
        while (std::getline(in, line)) {
            if (line.rfind("#include \"", 0) != 0)
                continue;
            for (const std::string& prefix : banned)
                if (line.compare(10, prefix.size(), prefix) == 0)
                    found.push_back(fs::relative(entry.path(), folder).string() + ": " + line);
        }
    }
    return found;
}

const fs::path SRC = fs::path(ZEPHYRA_SOURCE_DIR) / "src";

TEST(Layering, TheBoardIncludesNoViewsScreensOrDatabase) {
    EXPECT_EQ(IncludesUnder(SRC / "board", {"engine/", "screens/", "storage/", "localization/"}),
              std::vector<std::string>{});
}

TEST(Layering, ControllersReachEachOtherWithoutGamePage) {
    for (const char* folder :
         {"boardplay", "hints", "completion", "coins", "pending", "tutorial", "settings"})
        EXPECT_EQ(IncludesUnder(SRC / "screens" / folder, {"screens/GamePage.h"}),
                  std::vector<std::string>{})
            << folder;
}

} // namespace
