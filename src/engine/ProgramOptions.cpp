#include "engine/ProgramOptions.h"

#include <algorithm>
#include <charconv>

namespace {

bool ParseFrames(const std::string& text, int& out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size() || value < 1) {
        return false;
    }
    out = value;
    return true;
}

// "YYYY-MM-DD" naming a real day.
bool ParseDate(const std::string& text, std::optional<LocalDate>& out) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return false;
    int parts[3] = {};
    const std::pair<std::size_t, std::size_t> fields[3] = {{0, 4}, {5, 2}, {8, 2}};
    for (int i = 0; i < 3; ++i) {
        const char* begin = text.data() + fields[i].first;
        const char* end = begin + fields[i].second;
        if (!std::all_of(begin, end, [](char c) { return c >= '0' && c <= '9'; }))
            return false;
        std::from_chars(begin, end, parts[i]);
    }
    LocalDate date{parts[0], parts[1], parts[2]};
    if (!IsValidDate(date))
        return false;
    out = date;
    return true;
}

} // namespace

ParsedOptions ParseProgramOptions(const std::vector<std::string>& args) {
    ProgramOptions o;
    struct Valued {
        const char* name;
        std::string* target;
    };
    const Valued valued[] = {{"--data-dir", &o.dataDir},
                             {"--resources", &o.resources},
                             {"--device-language", &o.deviceLanguage},
                             {"--font", &o.font},
                             {"--screenshot", &o.screenshot}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        std::string name = arg, value;
        bool inlineValue = false;
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string::npos) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
            inlineValue = true;
        }
        auto takeValue = [&]() -> bool {
            if (inlineValue) {
                return !value.empty();
            }
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                return false;
            }
            value = args[++i];
            return !value.empty();
        };
        bool known = false;
        for (const auto& v : valued) {
            if (name == v.name) {
                known = true;
                if (!takeValue()) {
                    return {std::nullopt, std::string(v.name) + " needs a value"};
                }
                *v.target = value;
            }
        }
        if (known) {
            continue;
        }
        if (name == "--frames") {
            if (!takeValue() || !ParseFrames(value, o.frames)) {
                return {std::nullopt, "--frames needs a whole number of at least 1"};
            }
        } else if (name == "--window-size") {
            std::size_t x = std::string::npos;
            if (!takeValue() || (x = value.find('x')) == std::string::npos ||
                !ParseFrames(value.substr(0, x), o.windowWidth) ||
                !ParseFrames(value.substr(x + 1), o.windowHeight) || o.windowWidth > 8192 ||
                o.windowHeight > 8192) {
                return {std::nullopt,
                        "--window-size needs WIDTHxHEIGHT in pixels, such as 540x1170"};
            }
        } else if (name == "--autoplay") {
            if (!takeValue() || !ParseFrames(value, o.autoplay)) {
                return {std::nullopt, "--autoplay needs a whole number of levels, at least 1"};
            }
        } else if (name == "--today") {
            if (!takeValue() || !ParseDate(value, o.today)) {
                return {std::nullopt,
                        "--today needs a calendar date YYYY-MM-DD, such as 2027-03-02"};
            }
        } else if (!inlineValue && arg == "--autoplay-daily") {
            o.autoplayDaily = true;
        } else if (!inlineValue && arg == "--autoplay-search") {
            o.autoplaySearch = true;
        } else if (!inlineValue && arg == "--demo") {
            o.demo = true;
        } else if (!inlineValue && arg == "--headless") {
            o.headless = true;
        } else if (!inlineValue && arg == "--help") {
            o.help = true;
        } else if (!inlineValue && arg == "--version") {
            o.version = true;
        } else if (!inlineValue && arg == "--cli-demo") {
            o.cliDemo = true;
        } else {
            return {std::nullopt, "unknown option '" + arg + "'"};
        }
    }
    if (o.deviceLanguage.size() > 8) {
        return {std::nullopt, "--device-language needs a language code such as tr"};
    }
    return {o, {}};
}

std::string ProgramUsage(const std::string& programName) {
    return "Usage: " + programName +
           " [options]\n"
           "  --data-dir DIR          keep the database and log in DIR\n"
           "  --resources DIR         read resources from DIR\n"
           "  --device-language CODE  act as if the device spoke CODE (tr, en, ...)\n"
           "  --font FILE             draw text with this font file\n"
           "  --headless              run without a window on a simulated clock\n"
           "  --frames N              run N frames, then exit\n"
           "  --screenshot FILE       write the last frame as a PNG file\n"
           "  --window-size WxH       the window (or headless screen) in pixels, 540x1170 by "
           "default\n"
           "  --autoplay N            let the bot play N levels of the current language\n"
           "  --autoplay-search       the bot also presses the letter search once a level\n"
           "  --autoplay-daily        the bot plays today's daily puzzle from the calendar\n"
           "  --today YYYY-MM-DD      run as if today were this date\n"
           "  --demo                  show the engine's demo scene\n"
           "  --cli-demo              run the command-line content demo\n"
           "  --help                  show this help\n"
           "  --version               show the version\n";
}
