#include "PreviewOptions.h"

#include <charconv>

namespace {

constexpr int MIN_PIXELS = 16;
constexpr int MAX_PIXELS = 8192;
constexpr int MAX_FRAMES = 10000;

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
    if (colon != std::string::npos) {
        fill.templateName = rest.substr(0, colon);
        fill.texts = SplitList(rest.substr(colon + 1));
    } else if (star != std::string::npos) {
        int count = 0;
        if (!ParseInt(rest.substr(star + 1), count) || count < 1 || count > 1000) {
            return std::nullopt;
        }
        fill.templateName = rest.substr(0, star);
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

std::string PreviewUsage() {
    return "usage: zephyra-scene-preview --scene NAME --out FILE.png [options]\n"
           "  --resources DIR     resources folder (default: resources)\n"
           "  --scene NAME        scene file scenes/NAME.json below the resources folder\n"
           "  --show A,B          views to activate\n"
           "  --hide A,B          views to deactivate\n"
           "  --fill P=T:X,Y      instances of template T under view P, one per text\n"
           "  --fill P=T*N        N instances of template T under view P\n"
           "  --text V=TEXT       text of view V (or of its child 'label')\n"
           "  --size WxH          window pixels (default: 540x1170)\n"
           "  --frames N          frames to run before the picture (default: 3)\n"
           "  --out FILE.png      where to write the picture\n";
}

ParsedPreviewOptions ParsePreviewOptions(const std::vector<std::string>& args) {
    PreviewOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            return {o, {}};
        }
        if (i + 1 >= args.size()) {
            return {std::nullopt, "option " + a + " needs a value"};
        }
        const std::string& v = args[++i];
        if (a == "--resources") {
            o.resources = v;
        } else if (a == "--scene") {
            o.scene = v;
        } else if (a == "--show") {
            for (auto& name : SplitList(v)) {
                o.show.push_back(name);
            }
        } else if (a == "--hide") {
            for (auto& name : SplitList(v)) {
                o.hide.push_back(name);
            }
        } else if (a == "--fill") {
            auto fill = ParseFill(v);
            if (!fill) {
                return {std::nullopt, "--fill '" + v + "': expected PARENT=TEMPLATE:TEXT,... or " +
                                          "PARENT=TEMPLATE*COUNT (1 to 1000)"};
            }
            o.fills.push_back(*fill);
        } else if (a == "--text") {
            size_t eq = v.find('=');
            if (eq == std::string::npos || eq == 0) {
                return {std::nullopt, "--text '" + v + "': expected VIEW=TEXT"};
            }
            o.texts.push_back({v.substr(0, eq), v.substr(eq + 1)});
        } else if (a == "--size") {
            if (!ParseSize(v, o.width, o.height)) {
                return {std::nullopt, "--size '" + v + "': expected WIDTHxHEIGHT, each 16 to 8192"};
            }
        } else if (a == "--frames") {
            if (!ParseInt(v, o.frames) || o.frames < 1 || o.frames > MAX_FRAMES) {
                return {std::nullopt, "--frames '" + v + "': expected a number from 1 to 10000"};
            }
        } else if (a == "--out") {
            o.out = v;
        } else {
            return {std::nullopt, "unknown option " + a};
        }
    }
    if (o.scene.empty()) {
        return {std::nullopt, "--scene is required"};
    }
    if (o.scene.find('/') != std::string::npos || o.scene.find("..") != std::string::npos) {
        return {std::nullopt, "--scene '" + o.scene + "': expected a scene name, not a path"};
    }
    if (o.out.empty()) {
        return {std::nullopt, "--out is required"};
    }
    return {o, {}};
}
