#include "engine/sdl/SdlWindowBackend.h"

#include <chrono>
#include <stdexcept>
#include <thread>

SdlWindowBackend::SdlWindowBackend(int width, int height, SdlFonts& fonts,
                                   std::filesystem::path resources) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // touch comes as finger events only
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("SDL video: ") + SDL_GetError());
    }
    SDL_InitSubSystem(SDL_INIT_AUDIO); // failing audio leaves the game silent, not broken
    window = SDL_CreateWindow("Zephyra", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                              height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        throw std::runtime_error(std::string("window: ") + SDL_GetError());
    }
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        SDL_DestroyWindow(window);
        throw std::runtime_error(std::string("renderer: ") + SDL_GetError());
    }
    drawer = std::make_unique<SdlDrawer>(renderer, fonts, RasterCache::DefaultFolder());
    audio = std::make_unique<SdlMixerAudio>(std::move(resources));
}

SdlWindowBackend::~SdlWindowBackend() {
    audio.reset();
    drawer.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
}

Vec2 SdlWindowBackend::ScreenPixels() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    return {static_cast<float>(std::max(w, 1)), static_cast<float>(std::max(h, 1))};
}

Vec2 SdlWindowBackend::PointsToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    Vec2 px = ScreenPixels();
    return {x * px.x / std::max(ww, 1), y * px.y / std::max(wh, 1)};
}

double SdlWindowBackend::RealSeconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlWindowBackend::PollEvents(std::vector<PlatformEvent>& out) {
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
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            Kind k = e.type == SDL_FINGERDOWN ? Kind::PointerDown
                     : e.type == SDL_FINGERUP ? Kind::PointerUp
                                              : Kind::PointerMove;
            out.push_back({k, {e.tfinger.x * px.x, e.tfinger.y * px.y}});
            break;
        }
        case SDL_KEYDOWN:
            if (!e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK)) {
                out.push_back({Kind::Back, {}});
            }
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED ||
                e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                redraw = true;
            }
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                out.push_back({Kind::Pause, {}});
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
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
    Vec2 pixels = ScreenPixels();
    if (!redraw && pixels == shownPixels && clearColour == shownClear && list == shown) {
        return; // the window still shows this frame
    }
    drawer->Draw(list, clearColour);
    SDL_RenderPresent(renderer);
    ++presented;
    shown = list;
    shownPixels = pixels;
    shownClear = clearColour;
    redraw = false;
}

bool SdlWindowBackend::SavePng(const std::string& path) {
    // After a present the back buffer holds nothing reliable.
    drawer->Draw(shown, shownClear);
    return drawer->SavePng(path);
}

void SdlWindowBackend::WaitForNextFrame() {
    SDL_DisplayMode mode{};
    int hz = SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                 ? mode.refresh_rate
                 : 60;
    double period = 1.0 / hz;
    double now = RealSeconds();
    if (nextFrame > now) {
        std::this_thread::sleep_for(std::chrono::duration<double>(nextFrame - now));
        now = nextFrame;
    }
    // Counted from when this frame begins: a late frame is not followed by a hurried one.
    nextFrame = now + period;
}
