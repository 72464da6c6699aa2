#pragma once

#include "engine/Backend.h"
#include "engine/WindowFit.h"
#include "engine/sdl/SdlDrawer.h"
#include "engine/sdl/SdlMixerAudio.h"
#include "engine/sdl/SdlTextMeasurer.h"

#include <SDL.h>
#include <memory>
#include <optional>

// The desktop backend: a resizable portrait window drawn at its full HiDPI pixel size, mouse and
// touch as the pointer, the game's keys (Escape also as back, F11 for full screen), focus loss and
// minimise as pause, close as quit. A frame equal to the one on screen is not drawn again, and
// frames are paced to the display's refresh where vsync does not hold.
class SdlWindowBackend : public Backend, public FrameRenderer {
public:
    // Throws std::runtime_error when the window cannot be made, and when there is no display
    // (SDL's offscreen or dummy driver), naming --headless. The renderer is made with the first
    // frame drawn (or the first picture saved), which throws when it cannot be.
    SdlWindowBackend(int width, int height, SdlFonts& fonts, std::filesystem::path resources);
    ~SdlWindowBackend() override;

    void PollEvents(std::vector<PlatformEvent>& out) override;
    double RealSeconds() override;
    Vec2 ScreenPixels() const override;
    AudioOutput& Audio() override { return *audio; }
    FrameRenderer* Renderer() override { return this; }
    // Full screen on the window's display at the desktop's resolution, or back to the window.
    void ToggleFullscreen() override;

    Vec2 PixelSize() const override { return ScreenPixels(); }
    void Render(const DrawList& list) override;
    TextMeasurer* Measurer() override { return &measurer; }
    void Prepare(const std::string& spritePath, int pixelWidth, int pixelHeight,
                 bool soon) override;
    // Draws the frame on screen again and writes it.
    bool SavePng(const std::string& path);
    // Sleeps until a refresh period has passed since the last frame began; at once when the frame
    // already took that long (vsync waited, or the frame was slow).
    void WaitForNextFrame();
    // Frames actually drawn and presented (the rest equalled the one on screen).
    long long FramesPresented() const { return presented; }

    Colour clearColour{0.08f, 0.09f, 0.14f, 1};

private:
    Vec2 PointsToPixels(float x, float y) const;
    // The game's key for a key press; none for other keys and for held keys that act once.
    static std::optional<KeyPress> KeyOf(const SDL_KeyboardEvent& e);
    // The window shrunk and centred into the main display's usable area, keeping its aspect.
    static ScreenRect PlaceOnScreen(int width, int height);
    void SetIcon(const std::filesystem::path& file);
    // Throws std::runtime_error when neither the accelerated nor the software one can be made.
    void CreateRenderer();

    static constexpr int TITLE_BAR_GUESS = 32;

    SDL_Window* window = nullptr;
    SdlFonts& fonts;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<RasterCache> disk;    // until the drawer takes them over
    std::unique_ptr<RasterWorker> worker; // after the disk cache it uses, so gone before it
    std::unique_ptr<SdlDrawer> drawer;
    SdlTextMeasurer measurer;
    std::unique_ptr<SdlMixerAudio> audio;
    DrawList shown;
    Vec2 shownPixels;
    Colour shownClear;
    bool redraw = true;
    long long presented = 0;
    std::filesystem::path iconFile;
    double nextFrame = 0;
};
