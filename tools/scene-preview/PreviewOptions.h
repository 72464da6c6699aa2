#pragma once

#include <optional>
#include <string>
#include <vector>

// Instances of a template placed under a parent view, one per text (the first text view of each
// instance shows its text).
struct PreviewFill {
    std::string parent;
    std::string templateName;
    std::vector<std::string> texts;
};

struct PreviewText {
    std::string view;
    std::string text;
};

struct PreviewOptions {
    std::string resources = "resources";
    std::string scene;
    std::vector<std::string> show;
    std::vector<std::string> hide;
    std::vector<PreviewFill> fills;
    std::vector<PreviewText> texts;
    int width = 540;
    int height = 1170;
    int frames = 3;
    std::string out;
    bool help = false;
    bool version = false;
};

struct ParsedPreviewOptions {
    std::optional<PreviewOptions> options;
    std::string error;
};

// Reads the preview's command line; --scene and --out are required unless help or version.
ParsedPreviewOptions ParsePreviewOptions(const std::vector<std::string>& args);
std::string PreviewUsage();
