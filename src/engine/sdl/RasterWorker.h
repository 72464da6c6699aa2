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
#include <vector>

// Makes SVG rasters on a few threads of its own, ahead of the frame that draws them: from the
// disk cache when it holds one, else by rasterising the file (and storing the result there). Only
// pixels are made off the frame; the texture upload stays with the renderer's thread. Finished
// rasters are held until taken, up to a byte budget, the oldest dropped first.
class RasterWorker {
public:
    using Key = std::tuple<std::string, int, int>; // file, width, height

    // What an asked raster is for: a picture drawn soon (held until taken, within a budget),
    // one the frame about to be drawn takes (held whatever their number), one made ahead of a
    // draw seconds away (held until taken; within the budget the last to go), or one wanted
    // minutes later (kept on disk only, its pixels let go; with no disk cache held as if soon).
    enum class Use { Soon, ThisFrame, Ahead, DiskOnly };

    // `disk` may be null; it is written under this object's lock only, so the frame thread goes
    // through Make below.
    explicit RasterWorker(RasterCache* disk);
    ~RasterWorker();
    RasterWorker(const RasterWorker&) = delete;
    RasterWorker& operator=(const RasterWorker&) = delete;

    // Queues the raster of `key` unless it is queued, under way or finished already (a raster
    // asked again for the frame or ahead is then held as such). A raster of the same file still
    // waiting to begin gives way, unless it is the frame's or made ahead: only the newest size
    // is wanted.
    void Ask(const Key& key, Use use = Use::Soon);
    // The newest finished raster of `file` at any size, with its key, without waiting; older
    // finished ones of the file are dropped.
    std::optional<std::pair<Key, RasterCache::Raster>> TakeNewest(const std::string& file);
    // The finished raster of `key`, waiting for it when it is under way or queued; nothing when
    // it was never asked for or could not be made.
    std::optional<RasterCache::Raster> Take(const Key& key);

    // Blocks until every asked raster is finished and every raster made here is written; for
    // tests.
    void WaitIdle();
    // The raster of `key` made at once on the calling thread: from the disk cache, else
    // rasterised and stored there.
    std::optional<RasterCache::Raster> Make(const Key& key);
    // As Make, for the frame's thread: a raster it makes is written to the disk cache by the
    // worker's threads afterwards (a full-screen picture is 3 MB), not here.
    std::optional<RasterCache::Raster> MakeHere(const Key& key);
    // Rasters made from the SVG file (not the disk cache) so far, on either thread.
    int Rasterised() const { return rasterised; }

    // Rasterises an SVG file at width x height into four-byte pixels; nothing on failure.
    static std::optional<RasterCache::Raster> Rasterise(const std::string& file, int width,
                                                        int height);

    // Finished rasters not yet taken, beyond those the frame about to be drawn takes: a map's
    // dozens of thumbnails asked ahead fit.
    static constexpr std::size_t HELD_BYTES = 6u << 20;
    // Threads that make rasters at once; a city map asks for dozens.
    static constexpr int THREADS = 3;

private:
    struct Job {
        Key key;
        Use use = Use::Soon;
        bool started = false;
        bool done = false;
        std::optional<RasterCache::Raster> raster;
    };

    void Run();
    // Finished rasters nobody took beyond HELD_BYTES go, oldest first.
    void DropOldFinished();
    std::optional<RasterCache::Raster> Load(const Key& key);
    // From the disk cache, else rasterised (`made` then true); stores nothing.
    std::optional<RasterCache::Raster> LoadOrRasterise(const Key& key, bool& made);
    bool Held(const Key& key);
    void Store(const Key& key, const RasterCache::Raster& raster);
    std::deque<Job>::iterator FindJob(const Key& key);
    std::deque<Job>::iterator NextJob();

    RasterCache* disk;
    std::mutex diskMutex;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Job> jobs; // queued, under way and finished, oldest first
    bool stopping = false;
    std::atomic<int> rasterised = 0;
    std::vector<std::thread> threads;
    std::deque<std::pair<Key, RasterCache::Raster>> stores; // made by the frame, still to write
    int storing = 0;
};
