#pragma once

#include "engine/DeviceServices.h"
#include "engine/LocalDate.h"

#include <chrono>
#include <functional>
#include <optional>

class SimulatedClock;

// The device services of a desktop run without SDL: LANG for the language, the XDG data folder
// (an empty XDG_DATA_HOME counts as unset) unless a folder is given, and the kernel's random bytes.
class SystemDeviceServices : public DeviceServices {
public:
    // dataFolder and language override the device's own when not empty.
    SystemDeviceServices(std::filesystem::path dataFolder, std::string language,
                         std::function<void()> onQuit);

    // From now on the local time keeps its clock but falls on this day.
    void SetToday(const LocalDate& day) { fixedDay = day; }
    std::tm LocalNow() override;
    double SecondsSinceStart() override;
    std::string SystemLanguage() override;
    std::filesystem::path DataFolder() override;
    void Quit() override;
    bool OpenUrl(const std::string& url) override;
    void Log(std::string_view line) override;
    void RandomBytes(std::span<uint8_t> out) override;
    std::mt19937 ClockSeededGenerator() override;

    // A reproducible run: random bytes and generators drawn from `seed`, and the time read from
    // `clock` (which must outlive this).
    void UseSeed(std::uint64_t seed) { seeded.emplace(seed); }
    void UseClock(const SimulatedClock* value) { clock = value; }

protected:
    std::filesystem::path dataFolder;
    std::string language;

private:
    std::function<void()> onQuit;
    std::optional<LocalDate> fixedDay;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::optional<std::mt19937_64> seeded;
    const SimulatedClock* clock = nullptr;
};
