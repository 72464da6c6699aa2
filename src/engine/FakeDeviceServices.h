#pragma once

#include "engine/DeviceServices.h"

#include <vector>

// The test double: a fixed date, a hand-set clock and language, a scripted byte source, and
// records of quits, opened links and log lines.
class FakeDeviceServices : public DeviceServices {
public:
    std::tm now{};
    double seconds = 0;
    std::string language;
    std::filesystem::path folder;
    std::vector<uint8_t> bytes{0}; // repeated in turn
    unsigned seed = 1;
    bool openSucceeds = true;

    int quits = 0;
    std::vector<std::string> openedUrls;
    std::vector<std::string> logLines;

    std::tm LocalNow() override { return now; }
    double SecondsSinceStart() override { return seconds; }
    std::string SystemLanguage() override { return language; }
    std::filesystem::path DataFolder() override { return folder; }
    void Quit() override { ++quits; }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return openSucceeds;
    }
    void Log(std::string_view line) override { logLines.emplace_back(line); }
    void RandomBytes(std::span<uint8_t> out) override {
        for (auto& b : out) {
            b = bytes[next++ % bytes.size()];
        }
    }
    std::mt19937 ClockSeededGenerator() override { return std::mt19937(seed); }

private:
    size_t next = 0;
};
