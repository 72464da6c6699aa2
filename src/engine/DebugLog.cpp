#include "engine/DebugLog.h"

#include <cstdio>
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
