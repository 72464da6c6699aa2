/*
 * Saves picture pixels to disk and gives them back while the source picture is unchanged. Storing
 * and looking up build the same file name from the normalised path and the asked size, and both
 * stamp the source, so a lookup compares the stamp in the file's header with the current one. A
 * file holds the header, then the path, then the rows without padding. Storing writes a temporary
 * file, renames it into place and then trims the folder, using the files' write times as times of
 * last use. An empty folder path turns loading, checking and storing into no-ops.
 */
#include "engine/RasterCache.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr char MAGIC[8] = {'Z', 'R', 'A', 'S', 'T', 'E', 'R', '1'};
// Bounds what a damaged header can make Load allocate: 16384 x 16384 x 4 bytes is 1 GiB at most.
constexpr std::uint32_t MAX_SIDE = 16384;
constexpr const char* SUFFIX = ".raster";

// The fields before the path and the pixels; written and read as one block.
struct Header {
    // The struct goes to disk as it lies in memory, so a change to its fields or their order needs
    // a new MAGIC, or old files would be misread.
    char magic[8];
    std::uint64_t sourceSize;
    std::int64_t sourceTime;
    std::uint32_t askedWidth;
    std::uint32_t askedHeight;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t format;
    std::uint32_t unused;
    std::uint32_t pathBytes;
    std::uint64_t pixelHash;
};

std::uint64_t Hash(const void* data, std::size_t size, std::uint64_t h = 0xcbf29ce484222325ull) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    std::size_t i = 0;
    // Eight bytes a step: the pixels of a full-screen picture are megabytes.
    for (; i + 8 <= size; i += 8) {
        std::uint64_t word;
        // Copied through memcpy because the data need not be aligned for a 64-bit read.
        std::memcpy(&word, bytes + i, 8);
        h = (h ^ word) * 0x100000001b3ull;
        // Multiplication carries changes only towards the high bits; the shift brings them back
        // down to the low ones.
        h ^= h >> 29;
    }
    for (; i < size; ++i) {
        h = (h ^ bytes[i]) * 0x100000001b3ull;
    }
    return h;
}

// Size and modification time of the source, or nothing when it cannot be read.
std::optional<std::pair<std::uint64_t, std::int64_t>> Stamp(const fs::path& source) {
    std::error_code error;
    auto size = fs::file_size(source, error);
    if (error) {
        return std::nullopt;
    }
    auto time = fs::last_write_time(source, error);
    if (error) {
        return std::nullopt;
    }
    return std::pair{static_cast<std::uint64_t>(size),
                     static_cast<std::int64_t>(time.time_since_epoch().count())};
}

// The hash of `rows` rows of `rowBytes` bytes each, `pitch` apart.
std::uint64_t HashRows(const void* pixels, std::size_t rowBytes, std::size_t pitch, int rows) {
    // Each row continues from the previous row's hash and the padding between rows is skipped, so
    // a padded surface in Store and the packed copy in Load give the same value. The row length
    // matters: a 12-byte row takes one 8-byte step and four single bytes, so hashing all rows as
    // one block could give another result.
    std::uint64_t h = 0xcbf29ce484222325ull;
    for (int y = 0; y < rows; ++y) {
        h = Hash(static_cast<const std::uint8_t*>(pixels) + static_cast<std::size_t>(y) * pitch,
                 rowBytes, h);
    }
    return h;
}

// Reads and checks a file's header and path against the source; the stream is then at the pixels.
std::optional<Header> ReadHead(std::ifstream& in, const fs::path& file, const fs::path& source,
                               int width, int height) {
    auto stamp = Stamp(source);
    if (!stamp || width <= 0 || height <= 0) {
        return std::nullopt;
    }
    in.open(file, std::ios::binary);
    Header h{};
    // A missing or short file fails the read, and the comparisons after it run only on a complete
    // header. The limits on sides and path length come before anything is allocated from them.
    if (!in.read(reinterpret_cast<char*>(&h), sizeof h) ||
        std::memcmp(h.magic, MAGIC, sizeof MAGIC) != 0 || h.sourceSize != stamp->first ||
        h.sourceTime != stamp->second || h.askedWidth != static_cast<std::uint32_t>(width) ||
        h.askedHeight != static_cast<std::uint32_t>(height) || h.width == 0 || h.height == 0 ||
        h.width > MAX_SIDE || h.height > MAX_SIDE || h.pathBytes > 4096) {
        return std::nullopt;
    }
    std::string path(h.pathBytes, '\0');
    std::string wanted = fs::absolute(source).lexically_normal().string();
    if (!in.read(path.data(), static_cast<std::streamsize>(path.size())) || path != wanted) {
        return std::nullopt; // another picture whose name hashed alike
    }
    return h;
}

} // namespace

RasterCache::RasterCache(fs::path folder, std::uintmax_t budgetBytes)
    : folder(std::move(folder)), budget(budgetBytes) {}

fs::path RasterCache::DefaultFolder() {
    // A relative XDG_CACHE_HOME is ignored and the home folder is tried instead.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') {
        return fs::path(xdg) / "zephyra";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return fs::path(home) / ".cache" / "zephyra";
    }
    return {};
}

fs::path RasterCache::FileFor(const fs::path& source, int width, int height) const {
    // Normalising makes "a/../b.png" and "b.png" share one file; symbolic links are not resolved.
    // The source's stamp is not part of the key, so a changed picture overwrites its old raster
    // instead of leaving it behind.
    std::string key = fs::absolute(source).lexically_normal().string() + "|" +
                      std::to_string(width) + "x" + std::to_string(height);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx",
                  static_cast<unsigned long long>(Hash(key.data(), key.size())));
    return folder / (std::string(name) + SUFFIX);
}

void RasterCache::Touch(const fs::path& source, int width, int height) const {
    std::error_code error;
    // Trim removes the files with the oldest write time first, so this keeps a used one longer. A
    // failure is ignored, as it affects only that order.
    fs::last_write_time(FileFor(source, width, height), fs::file_time_type::clock::now(),
                        error); // recently used
}

bool RasterCache::Holds(const fs::path& source, int width, int height) const {
    std::ifstream in;
    if (folder.empty() || !ReadHead(in, FileFor(source, width, height), source, width, height)) {
        return false;
    }
    Touch(source, width, height);
    return true;
}

std::optional<RasterCache::Raster> RasterCache::Load(const fs::path& source, int width,
                                                     int height) const {
    if (folder.empty()) {
        return std::nullopt;
    }
    std::ifstream in;
    std::optional<Header> h = ReadHead(in, FileFor(source, width, height), source, width, height);
    if (!h) {
        return std::nullopt;
    }
    Raster raster{static_cast<int>(h->width), static_cast<int>(h->height), h->format, {}};
    raster.pixels.resize(static_cast<std::size_t>(h->width) * h->height * 4);
    // The file must end exactly after the pixels: 540 x 1170 needs 2,527,200 bytes, and one more
    // or one fewer makes it unusable. The hash then catches changed bytes in a file of the right
    // length.
    if (!in.read(reinterpret_cast<char*>(raster.pixels.data()),
                 static_cast<std::streamsize>(raster.pixels.size())) ||
        in.peek() != std::char_traits<char>::eof() ||
        HashRows(raster.pixels.data(), h->width * 4u, h->width * 4u, static_cast<int>(h->height)) !=
            h->pixelHash) {
        return std::nullopt;
    }
    Touch(source, width, height);
    return raster;
}

void RasterCache::Store(const fs::path& source, int width, int height, const PixelView& raster) {
    auto stamp = Stamp(source);
    // A negative width becomes 0 here, since converting it to an unsigned size would give a huge
    // row; the check below then rejects it.
    std::size_t rowBytes = static_cast<std::size_t>(std::max(raster.width, 0)) * 4;
    if (folder.empty() || !stamp || width <= 0 || height <= 0 || raster.width <= 0 ||
        raster.height <= 0 || raster.width > static_cast<int>(MAX_SIDE) ||
        raster.height > static_cast<int>(MAX_SIDE) || !raster.pixels ||
        raster.pitch < static_cast<int>(rowBytes)) {
        return;
    }
    std::size_t bytes = rowBytes * static_cast<std::size_t>(raster.height);
    std::size_t pitch = static_cast<std::size_t>(raster.pitch);
    std::error_code error;
    fs::create_directories(folder, error);
    std::string path = fs::absolute(source).lexically_normal().string();
    Header h{};
    std::memcpy(h.magic, MAGIC, sizeof MAGIC);
    h.sourceSize = stamp->first;
    h.sourceTime = stamp->second;
    h.askedWidth = static_cast<std::uint32_t>(width);
    h.askedHeight = static_cast<std::uint32_t>(height);
    h.width = static_cast<std::uint32_t>(raster.width);
    h.height = static_cast<std::uint32_t>(raster.height);
    h.format = raster.format;
    h.pathBytes = static_cast<std::uint32_t>(path.size());
    h.pixelHash = HashRows(raster.pixels, rowBytes, pitch, raster.height);

    fs::path file = FileFor(source, width, height);
    fs::path temporary = file;
    // The process id keeps two running programs from writing the same temporary file. The added
    // ending also changes the extension, so Trim neither counts nor removes it.
    temporary += ".tmp" + std::to_string(::getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(&h), sizeof h);
        out.write(path.data(), static_cast<std::streamsize>(path.size()));
        for (int y = 0; y < raster.height; ++y) {
            out.write(static_cast<const char*>(raster.pixels) + static_cast<std::size_t>(y) * pitch,
                      static_cast<std::streamsize>(rowBytes));
        }
        // A failed open or write leaves the stream in a failed state, so this one check covers
        // every step above.
        if (!out.flush()) {
            out.close();
            fs::remove(temporary, error);
            return;
        }
    }
    // Measured before the rename, after which the old file's size is gone. An error, as when there
    // is no old file, counts as 0.
    std::uintmax_t replaced = fs::file_size(file, error);
    if (error) {
        replaced = 0;
    }
    fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, error);
        return;
    }
    // Before the first count there is nothing to adjust, because Trim will find the new file in
    // the folder. Later the total is updated without a scan: 1000 bytes held, 300 replaced and 500
    // written gives 1200. The minimum keeps the unsigned total from wrapping below zero.
    if (held) {
        *held = *held - std::min(replaced, *held) + sizeof h + path.size() + bytes;
    }
    Trim();
}

void RasterCache::Trim() {
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> files;
    if (!held) {
        held = 0;
        for (const auto& entry : fs::directory_iterator(folder, error)) {
            if (entry.path().extension() == SUFFIX && entry.is_regular_file(error)) {
                *held += entry.file_size(error);
            }
        }
    }
    // The usual way out: once the total is known, a store within the budget costs no folder scan.
    if (*held <= budget) {
        return;
    }
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.path().extension() == SUFFIX) {
            files.emplace_back(entry.last_write_time(error), entry.path());
        }
    }
    // Pairs sort by time first, so the least recently used files lead; equal times fall back to
    // the path.
    std::sort(files.begin(), files.end());
    // Down to three quarters, so the next few stores do not scan the folder again.
    for (const auto& [time, file] : files) {
        // With the default 64 MiB budget, removal starts above 64 MiB and stops at 48 MiB or less.
        if (*held <= budget / 4 * 3) {
            break;
        }
        std::uintmax_t size = fs::file_size(file, error);
        // The total drops only for a file this call really removed, not for one already gone.
        if (!error && fs::remove(file, error)) {
            *held -= std::min(size, *held);
        }
    }
}
