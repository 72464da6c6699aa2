#include "engine/sdl/RasterWorker.h"

#include <SDL_image.h>
#include <cstring>
#include <system_error>

RasterWorker::RasterWorker(RasterCache* disk) : disk(disk) {}

RasterWorker::~RasterWorker() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    if (thread.joinable())
        thread.join();
}

std::deque<RasterWorker::Job>::iterator RasterWorker::FindJob(const Key& key) {
    for (auto it = jobs.begin(); it != jobs.end(); ++it)
        if (it->key == key)
            return it;
    return jobs.end();
}

void RasterWorker::Ask(const Key& key, bool keep) {
    Queue(key, keep, false);
}

void RasterWorker::AskAhead(const Key& key) {
    Queue(key, true, true);
}

void RasterWorker::Queue(const Key& key, bool keep, bool ahead) {
    {
        std::lock_guard lock(mutex);
        if (stopping)
            return;
        if (auto job = FindJob(key); job != jobs.end()) {
            if (ahead) {
                job->keep = true;
                job->ahead = true;
            }
            return;
        }
        if (!thread.joinable()) {
            try {
                thread = std::thread([this] {
                    Run();
                    // SDL keeps its error text per thread; a thread it did not make frees it here.
                    SDL_TLSCleanup();
                });
            } catch (const std::system_error&) {
                return; // the picture is then made when it is first drawn
            }
        }
        std::erase_if(jobs, [&](const Job& job) {
            return !job.started && !job.ahead && std::get<0>(job.key) == std::get<0>(key);
        });
        jobs.push_back(Job{key, keep, ahead, false, false, std::nullopt});
    }
    changed.notify_all();
}

void RasterWorker::DropOldFinished() {
    std::size_t held = 0;
    for (const Job& job : jobs)
        held += job.done;
    for (bool ahead : {false, true}) {
        for (auto it = jobs.begin(); held > HELD_LIMIT && it != jobs.end();) {
            if (it->done && it->ahead == ahead) {
                it = jobs.erase(it);
                --held;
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
        return true;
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
    std::lock_guard lock(diskMutex);
    return disk->Load(std::get<0>(key), std::get<1>(key), std::get<2>(key));
}

void RasterWorker::Store(const Key& key, const RasterCache::Raster& raster) {
    if (!disk)
        return;
    std::lock_guard lock(diskMutex);
    disk->Store(std::get<0>(key), std::get<1>(key), std::get<2>(key), raster);
}

std::optional<RasterCache::Raster> RasterWorker::Make(const Key& key) {
    std::optional<RasterCache::Raster> raster = Load(key);
    if (!raster) {
        raster = Rasterise(std::get<0>(key), std::get<1>(key), std::get<2>(key));
        if (raster) {
            ++rasterised;
            Store(key, *raster);
        }
    }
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

void RasterWorker::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        auto next = jobs.end();
        changed.wait(lock, [&] {
            next = jobs.end();
            for (auto it = jobs.begin(); it != jobs.end(); ++it)
                if (!it->started)
                    next = it;
            return stopping || next != jobs.end();
        });
        if (stopping)
            return;
        next->started = true;
        Key key = next->key;
        lock.unlock();
        std::optional<RasterCache::Raster> raster = Make(key);
        lock.lock();
        // Taken meanwhile only if it had not begun; begun jobs stay until done. Whether to keep
        // it is read now: an ask made ahead may have come while it was being made.
        if (auto it = FindJob(key); it != jobs.end() && !it->keep && disk) {
            jobs.erase(it); // on disk now, read back when drawn
        } else if (it != jobs.end()) {
            it->raster = std::move(raster);
            it->done = true;
        }
        DropOldFinished();
        changed.notify_all();
    }
}
