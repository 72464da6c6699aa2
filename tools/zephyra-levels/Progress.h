#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>

// A one-line progress bar on stdout, drawn only when stdout is a terminal. Safe to advance
// from several threads.
class ProgressBar {
public:
    ProgressBar(std::string label, std::size_t total);
    ~ProgressBar() { Finish(); }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    void Advance();
    // Clears the bar so that the summary starts on a clean line.
    void Finish();

private:
    void Draw(std::size_t done);

    std::string label;
    std::size_t total;
    bool enabled;
    std::atomic<std::size_t> done{0};
    std::mutex drawing;
    int lastPercent = -1;
    bool finished = false;
};

// Runs work(i) for every i in [0, count) on `jobs` threads, each taking the next index.
void ParallelFor(std::size_t count, unsigned jobs, const std::function<void(std::size_t)>& work);
