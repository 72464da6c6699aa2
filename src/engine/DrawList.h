#pragma once

#include "engine/Facets.h"
#include "engine/Geometry.h"
#include "engine/TextMarkup.h"

#include <string>
#include <vector>

// One vertex of a screen-space mesh; uv spans the sprite, 0..1.
struct DrawVertex {
    Vec2 position;
    Vec2 uv;
    Colour colour;

    bool operator==(const DrawVertex&) const = default;
};

enum class DrawKind { Mesh, Text, PushClip, PopClip };

// A backend-neutral drawing step in screen pixels. Meshes carry a sprite file (empty for a
// plain colour) and the pixel size the sprite is drawn at, so vector sprites rasterise sharp.
struct DrawCommand {
    DrawKind kind = DrawKind::Mesh;
    std::string spritePath;
    int pixelWidth = 0;
    int pixelHeight = 0;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    // Text: lines of coloured runs laid out in box (axis-aligned screen pixels), and clips.
    std::vector<TextLine> lines;
    float fontPixels = 0;
    TextAlign align = TextAlign::Center;
    float alpha = 1;
    Rect box;

    // Equal commands draw the same pixels: a frame equal to the last need not be drawn.
    bool operator==(const DrawCommand&) const = default;
};

using DrawList = std::vector<DrawCommand>;

class TextMeasurer;

// What turns a draw list into pixels: the SDL window, or an offscreen surface.
class FrameRenderer {
public:
    virtual ~FrameRenderer() = default;
    virtual Vec2 PixelSize() const = 0;
    virtual void Render(const DrawList& list) = 0;
    // The metrics of the faces Render draws text with; null when it draws no text.
    virtual TextMeasurer* Measurer() { return nullptr; }
    // Told of a picture to be drawn at that size, so it can be made ahead of the frame that
    // shows it: `soon` within seconds (kept ready in memory), else minutes later (kept where it
    // costs no memory). The default makes it when it is drawn.
    virtual void Prepare(const std::string& spritePath, int pixelWidth, int pixelHeight,
                         bool soon) {
        (void)spritePath, (void)pixelWidth, (void)pixelHeight, (void)soon;
    }
};
