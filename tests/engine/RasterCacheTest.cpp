/*
 * Exercises a disk cache of rasterised pictures, looked up by source file and requested size.
 * Store writes a raster, Load returns it only if the file is intact and the source unchanged, and
 * Holds answers from the header without checking the pixels. The tests work in a temporary folder
 * and provoke misses by editing the source, damaging the cached file or exceeding the budget. A
 * miss is an empty result, not an error, so callers can draw the picture again and store it.
 */
#include "engine/RasterCache.h"

#include "support/TempDir.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

class RasterCacheTest : public testing::Test {
protected:
    // Declared first because the initialisers of source and cache both use its path.
    TempDir dir;
    fs::path source = dir.Write("pictures/background.svg", "<svg/>");
    RasterCache cache{dir.path / "cache"};

    // Makes a raster of four bytes a pixel, filled with one shade. The second byte is set to 7 so
    // the contents are not uniform; width and height must be at least 1 for that byte to exist.
    static RasterCache::Raster Picture(int w, int h, std::uint8_t shade) {
        RasterCache::Raster r{w, h, 0x16362004u, {}};
        r.pixels.assign(static_cast<size_t>(w * h * 4), shade);
        r.pixels[1] = 7;
        return r;
    }

    // Rewrites `bytes` bytes of the cached file at `offset` (from the end when negative).
    void Damage(const fs::path& file, long offset, const std::string& bytes) {
        std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
        f.seekp(offset, offset < 0 ? std::ios::end : std::ios::beg);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(RasterCacheTest, GivesBackWhatWasStoredForTheSameFileAndSize) {
    EXPECT_FALSE(cache.Load(source, 4, 3));
    cache.Store(source, 4, 3, Picture(4, 3, 200));
    auto raster = cache.Load(source, 4, 3);
    ASSERT_TRUE(raster);
    EXPECT_EQ(raster->format, 0x16362004u);
    EXPECT_EQ(raster->pixels, Picture(4, 3, 200).pixels);
    EXPECT_FALSE(cache.Load(source, 4, 4)) << "another size is another raster";
    // Same contents and same size under another path: a raster belongs to its file, not to the
    // bytes in it.
    EXPECT_FALSE(cache.Load(dir.Write("pictures/other.svg", "<svg/>"), 4, 3));
    EXPECT_TRUE(RasterCache(dir.path / "cache").Load(source, 4, 3)) << "kept between runs";
    // The lookup uses the size asked for, 10 by 10, while the raster keeps its own size, 10 by 5.
    cache.Store(source, 10, 10, Picture(10, 5, 3)); // a wide picture asked for in a square
    auto wide = cache.Load(source, 10, 10);
    ASSERT_TRUE(wide);
    EXPECT_EQ(wide->width, 10);
    EXPECT_EQ(wide->height, 5);
}

TEST_F(RasterCacheTest, StoresASurfacesRowsWithoutTheirPadding) {
    // Three pixels a row, rows 16 bytes apart: the last four bytes of each row are padding.
    std::vector<std::uint8_t> padded(16 * 2, 0xEE);
    // Numbers the real bytes 0 to 23 across both rows. Row 1 starts at offset 16 with the value
    // 12, which must come back at index 12; padding left in would show up there as 0xEE.
    for (int y = 0; y < 2; ++y) {
        for (int i = 0; i < 12; ++i) {
            padded[static_cast<size_t>(y * 16 + i)] = static_cast<std::uint8_t>(y * 12 + i);
        }
    }
    cache.Store(source, 3, 2, RasterCache::PixelView{3, 2, 1, padded.data(), 16});
    auto raster = cache.Load(source, 3, 2);
    ASSERT_TRUE(raster);
    ASSERT_EQ(raster->pixels.size(), 24u);
    for (size_t i = 0; i < 24; ++i) {
        EXPECT_EQ(raster->pixels[i], i);
    }
}

TEST_F(RasterCacheTest, AChangedSourceMakesTheRasterStale) {
    cache.Store(source, 2, 2, Picture(2, 2, 1));
    dir.Write("pictures/background.svg", "<svg width='9'/>");
    EXPECT_FALSE(cache.Load(source, 2, 2)) << "new size";
    // Stored again for the edited source, so that the next check differs in the file time alone.
    cache.Store(source, 2, 2, Picture(2, 2, 2));
    fs::last_write_time(source, fs::last_write_time(source) - std::chrono::hours(1));
    EXPECT_FALSE(cache.Load(source, 2, 2)) << "same size, other time";
    fs::remove(source);
    EXPECT_FALSE(cache.Load(source, 2, 2)) << "source gone";
}

TEST_F(RasterCacheTest, ADamagedFileReadsAsAbsentAndTheNextStoreReplacesIt) {
    struct Case {
        const char* what;
        long offset;
        std::string bytes;
        bool truncate;
    };
    // A negative offset counts from the end of the file. The cut-short row ignores offset and
    // bytes and removes the last ten bytes instead.
    const Case cases[] = {
        {"magic", 0, "XXXX", false},
        {"a pixel", -5, "\x55", false},
        {"the path", 56, "#", false},
        {"cut short", 0, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every round starts from an intact file, so each kind of damage is tested on its own.
        cache.Store(source, 8, 8, Picture(8, 8, 9));
        fs::path file = cache.FileFor(source, 8, 8);
        ASSERT_TRUE(fs::exists(file));
        if (c.truncate) {
            fs::resize_file(file, fs::file_size(file) - 10);
        } else {
            Damage(file, c.offset, c.bytes);
        }
        EXPECT_FALSE(cache.Load(source, 8, 8));
        cache.Store(source, 8, 8, Picture(8, 8, 9));
        EXPECT_TRUE(cache.Load(source, 8, 8));
    }
    std::ofstream(cache.FileFor(source, 8, 8), std::ios::binary | std::ios::app) << "tail";
    EXPECT_FALSE(cache.Load(source, 8, 8)) << "trailing bytes";
}

TEST_F(RasterCacheTest, HoldsLooksAtTheHeaderAndMarksTheFileUsed) {
    EXPECT_FALSE(cache.Holds(source, 8, 8)) << "nothing stored";
    cache.Store(source, 8, 8, Picture(8, 8, 9));
    fs::path file = cache.FileFor(source, 8, 8);
    // Set two hours back so the refreshed time is clearly later, however coarse the file system's
    // clock is.
    auto old = fs::last_write_time(file) - std::chrono::hours(2);
    fs::last_write_time(file, old);
    EXPECT_TRUE(cache.Holds(source, 8, 8));
    EXPECT_GT(fs::last_write_time(file), old) << "a held file is not the first trimmed";
    EXPECT_FALSE(cache.Holds(source, 8, 9)) << "another size";
    Damage(file, -5, "\x55");
    EXPECT_TRUE(cache.Holds(source, 8, 8)) << "pixels are checked when loaded";
    EXPECT_FALSE(cache.Load(source, 8, 8));
    Damage(file, 0, "XXXX");
    EXPECT_FALSE(cache.Holds(source, 8, 8)) << "damaged header";
    cache.Store(source, 8, 8, Picture(8, 8, 9));
    dir.Write("pictures/background.svg", "<svg width='9'/>");
    EXPECT_FALSE(cache.Holds(source, 8, 8)) << "changed source";
    EXPECT_FALSE(RasterCache(fs::path{}).Holds(source, 8, 8)) << "no folder";
}

TEST_F(RasterCacheTest, StaysWithinItsBudgetDroppingTheOldestFirst) {
    // Room for three rasters: each has 16 * 16 * 4 = 1024 bytes of pixels, plus 200 allowed for
    // the rest of its file, 3672 in total. Six are stored, so the early ones have to go.
    RasterCache small(dir.path / "small", 3 * (16 * 16 * 4 + 200));
    std::vector<fs::path> sources;
    for (int i = 0; i < 6; ++i) {
        sources.push_back(dir.Write("p" + std::to_string(i) + ".svg", "<svg/>"));
        small.Store(sources.back(), 16, 16, Picture(16, 16, static_cast<std::uint8_t>(i)));
    }
    std::uintmax_t total = 0;
    for (const auto& entry : fs::directory_iterator(dir.path / "small")) {
        total += entry.file_size();
    }
    EXPECT_LE(total, 3u * (16 * 16 * 4 + 200));
    EXPECT_FALSE(small.Load(sources[0], 16, 16));
    EXPECT_TRUE(small.Load(sources[5], 16, 16));
}

TEST_F(RasterCacheTest, AnUnwritableFolderIsNoError) {
    // No folder can be created beneath a regular file, so storing must fail quietly. An empty
    // path, used further down, likewise stores nothing.
    fs::path blocker = dir.Write("blocker", "a file where the folder would be");
    RasterCache broken(blocker / "cache");
    broken.Store(source, 2, 2, Picture(2, 2, 1));
    EXPECT_FALSE(broken.Load(source, 2, 2));
    RasterCache none{fs::path{}};
    none.Store(source, 2, 2, Picture(2, 2, 1));
    EXPECT_FALSE(none.Load(source, 2, 2));
}

TEST(RasterCacheFolderTest, FollowsTheXdgCacheHome) {
    const char* savedXdg = std::getenv("XDG_CACHE_HOME");
    const char* savedHome = std::getenv("HOME");
    // Copied before setenv, which may invalidate the strings getenv returned. The pointers are
    // afterwards used only to tell an unset variable from an empty one.
    std::string xdg = savedXdg ? savedXdg : "", home = savedHome ? savedHome : "";
    setenv("XDG_CACHE_HOME", "/var/cache/someone", 1);
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(RasterCache::DefaultFolder(), fs::path("/var/cache/someone/zephyra"));
    // The XDG rules require an absolute path, so a relative one is ignored and the folder under
    // HOME is used, just as when the variable is unset.
    setenv("XDG_CACHE_HOME", "relative/ignored", 1);
    EXPECT_EQ(RasterCache::DefaultFolder(), fs::path("/home/someone/.cache/zephyra"));
    unsetenv("XDG_CACHE_HOME");
    EXPECT_EQ(RasterCache::DefaultFolder(), fs::path("/home/someone/.cache/zephyra"));
    savedXdg ? setenv("XDG_CACHE_HOME", xdg.c_str(), 1) : unsetenv("XDG_CACHE_HOME");
    savedHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
}

} // namespace
