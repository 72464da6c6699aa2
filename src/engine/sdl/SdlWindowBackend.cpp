/*
 * Runs the game's window: turns SDL events into PlatformEvents, draws frames, owns the audio and
 * paces the loop. Start-up is spread out: the constructor makes the window and the picture worker,
 * the first Render makes the renderer and drawer, and the first PollEvents after a presented frame
 * sets the icon and opens the audio. CreateRenderer moves `disk` and `worker` into the drawer, so
 * calls such as Prepare take one path before it and another after. Render keeps a copy of the last
 * frame, to skip identical ones and to redraw it for SavePng.
 */
#include "engine/sdl/SdlWindowBackend.h"

#include "engine/DebugLog.h"
#include "engine/WindowFit.h"

#include <SDL_image.h>
#include <algorithm>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <thread>

SdlWindowBackend::SdlWindowBackend(int width, int height, SdlFonts& fonts,
                                   std::filesystem::path resources)
    : fonts(fonts), measurer(fonts) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touch comes as finger events only
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("no display for the window: ") + SDL_GetError() +
                                 "; run with --headless to play without a window");
    }
    // Without a display SDL falls back to drivers that draw nowhere, at full speed.
    if (std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error("no display for the window (SDL's video driver is '" +
                                 std::string(driver) +
                                 "'); run with --headless to play without a window");
    }
    ScreenRect placed = PlaceOnScreen(width, height);
    window = SDL_CreateWindow("Zephyra", placed.x, placed.y, placed.width, placed.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw std::runtime_error(std::string("window: ") + SDL_GetError());
    }
    iconFile = resources / "icons" / "zephyra-256.png";
    // The renderer comes with the first frame; pictures start being made now.
    std::filesystem::path folder = RasterCache::DefaultFolder();
    if (!folder.empty())
        disk = std::make_unique<RasterCache>(std::move(folder));
    // The worker gets a plain pointer while `disk` keeps ownership. Moving the unique_ptr into the
    // drawer later does not move the cache itself, so the pointer stays good. It is null when
    // there is no cache folder.
    worker = std::make_unique<RasterWorker>(disk.get());
    // `resources` is moved away here, so the icon path has to be built before this.
    audio = std::make_unique<SdlMixerAudio>(std::move(resources));
}

// Tries an accelerated renderer that waits for the display's refresh, then a software one. It may
// run only once, since `disk` and `worker` are empty afterwards; its callers check `renderer`
// first.
void SdlWindowBackend::CreateRenderer() {
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    }
    drawer = std::make_unique<SdlDrawer>(renderer, fonts, std::move(disk), std::move(worker));
    drawer->standIns = true;
}

ScreenRect SdlWindowBackend::PlaceOnScreen(int width, int height) {
    SDL_Rect bounds;
    // The usable bounds leave out areas such as a task bar. When they are unknown, the window is
    // centred at the size asked for.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        return {static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                width, height};
    // The frame is unknown until the window manager has drawn it: room for a usual title bar.
    return FitWindow(width, height, {bounds.x, bounds.y, bounds.w, bounds.h},
                     {TITLE_BAR_GUESS, 0, 0, 0});
}

void SdlWindowBackend::SetIcon(const std::filesystem::path& file) {
    SDL_Surface* icon = IMG_Load(file.string().c_str());
    if (!icon) {
        DebugLog("window icon " + file.string() + ": cannot load: " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon); // _NET_WM_ICON on X11
    SDL_FreeSurface(icon);
}

SdlWindowBackend::~SdlWindowBackend() {
    // Order matters: the audio waits for an opening under way, the drawer goes before the renderer
    // it uses, and the renderer before its window. If no frame was ever drawn, `worker` is still
    // held here and must end before `disk`, which it points to.
    audio.reset();
    drawer.reset();
    worker.reset();
    if (renderer) {
        SDL_DestroyRenderer(renderer);
    }
    SDL_DestroyWindow(window);
}

// Before the first frame there is no renderer to ask, so the window answers. Each side is at least
// 1, so callers can divide by it.
Vec2 SdlWindowBackend::ScreenPixels() const {
    int w = 0, h = 0;
    if (renderer) {
        SDL_GetRendererOutputSize(renderer, &w, &h);
    } else {
        SDL_GetWindowSizeInPixels(window, &w, &h);
    }
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

Vec2 SdlWindowBackend::PointsToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    Vec2 px = ScreenPixels();
    // On a high-density display the window has more pixels than points: 800 points across 1600
    // pixels turn x = 100 into 200.
    return {x * px.x / std::max(ww, 1), y * px.y / std::max(wh, 1)};
}

// The counter starts at an arbitrary moment, so only differences between two results mean
// anything.
double SdlWindowBackend::RealSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

std::optional<KeyPress> SdlWindowBackend::KeyOf(const SDL_KeyboardEvent& e) {
    bool shift = (e.keysym.mod & KMOD_SHIFT) != 0;
    // Held arrows and Tab walk on; a held Enter, Space or Escape acts once.
    bool repeats = false;
    Key key;
    switch (e.keysym.sym) {
    case SDLK_UP:
        key = Key::Up, repeats = true;
        break;
    case SDLK_DOWN:
        key = Key::Down, repeats = true;
        break;
    case SDLK_LEFT:
        key = Key::Left, repeats = true;
        break;
    case SDLK_RIGHT:
        key = Key::Right, repeats = true;
        break;
    case SDLK_TAB:
        key = Key::Tab, repeats = true;
        break;
    case SDLK_SPACE:
        key = Key::Space;
        break;
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
        key = Key::Enter;
        break;
    case SDLK_ESCAPE:
        key = Key::Escape;
        break;
    case SDLK_F11:
        key = Key::F11;
        break;
    default:
        return std::nullopt;
    }
    // SDL marks the key-downs of a held key as repeats; they pass only for the keys that set
    // `repeats`.
    if (e.repeat && !repeats)
        return std::nullopt;
    return KeyPress{key, shift};
}

void SdlWindowBackend::ToggleFullscreen() {
    bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
        DebugLog(std::string("full screen: ") + SDL_GetError());
    // Set even when the switch failed, which costs no more than one extra drawing.
    redraw = true;
}

void SdlWindowBackend::PollEvents(std::vector<PlatformEvent>& out) {
    // `iconFile` doubles as the mark that this is still to be done; clearing it makes the block
    // run once, whether or not the icon loaded.
    if (presented > 0 && !iconFile.empty()) {
        // Once the first frame, which the player waits for, is on screen.
        SetIcon(iconFile);
        iconFile.clear();
        audio->Open();
    }
    // Asked at every call, so that loops noted before the device was open start soon after it is.
    audio->Poll();
    using Kind = PlatformEvent::Kind;
    SDL_Event e;
    Vec2 px = ScreenPixels();
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
        case SDL_QUIT:
            out.push_back({Kind::Quit, {}});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // SDL can also report a touch as a mouse event; those are dropped, because the finger
            // events below already give the pointer.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                out.push_back({e.type == SDL_MOUSEBUTTONDOWN ? Kind::PointerDown : Kind::PointerUp,
                               PointsToPixels(float(e.button.x), float(e.button.y))});
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) {
                out.push_back(
                    {Kind::PointerMove, PointsToPixels(float(e.motion.x), float(e.motion.y))});
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                int x = 0, y = 0;
                // The position is taken from the mouse state, which is in window points and so
                // needs converting like the other mouse positions.
                SDL_GetMouseState(&x, &y);
                float notches = e.wheel.preciseY;
                // A flipped direction means the system has reversed the values; negating them
                // gives a turn of the wheel the same sign under either setting.
                if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                    notches = -notches;
                }
                out.push_back({Kind::Wheel, PointsToPixels(float(x), float(y)), notches});
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            Kind k = e.type == SDL_FINGERDOWN ? Kind::PointerDown
                     : e.type == SDL_FINGERUP ? Kind::PointerUp
                                              : Kind::PointerMove;
            // Finger positions run from 0 to 1 across the window, so they are scaled by pixels
            // directly: 0.5 on a width of 1920 gives 960.
            out.push_back({k, {e.tfinger.x * px.x, e.tfinger.y * px.y}});
            break;
        }
        case SDL_KEYDOWN:
            if (e.key.keysym.sym == SDLK_AC_BACK) {
                // A held back key reports itself once.
                if (!e.key.repeat)
                    out.push_back({Kind::Back, {}});
            } else if (std::optional<KeyPress> key = KeyOf(e.key)) {
                PlatformEvent event{Kind::Key, {}};
                event.key = *key;
                out.push_back(event);
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The window's content may be gone or have the wrong size, so Render must draw
                // even if the list has not changed.
                redraw = true;
            }
            // One action can send several of these, for instance minimising a window that also
            // loses focus. Pause and Resume may thus come repeatedly and do not pair up one to
            // one.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                out.push_back({Kind::Pause, {}});
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED ||
                       e.window.event == SDL_WINDOWEVENT_SHOWN) {
                out.push_back({Kind::Resume, {}});
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            out.push_back({Kind::Pause, {}});
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            out.push_back({Kind::Resume, {}});
            break;
        default:
            break;
        }
    }
}

void SdlWindowBackend::Render(const DrawList& list) {
    if (!renderer) {
        // Making the renderer takes the GL driver a tenth of a second: time enough for the
        // worker to make the first frame's pictures meanwhile.
        SdlDrawer::AskForFrame(*worker, list);
        CreateRenderer();
    }
    Vec2 pixels = ScreenPixels();
    // A frame is skipped only if nothing that shapes it changed: the list, the pixel size and the
    // clear colour are the same, no redraw was asked for and the drawer is not still refining its
    // pictures. A skipped frame does not wait in the present, so the pace then rests on
    // WaitForNextFrame.
    if (!redraw && !drawer->Refining() && pixels == shownPixels && clearColour == shownClear &&
        list == shown) {
        return; // the window still shows this frame
    }
    drawer->Draw(list, clearColour);
    SDL_RenderPresent(renderer);
    ++presented;
    // Copied after drawing, for the comparison at the next call and for SavePng.
    shown = list;
    shownPixels = pixels;
    shownClear = clearColour;
    redraw = false;
}

void SdlWindowBackend::Prepare(const std::string& spritePath, int pixelWidth, int pixelHeight,
                               bool soon) {
    if (drawer) {
        drawer->Prepare(spritePath, pixelWidth, pixelHeight, soon);
    } else {
        // Before the first frame the worker waits for its drawer; asked now, it starts now.
        SdlDrawer::PrepareOn(*worker, spritePath, pixelWidth, pixelHeight, soon);
    }
}

bool SdlWindowBackend::SavePng(const std::string& path) {
    if (!renderer) {
        CreateRenderer();
    }
    // After a present the back buffer holds nothing reliable.
    drawer->Draw(shown, shownClear);
    return drawer->SavePng(path);
}

void SdlWindowBackend::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    // Asked each time, so the pace follows a window moved to another display. An unknown rate
    // counts as 60 Hz.
    int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    double period = 1.0 / hz;
    double now = RealSeconds();
    // At 60 Hz, with the next frame due at 1.0167 s, a call at 1.010 sleeps 6.7 ms and sets the
    // following one to 1.0333. A call at 1.030 does not sleep and sets it to 1.0467.
    if (nextFrame > now) {
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
        // Takes the planned time instead of reading the clock again, so sleeping a little too long
        // does not add up from frame to frame.
        now = nextFrame;
    }
    // Counted from when this frame begins: a late frame is not followed by a hurried one.
    nextFrame = now + period;
}
