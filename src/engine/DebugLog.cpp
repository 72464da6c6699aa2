#include "engine/DebugLog.h"

#include <cstdio>
#include <memory>
#include <string>
#include <utility>

namespace {
DebugLogSink& CurrentSink() {
    static DebugLogSink sink;
    return sink;
}
} // namespace

void DebugLog(std::string_view line) {
    if (auto& sink = CurrentSink()) {
        sink(line);
        return;
    }
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

DebugLogSink SetDebugLogSink(DebugLogSink sink) {
    return std::exchange(CurrentSink(), std::move(sink));
}

bool OpenDebugLogFile(const std::string& path) {
    std::shared_ptr<std::FILE> file(std::fopen(path.c_str(), "a"), [](std::FILE* f) {
        if (f) {
            std::fclose(f);
        }
    });
    if (!file) {
        return false;
    }
    SetDebugLogSink([file](std::string_view line) {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fprintf(file.get(), "%.*s\n", static_cast<int>(line.size()), line.data());
        std::fflush(file.get());
    });
    return true;
}
