/*
 * Turns the scene preview's command line into a PreviewOptions or an error text. One function
 * describes the options, and their handlers check each value and write it straight into the
 * caller's PreviewOptions, which must therefore outlive the CommandLine. Parsing runs those
 * handlers first and then applies the rules that concern the command line as a whole. The usage
 * text comes from the same description.
 */
#include "PreviewOptions.h"

#include "engine/CommandLine.h"

#include <charconv>

namespace {

// The --size error text spells out 16 and 8192, so it must change together with these limits; the
// --frames text takes its limit from MAX_FRAMES.
constexpr int MIN_PIXELS = 16;
constexpr int MAX_PIXELS = 8192;
constexpr int MAX_FRAMES = 10000;

// Drops empty parts: "A,,B," gives A and B, and an empty text gives nothing. After the last part
// `start` becomes size + 1, which ends the loop.
std::vector<std::string> SplitList(const std::string& text) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) {
            comma = text.size();
        }
        if (comma > start) {
            parts.push_back(text.substr(start, comma - start));
        }
        start = comma + 1;
    }
    return parts;
}

// Accepts only a text that is a number from start to end: "12px" fails because parsing stops
// before the end, and so do an empty text, a leading space or plus, and a number too large for
// int. `value` may already be changed when this returns false.
bool ParseInt(const std::string& text, int& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc{} && ptr == end;
}

// "540x1170" into a width and a height within the pixel limits.
bool ParseSize(const std::string& text, int& w, int& h) {
    size_t x = text.find('x');
    if (x == std::string::npos || !ParseInt(text.substr(0, x), w) ||
        !ParseInt(text.substr(x + 1), h)) {
        return false;
    }
    return w >= MIN_PIXELS && w <= MAX_PIXELS && h >= MIN_PIXELS && h <= MAX_PIXELS;
}

// "PARENT=TEMPLATE:TEXT1,TEXT2" or "PARENT=TEMPLATE*COUNT".
std::optional<PreviewFill> ParseFill(const std::string& text) {
    size_t eq = text.find('=');
    if (eq == std::string::npos || eq == 0) {
        return std::nullopt;
    }
    PreviewFill fill;
    fill.parent = text.substr(0, eq);
    std::string rest = text.substr(eq + 1);
    size_t colon = rest.find(':');
    size_t star = rest.find('*');
    // The colon is tested first so that a text may hold a star: "LIST=ROW:2*3" gives template ROW
    // with the one text "2*3".
    if (colon != std::string::npos) {
        fill.templateName = rest.substr(0, colon);
        fill.texts = SplitList(rest.substr(colon + 1));
    } else if (star != std::string::npos) {
        int count = 0;
        if (!ParseInt(rest.substr(star + 1), count) || count < 1 || count > 1000) {
            return std::nullopt;
        }
        fill.templateName = rest.substr(0, star);
        // Each text stands for one instance, so COUNT is kept as that many empty texts. SplitList
        // could not produce them, as it drops empty parts.
        fill.texts.assign(static_cast<size_t>(count), std::string{});
    } else {
        return std::nullopt;
    }
    if (fill.templateName.empty() || fill.texts.empty()) {
        return std::nullopt;
    }
    return fill;
}

} // namespace

namespace {

// Appends the names of a comma-separated list to `target`.
CommandOption ListOption(std::string name, std::string help, std::vector<std::string>& target) {
    // Built before `name` is moved from in the return below. The handler keeps its own copy of the
    // message but only a reference to `target`.
    std::string message = "--" + name + " needs a list of view names";
    return {std::move(name), 0, "A,B", std::move(help),
            [&target, message](const std::string& value) {
                if (value.empty())
                    return message;
                for (auto& part : SplitList(value))
                    target.push_back(part);
                return std::string{};
            }};
}

CommandLine PreviewCommandLine(PreviewOptions& o) {
    CommandOption fill{"fill", 0, "P=T:X,Y",
                       "instances of template T under view P, one per text (P=T*N: N of them)",
                       [&o](const std::string& value) {
                           auto parsed = ParseFill(value);
                           if (!parsed)
                               return "--fill '" + value +
                                      "': expected PARENT=TEMPLATE:TEXT,... or "
                                      "PARENT=TEMPLATE*COUNT (1 to 1000)";
                           o.fills.push_back(*parsed);
                           // An empty string means the value was accepted; other text is the error
                           // message.
                           return std::string{};
                       }};
    CommandOption text{"text", 0, "V=TEXT", "text of view V (or of its child 'label')",
                       [&o](const std::string& value) {
                           size_t eq = value.find('=');
                           if (eq == std::string::npos || eq == 0)
                               return "--text '" + value + "': expected VIEW=TEXT";
                           // Splits at the first '=', so "title=a=b" sets the text "a=b", and
                           // "title=" sets an empty one.
                           o.texts.push_back({value.substr(0, eq), value.substr(eq + 1)});
                           return std::string{};
                       }};
    CommandOption size{
        "size", 0, "WxH", "window pixels (default: 540x1170)", [&o](const std::string& value) {
            if (!ParseSize(value, o.width, o.height))
                return "--size '" + value + "': expected WIDTHxHEIGHT, each 16 to 8192";
            return std::string{};
        }};
    CommandOption frames{"frames", 0, "N", "frames to run before the picture (default: 3)",
                         [&o](const std::string& value) {
                             if (!ParseInt(value, o.frames) || o.frames < 1 ||
                                 o.frames > MAX_FRAMES)
                                 return "--frames '" + value + "': expected a number from 1 to " +
                                        std::to_string(MAX_FRAMES);
                             return std::string{};
                         }};
    return CommandLine(
        "zephyra-scene-preview", "--scene NAME --out FILE.png [OPTION]...",
        {TextOption("resources", "DIR", "resources folder (default: resources)", o.resources),
         TextOption("scene", "NAME", "scene file scenes/NAME.json below the resources folder",
                    o.scene),
         ListOption("show", "views to activate", o.show),
         ListOption("hide", "views to deactivate", o.hide), fill, text, size, frames,
         TextOption("out", "FILE.png", "where to write the picture", o.out)});
}

} // namespace

std::string PreviewUsage() {
    // The handlers need an object to refer to, though no value is parsed into it here.
    PreviewOptions unused;
    CommandLine line = PreviewCommandLine(unused);
    line.description = "Renders one scene offscreen to a PNG file.";
    return line.Usage();
}

ParsedPreviewOptions ParsePreviewOptions(const std::vector<std::string>& args) {
    PreviewOptions o;
    CommandLineOutcome outcome = PreviewCommandLine(o).Parse(args);
    using Status = CommandLineOutcome::Status;
    if (outcome.status == Status::Error)
        return {std::nullopt, outcome.error};
    // Help and version return before the checks below, so they work without --scene and --out.
    if (outcome.status != Status::Run) {
        o.help = outcome.status == Status::Help;
        o.version = outcome.status == Status::Version;
        return {o, {}};
    }
    if (!outcome.operands.empty())
        return {std::nullopt, "unexpected argument '" + outcome.operands.front() + "'"};
    if (o.scene.empty()) {
        return {std::nullopt, "--scene is required"};
    }
    // The name becomes part of scenes/NAME.json, so a slash or ".." would point to a file outside
    // that folder.
    if (o.scene.find('/') != std::string::npos || o.scene.find("..") != std::string::npos) {
        return {std::nullopt, "--scene '" + o.scene + "': expected a scene name, not a path"};
    }
    if (o.out.empty()) {
        return {std::nullopt, "--out is required"};
    }
    return {o, {}};
}
