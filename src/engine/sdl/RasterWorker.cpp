#include "engine/sdl/RasterWorker.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstring>
#include <system_error>

RasterWorker::RasterWorker(RasterCache* disk) : disk(disk) {}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    for (std::thread& thread : threads)
        thread.join();
}

std::deque<RasterWorker::Job>::iterator RasterWorker::FindJob(const Key& key) {
    for (auto it = jobs.begin(); it != jobs.end(); ++it)
        if (it->key == key)
            return it;
    return jobs.end();
}

void RasterWorker::Ask(const Key& key, Use use) {
    {
        std::lock_guard lock(mutex);
        if (stopping)
            return;
        if (auto job = FindJob(key); job != jobs.end()) {
            // Wanted sooner than first asked: held, and held longer.
            if (use == Use::ThisFrame || (use == Use::Ahead && job->use != Use::ThisFrame))
                job->use = use;
            else if (use == Use::Soon && job->use == Use::DiskOnly)
                job->use = use;
            return;
        }
        while (threads.size() < static_cast<std::size_t>(THREADS)) {
            try {
                threads.emplace_back([this] {
                    Run();
                    // SDL keeps its error text per thread; a thread it did not make frees it here.
                    SDL_TLSCleanup();
                });
            } catch (const std::system_error&) {
                break; // fewer threads; with none, the picture is made when first drawn
            }
        }
        if (threads.empty())
            return;
        if (use != Use::ThisFrame && use != Use::Ahead)
            std::erase_if(jobs, [&](const Job& job) {
                return !job.started && job.use != Use::ThisFrame && job.use != Use::Ahead &&
                       std::get<0>(job.key) == std::get<0>(key);
            });
        jobs.push_back(Job{key, use, false, false, std::nullopt});
    }
    changed.notify_all();
}

void RasterWorker::DropOldFinished() {
    auto bytes = [](const Job& job) {
        return job.done && job.use != Use::ThisFrame && job.raster ? job.raster->pixels.size()
                                                                   : std::size_t{0};
    };
    std::size_t held = 0;
    for (const Job& job : jobs)
        held += bytes(job);
    // The newest finished stays whatever its size: it is the one most likely drawn next.
    auto newest = std::find_if(jobs.rbegin(), jobs.rend(), [](const Job& job) {
        return job.done && job.use != Use::ThisFrame;
    });
    // Pictures made ahead go last: they are drawn seconds from now, the others may never be.
    for (bool ahead : {false, true}) {
        for (auto it = jobs.begin(); held > HELD_BYTES && it != jobs.end();) {
            if (bytes(*it) > 0 && (it->use == Use::Ahead) == ahead &&
                (newest == jobs.rend() || &*it != &*newest)) {
                held -= bytes(*it);
                it = jobs.erase(it);
            } else {
                ++it;
            }
        }
    }
}

void RasterWorker::WaitIdle() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] {
        for (const Job& job : jobs)
            if (!job.done)
                return false;
        return stores.empty() && storing == 0;
    });
}

std::optional<std::pair<RasterWorker::Key, RasterCache::Raster>>
RasterWorker::TakeNewest(const std::string& file) {
    std::lock_guard lock(mutex);
    std::optional<std::pair<Key, RasterCache::Raster>> newest;
    for (auto it = jobs.begin(); it != jobs.end();) {
        if (it->done && std::get<0>(it->key) == file) {
            if (it->raster)
                newest.emplace(it->key, std::move(*it->raster));
            it = jobs.erase(it);
        } else {
            ++it;
        }
    }
    return newest;
}

std::optional<RasterCache::Raster> RasterWorker::Take(const Key& key) {
    std::unique_lock lock(mutex);
    auto it = FindJob(key);
    if (it == jobs.end())
        return std::nullopt;
    if (!it->started) {
        jobs.erase(it); // not begun: the caller makes it at once rather than wait behind others
        return std::nullopt;
    }
    changed.wait(lock, [&] {
        it = FindJob(key);
        return it == jobs.end() || it->done;
    });
    if (it == jobs.end())
        return std::nullopt;
    std::optional<RasterCache::Raster> raster = std::move(it->raster);
    jobs.erase(it);
    return raster;
}

std::optional<RasterCache::Raster> RasterWorker::Load(const Key& key) {
    if (!disk)
        return std::nullopt;
    // Reading touches nothing of the cache's own: the threads read side by side.
    return disk->Load(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

void RasterWorker::Store(const Key& key, const RasterCache::Raster& raster) {
    if (!disk)
        return;
    std::lock_guard lock(diskMutex);
    disk->Store(std::get<0>(key), std::get<1>(key), std::get<2>(key), raster);
}

bool RasterWorker::Held(const Key& key) {
    return disk && disk->Holds(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

std::optional<RasterCache::Raster> RasterWorker::LoadOrRasterise(const Key& key, bool& made) {
    made = false;
    std::optional<RasterCache::Raster> raster = Load(key);
    if (!raster) {
        raster = Rasterise(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        made = raster.has_value();
        rasterised += made;
    }
    return raster;
}

std::optional<RasterCache::Raster> RasterWorker::MakeHere(const Key& key) {
    bool made = false;
    std::optional<RasterCache::Raster> raster = LoadOrRasterise(key, made);
    if (made && disk) {
        std::unique_lock lock(mutex);
        if (threads.empty() || stopping) {
            lock.unlock();
            Store(key, *raster);
        } else {
            stores.emplace_back(key, *raster);
            lock.unlock();
            changed.notify_all();
        }
    }
    return raster;
}

std::optional<RasterCache::Raster> RasterWorker::Make(const Key& key) {
    bool made = false;
    std::optional<RasterCache::Raster> raster = LoadOrRasterise(key, made);
    if (made)
        Store(key, *raster);
    return raster;
}

std::optional<RasterCache::Raster> RasterWorker::Rasterise(const std::string& file, int width,
                                                           int height) {
    SDL_Surface* surface = nullptr;
    if (SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb")) {
        surface = IMG_LoadSizedSVG_RW(rw, width, height);
        SDL_RWclose(rw);
    }
    if (!surface)
        return std::nullopt;
    std::optional<RasterCache::Raster> raster;
    if (surface->format->BytesPerPixel == 4 && SDL_LockSurface(surface) == 0) {
        raster = RasterCache::Raster{surface->w, surface->h, surface->format->format, {}};
        std::size_t rowBytes = static_cast<std::size_t>(surface->w) * 4;
        raster->pixels.resize(rowBytes * static_cast<std::size_t>(surface->h));
        for (int y = 0; y < surface->h; ++y)
            std::memcpy(raster->pixels.data() + rowBytes * static_cast<std::size_t>(y),
                        static_cast<const std::uint8_t*>(surface->pixels) +
                            static_cast<std::size_t>(surface->pitch) * static_cast<std::size_t>(y),
                        rowBytes);
        SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return raster;
}

std::deque<RasterWorker::Job>::iterator RasterWorker::NextJob() {
    // The frame's own first, in the order asked; then the newest size a tween wants; then the
    // pictures asked ahead, in the order they will be drawn, those seconds away first.
    for (Use use : {Use::ThisFrame, Use::Soon, Use::Ahead, Use::DiskOnly}) {
        if (use == Use::Soon) {
            for (auto it = jobs.rbegin(); it != jobs.rend(); ++it)
                if (!it->started && it->use == use)
                    return std::next(it).base();
        } else {
            for (auto it = jobs.begin(); it != jobs.end(); ++it)
                if (!it->started && it->use == use)
                    return it;
        }
    }
    return jobs.end();
}

void RasterWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        auto next = jobs.end();
        changed.wait(lock, [&] {
            next = NextJob();
            return stopping || next != jobs.end() || !stores.empty();
        });
        if (!stores.empty() && (next == jobs.end() || stopping)) {
            // A raster the frame made itself goes to disk here, off the frame, once no picture
            // is waiting to be made; before stopping too.
            auto [key, raster] = std::move(stores.front());
            stores.pop_front();
            ++storing;
            lock.unlock();
            Store(key, raster);
            lock.lock();
            --storing;
            changed.notify_all();
            continue;
        }
        if (stopping)
            return;
        next->started = true;
        Key key = next->key;
        bool diskOnly = next->use == Use::DiskOnly && disk;
        lock.unlock();
        // A picture wanted on disk only and already there is not read back for nothing.
        std::optional<RasterCache::Raster> raster =
            !diskOnly || !Held(key) ? Make(key) : std::nullopt;
        lock.lock();
        // Taken meanwhile only if it had not begun; begun jobs stay until done. Whether to keep
        // it is read now: an ask for it sooner may have come while it was being made.
        auto it = FindJob(key);
        if (it != jobs.end() && it->use != Use::DiskOnly && !raster && diskOnly) {
            lock.unlock();
            raster = Make(key); // held on disk, wanted in memory after all
            lock.lock();
            it = FindJob(key);
        }
        if (it != jobs.end() && it->use == Use::DiskOnly && disk) {
            jobs.erase(it); // on disk now, read back when drawn
        } else if (it != jobs.end()) {
            it->raster = std::move(raster);
            it->done = true;
        }
        DropOldFinished();
        changed.notify_all();
    }
}
