#include "engine/sdl/RasterWorker.h"

#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class RasterWorkerTest : public testing::Test {
protected:
    TempDir dir;
    RasterCache disk{dir.path / "cache"};
    std::string picture =
        dir.Write("city.svg", "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20'>"
                              "<rect width='10' height='20' fill='#3050a0'/></svg>")
            .string();
};

TEST_F(RasterWorkerTest, AnAskedRasterIsMadeOnceStoredOnDiskAndTakenWhole) {
    RasterWorker worker(&disk);
    worker.Ask({picture, 40, 80});
    worker.Ask({picture, 40, 80}); // asked again while queued: still one raster
    worker.WaitIdle();
    auto raster = worker.Take({picture, 40, 80});
    ASSERT_TRUE(raster.has_value());
    EXPECT_EQ(raster->width, 40);
    EXPECT_EQ(raster->height, 80);
    EXPECT_EQ(raster->pixels.size(), 40u * 80 * 4);
    EXPECT_TRUE(disk.Load(picture, 40, 80).has_value());
    // Taken means gone: a second take finds nothing and the caller makes its own.
    EXPECT_FALSE(worker.Take({picture, 40, 80}).has_value());
    EXPECT_EQ(worker.Rasterised(), 1);
}

TEST_F(RasterWorkerTest, ARasterOnDiskIsReadNotMadeAgain) {
    {
        RasterWorker first(&disk);
        ASSERT_TRUE(first.Make({picture, 20, 40}).has_value());
        EXPECT_EQ(first.Rasterised(), 1);
    }
    RasterWorker worker(&disk);
    EXPECT_TRUE(worker.Make({picture, 20, 40}).has_value());
    EXPECT_EQ(worker.Rasterised(), 0);
}

TEST_F(RasterWorkerTest, NothingForWhatWasNeverAskedOrCannotBeMade) {
    RasterWorker worker(nullptr);
    EXPECT_FALSE(worker.Take({picture, 10, 10}).has_value());
    // A missing file only: the SVG loader itself leaks a little memory on every file it
    // cannot parse, which the leak checker of the sanitizer build reports (the drawer asks
    // for a failed picture only once).
    std::string missing = (dir.path / "missing.svg").string();
    worker.Ask({missing, 10, 10});
    worker.WaitIdle();
    EXPECT_FALSE(worker.Take({missing, 10, 10}).has_value());
    EXPECT_FALSE(worker.Make({missing, 10, 10}).has_value());
}

TEST_F(RasterWorkerTest, AskedRastersNeverTakenAreBounded) {
    RasterWorker worker(nullptr);
    int asked = static_cast<int>(RasterWorker::HELD_LIMIT) + 4;
    std::vector<std::string> files;
    for (int i = 0; i < asked; ++i) {
        files.push_back(dir.Write("p" + std::to_string(i) + ".svg",
                                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'>"
                                  "<rect width='4' height='4'/></svg>")
                            .string());
        worker.Ask({files.back(), 8, 8});
    }
    worker.WaitIdle();
    // The newest is kept until taken, whatever became of the older ones.
    EXPECT_TRUE(worker.Take({files.back(), 8, 8}).has_value());
    int held = 0;
    for (int i = 0; i + 1 < asked; ++i)
        held += worker.Take({files[i], 8, 8}).has_value();
    EXPECT_EQ(held, static_cast<int>(RasterWorker::HELD_LIMIT) - 1);
}

TEST_F(RasterWorkerTest, ARasterMadeAheadOutlastsTheOthersHeldBeyondTheLimit) {
    // The next level's picture is asked while a dialog's scale tweens ask for sizes of their own
    // pictures that are never taken: those go first.
    for (bool ahead : {true, false}) {
        RasterWorker worker(nullptr);
        std::string next =
            dir.Write("next.svg", "<svg xmlns='http://www.w3.org/2000/svg' "
                                  "viewBox='0 0 4 4'><rect width='4' height='4'/></svg>")
                .string();
        if (ahead)
            worker.AskAhead({next, 16, 16});
        else
            worker.Ask({next, 16, 16});
        worker.WaitIdle();
        for (int i = 0; i < static_cast<int>(RasterWorker::HELD_LIMIT) + 2; ++i) {
            worker.Ask({picture, 10 + i, 20 + 2 * i});
            worker.WaitIdle();
        }
        EXPECT_EQ(worker.Take({next, 16, 16}).has_value(), ahead) << "ahead " << ahead;
    }
}

TEST_F(RasterWorkerTest, AnAskAheadHoldsTheSamePictureAskedForTheDiskOnly) {
    RasterWorker worker(&disk);
    worker.Ask({picture, 30, 60}, false);
    worker.AskAhead({picture, 30, 60});
    worker.WaitIdle();
    EXPECT_TRUE(worker.Take({picture, 30, 60}).has_value());
}

TEST_F(RasterWorkerTest, TheNewestSizeOfAPictureIsTakenAndTheOlderOnesGo) {
    RasterWorker worker(nullptr);
    for (int size : {10, 20, 30})
        worker.Ask({picture, size, size});
    worker.WaitIdle();
    auto newest = worker.TakeNewest(picture);
    ASSERT_TRUE(newest.has_value());
    EXPECT_EQ(newest->first, RasterWorker::Key(picture, 30, 30));
    EXPECT_EQ(newest->second.height, 30); // the picture is half as wide as high
    EXPECT_FALSE(worker.TakeNewest(picture).has_value());
    EXPECT_LE(worker.Rasterised(), 3);
}

TEST_F(RasterWorkerTest, ARasterNotToBeKeptGoesToDiskOnly) {
    RasterWorker worker(&disk);
    worker.Ask({picture, 30, 60}, false);
    worker.WaitIdle();
    EXPECT_FALSE(worker.Take({picture, 30, 60}).has_value());
    EXPECT_TRUE(disk.Load(picture, 30, 60).has_value());
    EXPECT_EQ(worker.Rasterised(), 1);
    // Without a disk cache it is kept, or the work would be lost.
    RasterWorker memoryOnly(nullptr);
    memoryOnly.Ask({picture, 30, 60}, false);
    memoryOnly.WaitIdle();
    EXPECT_TRUE(memoryOnly.Take({picture, 30, 60}).has_value());
}

} // namespace
