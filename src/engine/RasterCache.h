#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

// Rasterised pictures kept on disk between runs, one file per source file and size. A file is
// used only while its source keeps the size and modification time it was made from; a damaged,
// stale or foreign file reads as absent and the next store replaces it. The folder is trimmed to
// a byte budget, oldest use first.
class RasterCache {
public:
    struct Raster {
        int width = 0;
        int height = 0;
        std::uint32_t format = 0; // the pixel format's code, four bytes a pixel, rows unpadded
        std::vector<std::uint8_t> pixels;
    };

    // Pixels owned elsewhere, such as a surface's: rows of width * 4 bytes, `pitch` apart.
    struct PixelView {
        int width = 0;
        int height = 0;
        std::uint32_t format = 0;
        const void* pixels = nullptr;
        int pitch = 0;
    };

    explicit RasterCache(std::filesystem::path folder,
                         std::uintmax_t budgetBytes = DEFAULT_BUDGET_BYTES);

    // $XDG_CACHE_HOME/zephyra, else ~/.cache/zephyra; empty when neither is known.
    static std::filesystem::path DefaultFolder();

    // The raster of `source` asked for at width x height (its own size may differ, as the
    // picture's aspect gives), or nothing when there is no usable one.
    std::optional<Raster> Load(const std::filesystem::path& source, int width, int height) const;
    // Whether a file for `source` at width x height is there and made from the source as it is
    // now (its pixels are checked only when loaded); marks it recently used.
    bool Holds(const std::filesystem::path& source, int width, int height) const;
    // Keeps the raster made for width x height; written atomically (a partial file is never
    // read), and a failure leaves no file.
    void Store(const std::filesystem::path& source, int width, int height, const PixelView& raster);
    void Store(const std::filesystem::path& source, int width, int height, const Raster& raster) {
        Store(source, width, height,
              {raster.width, raster.height, raster.format, raster.pixels.data(), raster.width * 4});
    }

    std::filesystem::path FileFor(const std::filesystem::path& source, int width, int height) const;

    static constexpr std::uintmax_t DEFAULT_BUDGET_BYTES = 64ull << 20;

private:
    void Trim();
    void Touch(const std::filesystem::path& source, int width, int height) const;

    std::filesystem::path folder;
    std::uintmax_t budget;
    std::optional<std::uintmax_t> held; // bytes in the folder, counted on the first store
};
