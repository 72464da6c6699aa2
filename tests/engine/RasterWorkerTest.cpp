#include "engine/sdl/RasterWorker.h"

#include "support/TempDir.h"

#include <fstream>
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

TEST_F(RasterWorkerTest, ARasterTheFrameMakesIsWrittenToDiskByTheThreads) {
    {
        RasterWorker alone(&disk); // no thread asked for yet: written at once
        ASSERT_TRUE(alone.MakeHere({picture, 12, 24}).has_value());
        EXPECT_TRUE(disk.Load(picture, 12, 24).has_value());
    }
    RasterWorker worker(&disk);
    worker.Ask({picture, 14, 28});
    auto raster = worker.MakeHere({picture, 16, 32});
    ASSERT_TRUE(raster.has_value());
    EXPECT_EQ(raster->width, 16);
    worker.WaitIdle();
    EXPECT_TRUE(disk.Load(picture, 16, 32).has_value());
    EXPECT_EQ(worker.Rasterised(), 2);
    // Written before the worker goes, even when it goes at once.
    {
        RasterWorker leaving(&disk);
        leaving.Ask({picture, 14, 28});
        leaving.MakeHere({picture, 18, 36});
    }
    EXPECT_TRUE(disk.Load(picture, 18, 36).has_value());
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

TEST_F(RasterWorkerTest, AskedRastersNeverTakenAreBoundedInBytes) {
    RasterWorker worker(nullptr);
    // A megabyte each: seven do not fit the budget together.
    constexpr int SIDE = 512;
    int asked = static_cast<int>(RasterWorker::HELD_BYTES / (SIDE * SIDE * 4)) + 2;
    std::vector<std::string> files;
    for (int i = 0; i < asked; ++i) {
        files.push_back(dir.Write("p" + std::to_string(i) + ".svg",
                                  "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'>"
                                  "<rect width='4' height='4'/></svg>")
                            .string());
        worker.Ask({files.back(), SIDE, SIDE});
        worker.WaitIdle(); // one at a time, so "oldest" is well defined
    }
    // The newest is kept until taken, whatever became of the older ones.
    EXPECT_TRUE(worker.Take({files.back(), SIDE, SIDE}).has_value());
    std::size_t heldBytes = 0;
    bool firstHeld = false;
    for (int i = 0; i + 1 < asked; ++i)
        if (auto raster = worker.Take({files[i], SIDE, SIDE})) {
            heldBytes += raster->pixels.size();
            firstHeld = firstHeld || i == 0;
        }
    EXPECT_LE(heldBytes + SIDE * SIDE * 4, RasterWorker::HELD_BYTES) << "the newest taken first";
    EXPECT_GT(heldBytes, RasterWorker::HELD_BYTES / 2) << "all but the oldest are kept";
    EXPECT_FALSE(firstHeld) << "the oldest goes first";
}

TEST_F(RasterWorkerTest, EveryRasterAFrameAskedForIsHeldUntilTaken) {
    RasterWorker worker(nullptr);
    std::vector<RasterWorker::Key> frame;
    for (int i = 0; i < 12; ++i)
        frame.emplace_back(dir.Write("f" + std::to_string(i) + ".svg",
                                     "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 4 4'>"
                                     "<rect width='4' height='4'/></svg>")
                               .string(),
                           8, 8);
    frame.emplace_back(picture, 10, 20); // one picture at two sizes in the same frame
    frame.emplace_back(picture, 20, 40);
    for (const auto& key : frame)
        worker.Ask(key, RasterWorker::Use::ThisFrame);
    worker.Ask({picture, 30, 60}); // a later size asked for soon leaves the frame's alone
    worker.WaitIdle();
    for (const auto& key : frame)
        EXPECT_TRUE(worker.Take(key).has_value()) << std::get<0>(key) << " " << std::get<1>(key);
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
        worker.Ask({next, 16, 16}, ahead ? RasterWorker::Use::Ahead : RasterWorker::Use::Soon);
        worker.WaitIdle();
        // Two megabytes each: together past the budget.
        for (int i = 0; i < 4; ++i) {
            worker.Ask({picture, 512 + 8 * i, 1024 + 16 * i});
            worker.WaitIdle();
        }
        EXPECT_EQ(worker.Take({next, 16, 16}).has_value(), ahead) << "ahead " << ahead;
    }
}

TEST_F(RasterWorkerTest, AnAskAheadHoldsTheSamePictureAskedForTheDiskOnly) {
    RasterWorker worker(&disk);
    worker.Ask({picture, 30, 60}, RasterWorker::Use::DiskOnly);
    worker.Ask({picture, 30, 60}, RasterWorker::Use::Ahead);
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
    worker.Ask({picture, 30, 60}, RasterWorker::Use::DiskOnly);
    worker.WaitIdle();
    EXPECT_FALSE(worker.Take({picture, 30, 60}).has_value());
    EXPECT_TRUE(disk.Load(picture, 30, 60).has_value());
    EXPECT_EQ(worker.Rasterised(), 1);
    // Asked again when the disk holds it, nothing is read or made: a damaged pixel shows it,
    // for reading it would fail its check and rasterise the picture again.
    {
        std::fstream f(disk.FileFor(picture, 30, 60),
                       std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(-5, std::ios::end);
        f.put('\x55');
    }
    worker.Ask({picture, 30, 60}, RasterWorker::Use::DiskOnly);
    worker.WaitIdle();
    EXPECT_EQ(worker.Rasterised(), 1);
    EXPECT_FALSE(worker.Take({picture, 30, 60}).has_value());
    // Without a disk cache it is kept, or the work would be lost.
    RasterWorker memoryOnly(nullptr);
    memoryOnly.Ask({picture, 30, 60}, RasterWorker::Use::DiskOnly);
    memoryOnly.WaitIdle();
    EXPECT_TRUE(memoryOnly.Take({picture, 30, 60}).has_value());
}

} // namespace
