#include "screens/map/MapSections.h"
#include "support/GameHarness.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <tuple>

namespace {

using Picture = std::tuple<std::string, int, int>; // file, pixel width, pixel height

// Records the pictures it is asked to make ahead and the frame each picture is first drawn in.
class RecordingRenderer : public FrameRenderer {
public:
    Vec2 PixelSize() const override { return {540, 1170}; }
    void Render(const DrawList& list) override {
        for (const DrawCommand& command : list)
            if (command.kind == DrawKind::Mesh && !command.spritePath.empty())
                firstDrawn.try_emplace(
                    {command.spritePath, command.pixelWidth, command.pixelHeight}, frame);
        ++frame;
    }
    void Prepare(const std::string& path, int w, int h, bool) override {
        asked.try_emplace({path, w, h}, frame);
    }

    int frame = 0; // the frame being built, counted from the first one drawn
    std::map<Picture, int> firstDrawn;
    std::map<Picture, int> asked; // the frame of the first request
};

// A section's thumbnail, or the open section's highlight.
bool SectionPicture(const Picture& picture) {
    const std::string& file = std::get<0>(picture);
    return file.find("/city/thumb/") != std::string::npos ||
           file.find("locked_level") != std::string::npos || file.ends_with("/ui/panel.svg");
}

} // namespace

// The build draws its section pictures as the cities are added to the list's top and, in its
// last frame, around the snap target; each of those is asked for when the map opens, so a
// renderer can make it before the frame that needs it.
TEST(LevelMapPictures, TheBuildsPicturesAreAskedForWhenTheMapOpens) {
    struct Case {
        int levels;
        int stored;
    };
    for (const Case& c : {Case{1565, 1}, Case{1565, 16}, Case{1565, 70}, Case{1565, 700},
                          Case{1565, 1565}, Case{600, 300}, Case{115, 116}}) {
        SCOPED_TRACE(std::to_string(c.levels) + " levels, stored " + std::to_string(c.stored));
        auto game = std::make_unique<GameHarness>(
            std::vector<FixtureLevel>(c.levels, FixtureLevel{{"CAT"}, {"CAT"}, "Pets"}),
            std::vector<std::string>{"CAT"});
        // The fixture has no city pictures of its own.
        std::filesystem::create_directory_symlink(std::filesystem::path(ZEPHYRA_SOURCE_DIR) /
                                                      "resources" / "city",
                                                  game->dir.path / "city");
        game->OpenGame();
        for (int i = 1; i < c.stored; ++i)
            game->Page().Context().db->updateUserLevel("en");
        game->Page().LoadHomePage();
        RecordingRenderer renderer;
        game->backend.SetRenderer(&renderer);
        game->RunFrames(1);

        LevelMap& map = game->Page().Map();
        game->Tap(*game->Page().Header().levelsButton);
        int opened = renderer.frame - 1; // the release's frame
        while (map.Building() || map.Rows().empty())
            game->RunFrames(1);
        int snapFrame = renderer.frame - 2; // the rows follow one frame after the snap
        game->backend.SetRenderer(nullptr);

        int drawnLater = 0, drawnAtSnap = 0;
        for (const auto& [picture, frame] : renderer.firstDrawn) {
            if (!SectionPicture(picture) || frame <= opened)
                continue;
            ++drawnLater;
            drawnAtSnap += frame == snapFrame;
            auto ask = renderer.asked.find(picture);
            ASSERT_NE(ask, renderer.asked.end())
                << std::get<0>(picture) << " at " << std::get<1>(picture) << "x"
                << std::get<2>(picture) << " first drawn in frame " << frame - opened;
            EXPECT_EQ(ask->second, opened) << std::get<0>(picture);
        }
        // Nothing is made that the build does not draw.
        for (const auto& [picture, frame] : renderer.asked) {
            if (!SectionPicture(picture))
                continue;
            auto drawn = renderer.firstDrawn.find(picture);
            EXPECT_TRUE(drawn != renderer.firstDrawn.end() && drawn->second >= opened)
                << std::get<0>(picture) << " was made ahead but never drawn";
        }
        if (c.levels == 1565 && c.stored > 1) {
            EXPECT_GT(drawnLater, 0);
            EXPECT_TRUE(c.stored < 700 || drawnAtSnap > 0) << "the snap brings cities into sight";
        }
    }
}

TEST(MapSections, SnapOffsetAndThePanelsDrawn) {
    // Ten panels of 100 with 20 between them under a 30 top padding: panel i spans depths
    // 30 + 120 i to 130 + 120 i; the list is 30 + 1180 + 10 = 1220 deep.
    MapSections::ListGeometry list{30, 10, 100, 20, 300};
    struct Snap {
        int cities, index;
        float offset;
    };
    for (const Snap& s : {Snap{10, -1, 0}, Snap{10, 0, 0}, Snap{10, 2, 240}, Snap{10, 9, 920},
                          Snap{10, 8, 920}, Snap{2, 1, 0}, Snap{0, 0, 0}})
        EXPECT_FLOAT_EQ(MapSections::SnapOffset(list, s.cities, s.index, 30), s.offset)
            << s.cities << " cities, panel " << s.index;
    struct Drawn {
        int cities;
        float offset, margin;
        int first, last;
    };
    for (const Drawn& d :
         {Drawn{10, 0, 0, 0, 2}, Drawn{10, 0, 0.5f, 0, 3}, Drawn{10, 360, 0.5f, 1, 6},
          Drawn{10, 100, 0, 0, 3}, Drawn{10, 920, 0.5f, 6, 9}, Drawn{2, 0, 0.5f, 0, 1},
          Drawn{0, 0, 0.5f, 0, -1}})
        EXPECT_EQ(MapSections::PanelsDrawn(list, d.cities, d.offset, d.margin),
                  std::make_pair(d.first, d.last))
            << d.cities << " cities at " << d.offset << ", margin " << d.margin;
}
