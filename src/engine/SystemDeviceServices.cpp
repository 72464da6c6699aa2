/*
 * Answers time, language, folder and randomness queries from the operating system, unless the run
 * has supplied replacements. A simulated clock takes over local and elapsed time, and a seed takes
 * over random bytes and generators; either works without the other. Both random methods draw from
 * one seeded stream, so a repeatable run must also repeat the order of its calls.
 */
#include "engine/SystemDeviceServices.h"

#include "engine/DataFolder.h"
#include "engine/DebugLog.h"
#include "engine/SimulatedClock.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <sys/random.h>

// Keeps the leading letters in lower case: "en_US.UTF-8" gives "en". "C.UTF-8" gives "c", which
// names no language and so returns empty, as does any code not two or three letters long.
std::string LanguageOfLocale(std::string_view locale) {
    std::string code;
    for (char c : locale) {
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            break;
        }
        code.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    if (code == "c" || code == "posix" || code.size() < 2 || code.size() > 3) {
        return {};
    }
    return code;
}

SystemDeviceServices::SystemDeviceServices(std::filesystem::path dataFolder, std::string language,
                                           std::function<void()> onQuit)
    : dataFolder(std::move(dataFolder)), language(std::move(language)), onQuit(std::move(onQuit)) {}

std::tm SystemDeviceServices::LocalNow() {
    // The simulated clock comes first, so a day set with SetToday has no effect while one is in
    // use.
    if (clock)
        return clock->LocalNow();
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    if (fixedDay) {
        local.tm_year = fixedDay->year - 1900;
        local.tm_mon = fixedDay->month - 1;
        local.tm_mday = fixedDay->day;
        local.tm_isdst = -1;
        // mktime works on a copy because it may shift the hour around a clock change. Only the
        // weekday and day of the year are taken over, so the time of day stays.
        std::tm normalised = local;
        if (std::mktime(&normalised) != -1) {
            local.tm_wday = normalised.tm_wday;
            local.tm_yday = normalised.tm_yday;
        }
    }
    return local;
}

double SystemDeviceServices::SecondsSinceStart() {
    if (clock)
        return clock->Elapsed();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string SystemDeviceServices::SystemLanguage() {
    if (!language.empty()) {
        return language;
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // The first variable that is set and not empty decides, even if it yields no language:
        // LC_ALL=C hides LANG.
        if (value && *value) {
            return LanguageOfLocale(value);
        }
    }
    return {};
}

std::filesystem::path SystemDeviceServices::DataFolder() {
    std::filesystem::path folder = dataFolder.empty() ? DefaultDataFolder() : dataFolder;
    if (folder.empty())
        throw std::runtime_error("no data folder: neither XDG_DATA_HOME nor HOME is set");
    std::error_code ec;
    // A folder that already exists is not an error here.
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        throw std::runtime_error("cannot create the data folder " + folder.string() + ": " +
                                 ec.message());
    }
    return folder;
}

void SystemDeviceServices::Quit() {
    if (onQuit) {
        onQuit();
    }
}

bool SystemDeviceServices::OpenUrl(const std::string& url) {
    Log("cannot open " + url + ": no URL handler in this run");
    return false;
}

void SystemDeviceServices::Log(std::string_view line) {
    DebugLog(line);
}

void SystemDeviceServices::RandomBytes(std::span<uint8_t> out) {
    if (seeded) {
        // One 64-bit draw is spent per byte, of which the top eight bits are kept.
        for (uint8_t& byte : out)
            byte = static_cast<uint8_t>((*seeded)() >> 56);
        return;
    }
    size_t done = 0;
    while (done < out.size()) {
        // getrandom may deliver fewer bytes than asked for, so the loop continues from where it
        // stopped.
        ssize_t n = getrandom(out.data() + done, out.size() - done, 0);
        if (n < 0) {
            throw std::runtime_error("the kernel gave no random bytes");
        }
        done += static_cast<size_t>(n);
    }
}

std::mt19937 SystemDeviceServices::ClockSeededGenerator() {
    if (seeded)
        return std::mt19937(static_cast<std::mt19937::result_type>((*seeded)()));
    auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return std::mt19937(static_cast<std::mt19937::result_type>(ticks));
}
