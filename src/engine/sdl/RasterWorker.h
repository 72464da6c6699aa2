#pragma once

#include "engine/RasterCache.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

// Makes SVG rasters on a thread of its own, ahead of the frame that draws them: from the disk
// cache when it holds one, else by rasterising the file (and storing the result there). Only
// pixels are made off the frame; the texture upload stays with the renderer's thread. A few
// finished rasters are held until taken, the oldest dropped first.
class RasterWorker {
public:
    using Key = std::tuple<std::string, int, int>; // file, width, height

    // `disk` may be null; it is used under this object's lock only, so the frame thread goes
    // through Make below.
    explicit RasterWorker(RasterCache* disk);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Queues the raster of `key` unless it is queued, under way or finished already. A raster
    // of the same file still waiting to begin gives way: only the newest size is wanted.
    // With `keep` false and a disk cache, the finished raster is only stored there and its
    // pixels let go: for a picture needed minutes later, not megabytes held until then.
    void Ask(const Key& key, bool keep = true);
    // Like Ask, for a picture made ahead of a draw seconds away: held until taken, and while
    // other finished rasters are held beyond the limit those go first.
    void AskAhead(const Key& key);
    // The newest finished raster of `file` at any size, with its key, without waiting; older
    // finished ones of the file are dropped.
    std::optional<std::pair<Key, RasterCache::Raster>> TakeNewest(const std::string& file);
    // The finished raster of `key`, waiting for it when it is under way or queued; nothing when
    // it was never asked for or could not be made.
    std::optional<RasterCache::Raster> Take(const Key& key);

    // Blocks until every asked raster is finished; for tests.
    void WaitIdle();
    // The raster of `key` made at once on the calling thread: from the disk cache, else
    // rasterised and stored there.
    std::optional<RasterCache::Raster> Make(const Key& key);
    // Rasters made from the SVG file (not the disk cache) so far, on either thread.
    int Rasterised() const { return rasterised; }

    // Rasterises an SVG file at width x height into four-byte pixels; nothing on failure.
    static std::optional<RasterCache::Raster> Rasterise(const std::string& file, int width,
                                                        int height);

    static constexpr std::size_t HELD_LIMIT = 3;

private:
    struct Job {
        Key key;
        bool keep = true;
        bool ahead = false;
        bool started = false;
        bool done = false;
        std::optional<RasterCache::Raster> raster;
    };

    void Queue(const Key& key, bool keep, bool ahead);
    void Run();
    // Finished rasters nobody took beyond HELD_LIMIT go, oldest first, made-ahead ones last.
    void DropOldFinished();
    std::optional<RasterCache::Raster> Load(const Key& key);
    void Store(const Key& key, const RasterCache::Raster& raster);
    std::deque<Job>::iterator FindJob(const Key& key);

    RasterCache* disk;
    std::mutex diskMutex;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs; // queued, under way and finished, oldest first
    bool stopping = false;
    std::atomic<int> rasterised = 0;
    std::thread thread;
};
