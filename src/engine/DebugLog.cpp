/*
 * Sends each line to the installed sink, or to stderr when there is none. OpenDebugLogFile rotates
 * the old files, opens the new one and installs a sink that owns the file, so the file closes when
 * the last copy of that sink is gone.
 */
#include "engine/DebugLog.h"

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

namespace {
DebugLogSink& CurrentSink() {
    // Built on first use, so logging works even from the constructors of other static objects.
    static DebugLogSink sink;
    return sink;
}
} // namespace

void DebugLog(std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

DebugLogSink SetDebugLogSink(DebugLogSink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

void RotateDebugLogFiles(const std::string& path, int keptRuns) {
    std::error_code ignored; // a log that cannot be rotated is appended to instead
    auto numbered = [&](int n) { return n == 0 ? path : path + "." + std::to_string(n); };
    if (keptRuns <= 1) {
        std::filesystem::remove(path, ignored);
        return;
    }
    // With keptRuns 4, FILE.3 is removed, then 2 becomes 3, 1 becomes 2 and FILE becomes 1. Going
    // from the highest number down keeps a file from overwriting one not yet moved.
    std::filesystem::remove(numbered(keptRuns - 1), ignored);
    for (int n = keptRuns - 2; n >= 0; --n)
        if (std::filesystem::exists(numbered(n), ignored))
            std::filesystem::rename(numbered(n), numbered(n + 1), ignored);
}

std::string DebugLogTimestamp(std::chrono::system_clock::time_point time) {
    std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() %
        1000;
    if (millis < 0)
        millis += 1000;
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d.%03d ", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                  static_cast<int>(millis));
    return text;
}

bool OpenDebugLogFile(const std::string& path, DebugLogFileLimits limits) {
    RotateDebugLogFiles(path, limits.keptRuns);
    // A shared_ptr runs its deleter even on a null pointer, hence the check before fclose.
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "a"), [](std::FILE* f) {
        if (f) {
            std::fclose(f);
        }
    });
    if (!file) {
        return false;
    }
    // Shared because std::function copies its captures; copies of the sink must add to one count.
    auto written = std::make_shared<std::uintmax_t>(0);
    SetDebugLogSink([file, written, limits](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        if (*written >= limits.maxBytes)
            return;
        std::string text = DebugLogTimestamp(limits.now()) + std::string(line) + "\n";
        // With a limit of 1000, 990 written and a 20-byte entry, the notice replaces the entry and
        // the count jumps to 1000, so later lines stop at the check above.
        bool last = *written + text.size() > limits.maxBytes;
        if (last)
            text = DebugLogTimestamp(limits.now()) + "log: this run's log reached " +
                   std::to_string(limits.maxBytes) + " bytes; later lines go to stderr only\n";
        std::fputs(text.c_str(), file.get());
        *written = last ? limits.maxBytes : *written + text.size();
        std::fflush(file.get());
    });
    return true;
}
