#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <random>
#include <span>
#include <string>
#include <string_view>

// Everything the game asks of the device, behind one interface that tests replace.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;
    // Local calendar time (std::tm fields, tm_year from 1900).
    virtual std::tm LocalNow() = 0;
    virtual double SecondsSinceStart() = 0;
    // A lower-case language code such as "tr"; empty when the device does not say.
    virtual std::string SystemLanguage() = 0;
    // Where the database and the log live; created on demand.
    virtual std::filesystem::path DataFolder() = 0;
    virtual void Quit() = 0;
    // False, with a log line, when no handler could open it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void Log(std::string_view line) = 0;
    virtual void RandomBytes(std::span<uint8_t> out) = 0;
    // A pseudo-random generator seeded from the clock.
    virtual std::mt19937 ClockSeededGenerator() = 0;
};

// The language part of a locale text: "tr_TR.UTF-8" -> "tr"; "C", "POSIX" and "" -> "".
std::string LanguageOfLocale(std::string_view locale);
