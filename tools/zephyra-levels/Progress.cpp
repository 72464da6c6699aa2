/*
 * Shows progress on a terminal line and spreads indexed work over threads. Each finished item
 * raises an atomic counter, and the drawing, with the state that decides whether to redraw, sits
 * behind one mutex, so workers can report at the same time. The work loop shares one atomic index
 * and passes the first exception back to the calling thread.
 */
#include "Progress.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int BAR_WIDTH = 40;

} // namespace

ProgressBar::ProgressBar(std::string label, std::size_t total)
    : label(std::move(label)), total(total), enabled(isatty(STDOUT_FILENO) == 1 && total > 0) {
    if (enabled)
        Draw(0);
}

void ProgressBar::Advance() {
    std::size_t now = done.fetch_add(1) + 1;
    if (enabled)
        Draw(now);
}

void ProgressBar::Draw(std::size_t now) {
    int percent = static_cast<int>(now * 100 / total);
    std::lock_guard lock(drawing);
    // `lastPercent` starts at -1, so the first 0% is drawn. Threads can get the lock out of order,
    // and a late, smaller count is dropped here. With a total of 300, counts 3 to 5 are all 1% and
    // draw once.
    if (finished || percent <= lastPercent)
        return;
    lastPercent = percent;
    int filled = static_cast<int>(now * BAR_WIDTH / total);
    std::string bar(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(BAR_WIDTH - filled), '-');
    std::printf("\r%s [%s] %3d%% %zu/%zu", label.c_str(), bar.c_str(), percent, now, total);
    std::fflush(stdout);
}

void ProgressBar::Finish() {
    std::lock_guard lock(drawing);
    if (!enabled || finished)
        return;
    finished = true;
    std::printf("\r\033[K");
    std::fflush(stdout);
}

void ParallelFor(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work) {
    std::atomic<std::size_t> next{0};
    std::mutex failing;
    std::exception_ptr failure;
    auto worker = [&] {
        try {
            for (std::size_t i = next.fetch_add(1); i < count; i = next.fetch_add(1))
                work(i);
        } catch (...) {
            // An escaping exception would end the process; hand it to the caller instead.
            std::lock_guard lock(failing);
            if (!failure)
                failure = std::current_exception();
            // Other workers now draw an index past the end and stop, though items already started
            // still run to their end.
            next = count;
        }
    };
    // With 8 jobs and 3 items this gives 3 threads; 0 or 1 runs the loop on the calling thread.
    unsigned threads = static_cast<unsigned>(std::min<std::size_t>(jobs, count));
    if (threads <= 1) {
        worker();
    } else {
        std::vector<std::thread> pool;
        pool.reserve(threads);
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(worker);
        for (auto& thread : pool)
            thread.join();
    }
    if (failure)
        std::rethrow_exception(failure);
}
