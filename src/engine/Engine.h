#pragma once

#include "engine/AccessOptions.h"
#include "engine/AudioSystem.h"
#include "engine/Backend.h"
#include "engine/CanvasSpace.h"
#include "engine/DrawList.h"
#include "engine/InputState.h"
#include "engine/KeyFocus.h"
#include "engine/RoutineScheduler.h"
#include "engine/TweenManager.h"
#include "engine/View.h"
#include "engine/ViewRenderer.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

// The frame loop. Each frame: poll input and window events (pause, resume, back, keys) -> button
// clicks -> per-frame handlers -> due routines -> tweens and their completions -> deferred
// destruction -> layout -> render. Game time may be scaled; real time is not.
class Engine {
public:
    explicit Engine(Backend& backend);

    // The canvas: the root view, sized to the window's aspect.
    View& Root() { return *root; }
    const CanvasSpace& Space() const { return space; }

    TweenManager tweens;
    RoutineScheduler routines;
    AudioSystem audio;
    InputState input;
    // The player's display options, kept for the whole run.
    AccessOptions access;
    float timeScale = 1;
    float maximumDeltaTime = 1.0f / 3; // a stalled frame does not jump the game ahead
    SpriteResolver sprites;
    // Measures text for wrapping and shrinking; null takes the renderer's metrics.
    TextMeasurer* textMeasurer = nullptr;
    // The text layouts of the frames drawn, measured with the metrics in use.
    TextLayoutCache& TextLayouts() { return textLayouts; }

    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    float DeltaTime() const { return deltaTime; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime; }
    long long FrameCount() const { return frameCount; }
    bool Paused() const { return paused; }
    bool QuitRequested() const { return quitRequested; }
    void RequestQuit() { quitRequested = true; }

    // Runs every frame after the clicks while owner lives.
    void AddFrameHandler(const Lifetime& owner, std::function<void()> handler);
    // Told true on pause (focus loss, minimise) and false on resume, while owner lives.
    void AddPauseListener(const Lifetime& owner, std::function<void(bool paused)> listener);
    // Told the new canvas size in the first frame after the window or screen changed shape,
    // before the clicks, while owner lives. Layout groups are rebuilt by the engine itself.
    void AddResizeListener(const Lifetime& owner, std::function<void(Vec2 canvasSize)> listener);

    // Has the picture `spriteKey` made ahead for `view`, at the size the view has once this
    // frame's layout is done: for a picture the view will show later (the next level's), or,
    // with `soon`, within seconds, so that its first frame need not read or make it.
    void PrepareSprite(const View& view, const std::string& spriteKey, bool soon = false);

    void RunFrame();
    // The last frame's draw list, built even without a renderer so tests can inspect it.
    const DrawList& LastDrawList() const { return drawList; }
    // Number of views destroyed by the last frame's destruction step.
    int LastDestroyedCount() const { return lastDestroyed; }
    // Whether to build the draw list when the backend has no renderer.
    bool buildDrawListHeadless = false;
    // Asked after a frame's updates; false leaves the screen showing the frame before, for a
    // frame nobody needs to see. Null draws every frame.
    std::function<bool()> drawWanted;
    // The button Tab has focused, while it can be pressed; null when none is.
    View* FocusedButton() { return focus.Focused(*root, space); }
    // Told of every click just before its handlers run (the monkey's input check).
    std::function<void(const View& button)> clickObserver;

private:
    template <typename F> struct Owned {
        std::weak_ptr<void> owner;
        F call;
    };

    struct SpriteToPrepare {
        std::weak_ptr<void> alive;
        const View* view;
        std::string key;
        bool soon = false;
    };

    void PrepareSprites(FrameRenderer& renderer);
    void PollInput();
    void HandlePointer(const PlatformEvent& e);
    void HandleWheel(const PlatformEvent& e);
    void HandleKey(KeyPress key);
    void UpdateScrolling(float dt);
    void SetPressed(View* button);
    void RunClicks();
    void UpdateSpace();

    Backend* backend;
    std::unique_ptr<View> root;
    CanvasSpace space;
    // Deques: a handler may add another while it runs without moving the running one.
    std::deque<Owned<std::function<void()>>> frameHandlers;
    std::deque<Owned<std::function<void(bool)>>> pauseListeners;
    std::deque<Owned<std::function<void(Vec2)>>> resizeListeners;
    bool resized = false;
    std::vector<PlatformEvent> events;
    DrawList drawList;
    std::vector<SpriteToPrepare> spritesToPrepare;
    TextLayoutCache textLayouts;

    View* pressedButton = nullptr;
    std::weak_ptr<void> pressedLife;
    View* dragScroll = nullptr;
    std::weak_ptr<void> dragLife;
    Vec2 dragLast;
    float dragDistance = 0;
    Vec2 frameDrag;    // what the drag moved the content this frame
    Vec2 dragVelocity; // canvas units per second
    View* releasedScroll = nullptr;
    std::weak_ptr<void> releasedLife;
    View* flingScroll = nullptr;
    std::weak_ptr<void> flingLife;
    std::vector<std::pair<View*, std::weak_ptr<void>>> clicks;
    KeyFocus focus;

    double gameTime = 0;
    double realTime = 0;
    double lastReal = -1;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    long long frameCount = 0;
    int lastDestroyed = 0;
    bool paused = false;
    bool quitRequested = false;
};
