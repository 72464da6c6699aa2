#pragma once

#include "engine/DebugLog.h"

#include <string>
#include <vector>

// Collects debug log lines for the lifetime of the object.
class LogCapture {
public:
    LogCapture() {
        previous = SetDebugLogSink([this](std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { SetDebugLogSink(std::move(previous)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    DebugLogSink previous;
};
