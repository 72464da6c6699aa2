/*
 * Runs the game frame by frame: RunFrame advances the clocks, turns the backend's events into
 * input state and queued clicks, runs listeners and game code, then removes destroyed views,
 * rebuilds layouts and draws. The pointer, wheel and key handlers share the press, drag and fling
 * state, which UpdateScrolling settles once per frame after the events. Views remembered between
 * calls are raw pointers, each paired with a weak watch on the view's lifetime; the watch has to
 * be tested before the pointer is used.
 */
#include "engine/Engine.h"

#include "engine/HitTest.h"
#include "engine/Layout.h"
#include "engine/ScrollMotion.h"

#include <algorithm>
#include <cmath>

namespace {
// Past this drag distance (canvas units) a press on a scroll view scrolls instead of clicking.
constexpr float CLICK_DRAG_LIMIT = 30;

View* ScrollAbove(View* v) {
    while (v && !v->scroll) {
        v = v->Parent();
    }
    return v;
}

void MarkLayoutsDirty(View& v) {
    if (v.layout) {
        v.layout->dirty = true;
    }
    for (auto& c : v.Children()) {
        MarkLayoutsDirty(*c);
    }
}

// Owners are only watched, so an entry outlasts its owner until the next call here, which comes
// just before a list is run.
template <typename List> void DropDead(List& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const auto& e) { return e.owner.expired(); }),
        list.end());
}
} // namespace

Engine::Engine(Backend& backend)
    : audio(backend.Audio()), backend(&backend), root(std::make_unique<View>("Canvas")) {
    UpdateSpace();
    resized = false; // the first shape is no change
    tweens.FollowOptions(&access);
}

void Engine::UpdateSpace() {
    Vec2 before = space.CanvasSize();
    space.screenPixels = backend->ScreenPixels();
    root->sizeDelta = space.CanvasSize();
    root->pivot = {0.5f, 0.5f};
    root->anchoredPosition = {0, 0};
    if (!(root->sizeDelta == before)) {
        // Anchored views follow the canvas by themselves; layout groups place their children
        // once, so every one of them is rebuilt for the new shape.
        MarkLayoutsDirty(*root);
        resized = true;
    }
}

void Engine::AddResizeListener(const Lifetime& owner, std::function<void(Vec2)> listener) {
    resizeListeners.push_back({owner.Watch(), std::move(listener)});
}

void Engine::AddFrameHandler(const Lifetime& owner, std::function<void()> handler) {
    frameHandlers.push_back({owner.Watch(), std::move(handler)});
}

// Only queues the request; the size is worked out in PrepareSprites, after the frame's layouts are
// rebuilt and the view's rectangle is settled.
void Engine::PrepareSprite(const View& view, const std::string& spriteKey, bool soon) {
    spritesToPrepare.push_back({view.lifetime.Watch(), &view, spriteKey, soon});
}

void Engine::PrepareSprites(FrameRenderer& renderer) {
    for (const SpriteToPrepare& wanted : spritesToPrepare) {
        std::string path = sprites ? sprites(wanted.key) : std::string{};
        if (wanted.alive.expired() || path.empty()) {
            continue;
        }
        // The size the view's image is drawn at: its rectangle in pixels.
        Rect r = wanted.view->LocalRect();
        // A 40 by 20 rectangle at scale 1 and 1.5 pixels per unit is prepared at 60 by 30.
        Vec2 scale = wanted.view->WorldTransform().Scale() * space.UnitsToPixels();
        int w = static_cast<int>(std::lround(r.w * scale.x));
        int h = static_cast<int>(std::lround(r.h * scale.y));
        if (w > 0 && h > 0) {
            renderer.Prepare(path, w, h, wanted.soon);
        }
    }
    spritesToPrepare.clear();
}

void Engine::AddPauseListener(const Lifetime& owner, std::function<void(bool)> listener) {
    pauseListeners.push_back({owner.Watch(), std::move(listener)});
}

// Moves the held state from the old button to the new one; null just releases. The old view may
// have been destroyed since the press, so its watch is tested first. A view passed in has to have
// a button facet.
void Engine::SetPressed(View* button) {
    if (pressedButton && !pressedLife.expired() && pressedButton->button) {
        pressedButton->button->held = false;
    }
    pressedButton = button;
    pressedLife = button ? button->lifetime.Watch() : std::weak_ptr<void>{};
    if (button) {
        button->button->held = true;
    }
}

void Engine::HandlePointer(const PlatformEvent& e) {
    input.screenPosition = e.position;
    input.worldPosition = space.ScreenToWorld(e.position);
    Vec2 world = input.worldPosition;
    using Kind = PlatformEvent::Kind;
    PointerEvent::Kind kind = e.kind == Kind::PointerDown ? PointerEvent::Kind::Down
                              : e.kind == Kind::PointerUp ? PointerEvent::Kind::Up
                                                          : PointerEvent::Kind::Move;
    input.pointerEvents.push_back({kind, e.position, world});
    bool pressAlive = pressedButton && !pressedLife.expired();
    if (e.kind == Kind::PointerDown) {
        focus.Clear(); // the pointer is in use: no ring
        input.pointerDown = input.pointerHeld = true;
        View* target = FindRaycastTarget(*root, world);
        SetPressed(ClickableButtonFor(target));
        // A press on a button inside a scroll view arms both the click and the drag; the distance
        // moved decides between them.
        dragScroll = ScrollAbove(target);
        dragLife = dragScroll ? dragScroll->lifetime.Watch() : std::weak_ptr<void>{};
        if (dragScroll) {
            dragScroll->scroll->velocity = {}; // a press stops a fling
        }
        dragLast = world;
        dragDistance = 0;
        dragVelocity = {};
    } else if (e.kind == Kind::PointerMove) {
        if (dragScroll && !dragLife.expired() && input.pointerHeld) {
            ScrollViewFacet& s = *dragScroll->scroll;
            Vec2 a = dragScroll->WorldToLocal(dragLast), b = dragScroll->WorldToLocal(world);
            Vec2 delta{s.horizontal ? b.x - a.x : 0, s.vertical ? b.y - a.y : 0};
            // The length of the path counts, not the distance from the start: 20 units one way and
            // 15 back make 35, past the limit of 30.
            dragDistance += std::hypot(delta.x, delta.y);
            ScrollBy(*dragScroll, delta);
            frameDrag = frameDrag + delta;
            if (dragDistance > CLICK_DRAG_LIMIT) {
                SetPressed(nullptr); // a drag scrolls instead of clicking
            }
        }
        // SetPressed above may have cleared the button after pressAlive was taken, so the pointer
        // is tested again. Sliding off the button lifts it and sliding back holds it again,
        // without losing the press itself.
        if (pressAlive && pressedButton) {
            pressedButton->button->held =
                ClickableButtonFor(FindRaycastTarget(*root, world)) == pressedButton;
        }
        dragLast = world;
    } else if (e.kind == Kind::PointerUp) {
        input.pointerUp = true;
        input.pointerHeld = false;
        View* released = ClickableButtonFor(FindRaycastTarget(*root, world));
        // Clicks are queued for RunClicks, so no click handler runs while events are still being
        // read. A press cancelled by a drag has no button left here and gives none.
        if (pressAlive && released == pressedButton) {
            clicks.emplace_back(pressedButton, pressedLife);
        }
        SetPressed(nullptr);
        if (dragScroll && !dragLife.expired() && dragDistance > CLICK_DRAG_LIMIT) {
            releasedScroll = dragScroll;
            releasedLife = dragLife;
        }
        dragScroll = nullptr;
    }
}

void Engine::HandleWheel(const PlatformEvent& e) {
    Vec2 world = space.ScreenToWorld(e.position);
    View* viewport = ScrollAbove(FindRaycastTarget(*root, world));
    input.wheel += e.amount;
    if (!viewport) {
        return;
    }
    ScrollViewFacet& s = *viewport->scroll;
    s.velocity = {};
    // Turning the wheel away from the user brings earlier content into view.
    float step = e.amount * s.wheelStep;
    // A view that scrolls both ways takes the wheel vertically: an amount of 1 with a step of 40
    // gives {0, -40}.
    ScrollBy(*viewport, {s.horizontal && !s.vertical ? step : 0, -step});
}

// Leaving by return uses the key up; leaving by break also puts it into input.keys, so Escape
// arrives there as well as in the back presses.
void Engine::HandleKey(KeyPress key) {
    switch (key.key) {
    case Key::Tab:
        focus.Move(*root, space, key.shift);
        return; // the focus's own key
    case Key::Enter:
    case Key::Space:
        // A focused button takes the press through the same path as a click.
        if (View* button = focus.Focused(*root, space)) {
            clicks.emplace_back(button, button->lifetime.Watch());
            return;
        }
        break;
    case Key::Up:
    case Key::Down:
    case Key::Left:
    case Key::Right:
        focus.Clear(); // the arrows belong to the board
        break;
    case Key::Escape:
        ++input.backPresses;
        input.backPressed = true;
        break;
    case Key::F11:
        backend->ToggleFullscreen();
        break;
    }
    input.keys.push_back(key);
}

void Engine::UpdateScrolling(float dt) {
    bool dragging = dragScroll && !dragLife.expired();
    // Each frame moves 60% of the way to the current speed: 10 units in 0.02 s are 500 per second,
    // so 0 becomes 300. A still frame before the release then lowers 300 to 120, so a pause
    // weakens the fling. The first frame has a dt of zero, which cannot be divided by.
    if ((dragging || releasedScroll) && dt > 0) {
        // The pointer's speed, smoothed over the last frames so one uneven frame does not decide.
        dragVelocity = Lerp(dragVelocity, frameDrag * (1 / dt), 0.6f);
    }
    frameDrag = {};
    if (releasedScroll && !releasedLife.expired()) {
        releasedScroll->scroll->velocity = dragVelocity;
        flingScroll = releasedScroll;
        flingLife = releasedLife;
    } else if (flingScroll && !flingLife.expired() && flingScroll != dragScroll &&
               flingScroll->ActiveInHierarchy()) {
        if (!StepFling(*flingScroll, dt)) {
            flingScroll = nullptr;
        }
    }
    releasedScroll = nullptr;
}

void Engine::PollInput() {
    input.pointerDown = input.pointerUp = input.backPressed = false;
    input.backPresses = 0;
    input.keys.clear();
    input.pointerEvents.clear();
    input.wheel = 0;
    events.clear();
    backend->PollEvents(events);
    using Kind = PlatformEvent::Kind;
    for (const PlatformEvent& e : events) {
        switch (e.kind) {
        case Kind::PointerDown:
        case Kind::PointerMove:
        case Kind::PointerUp:
            HandlePointer(e);
            break;
        case Kind::Wheel:
            HandleWheel(e);
            break;
        case Kind::Back:
            ++input.backPresses;
            input.backPressed = true;
            break;
        case Kind::Key:
            HandleKey(e.key);
            break;
        case Kind::Quit:
            quitRequested = true;
            break;
        case Kind::Pause:
        case Kind::Resume: {
            bool nowPaused = e.kind == Kind::Pause;
            if (nowPaused != paused) {
                paused = nowPaused;
                DropDead(pauseListeners);
                // The size is read anew each time round, so a listener added by another is called
                // too; the owner is tested again because an earlier call may have destroyed it.
                for (size_t i = 0; i < pauseListeners.size(); ++i) {
                    if (!pauseListeners[i].owner.expired()) {
                        pauseListeners[i].call(paused);
                    }
                }
            }
            break;
        }
        }
    }
    UpdateScrolling(
        std::min(unscaledDeltaTime, maximumDeltaTime)); // real time: a slowed game scrolls as fast
}

void Engine::RunClicks() {
    // Taken out first, so a click queued while handlers run waits for the next frame.
    auto pending = std::move(clicks);
    clicks.clear();
    for (auto& [view, life] : pending) {
        // An earlier click of the frame may have closed the button's panel (Enter twice).
        if (life.expired() || !view->button || !view->button->enabled ||
            !view->ActiveInHierarchy()) {
            continue;
        }
        if (clickObserver)
            clickObserver(*view);
        auto handlers = view->button->onClick; // a handler may change the list
        for (auto& h : handlers) {
            if (h && !life.expired()) {
                h();
            }
        }
    }
}

void Engine::RunFrame() {
    double real = backend->RealSeconds();
    unscaledDeltaTime = lastReal < 0 ? 0 : static_cast<float>(real - lastReal);
    lastReal = real;
    realTime += unscaledDeltaTime;
    // A stall is cut before the time scale applies: with a limit of 0.1 and a scale of 0.5, a real
    // gap of 2 s advances the game by 0.05 s, while realTime gains all 2.
    deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * timeScale;
    gameTime += deltaTime;
    ++frameCount;
    routines.BeginFrame(gameTime);
    // Comes before the input, so pointer positions are converted with the current screen size.
    UpdateSpace();

    PollInput();
    if (resized) {
        resized = false;
        DropDead(resizeListeners);
        for (size_t i = 0; i < resizeListeners.size(); ++i) {
            if (!resizeListeners[i].owner.expired()) {
                resizeListeners[i].call(space.CanvasSize());
            }
        }
    }
    RunClicks();
    DropDead(frameHandlers);
    for (size_t i = 0; i < frameHandlers.size(); ++i) {
        if (!frameHandlers[i].owner.expired()) {
            frameHandlers[i].call();
        }
    }
    routines.Update();
    audio.Update(deltaTime);
    tweens.Update(deltaTime);
    // Destroyed views go after the frame's game code has run and before layouts are rebuilt, so
    // they take up no place in what is laid out and drawn.
    lastDestroyed = root->FlushDestroyed();
    RebuildDirtyLayouts(*root);
    FrameRenderer* renderer = backend->Renderer();
    textLayouts.SetMeasurer(textMeasurer ? textMeasurer
                            : renderer   ? renderer->Measurer()
                                         : nullptr);
    if (renderer) {
        PrepareSprites(*renderer);
    } else {
        spritesToPrepare.clear();
    }
    // Skips only the drawing: clocks, input and game code have already run.
    if (drawWanted && !drawWanted()) {
        return;
    }
    if (renderer || buildDrawListHeadless) {
        BuildDrawList(*root, space, sprites, drawList, &textLayouts, access.textScale);
        focus.AppendRing(*root, space, drawList);
    }
    if (renderer) {
        renderer->Render(drawList);
    }
}
