#include "engine/Engine.h"

#include "engine/HitTest.h"
#include "engine/Layout.h"

#include <algorithm>
#include <cmath>

namespace {
// Past this drag distance (canvas units) a press scrolls instead of clicking.
constexpr float CLICK_DRAG_LIMIT = 30;

View* ScrollAbove(View* v) {
    while (v && !v->scroll) {
        v = v->Parent();
    }
    return v;
}

template <typename List> void DropDead(List& list) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [](const auto& e) { return e.owner.expired(); }),
        list.end());
}
} // namespace

Engine::Engine(Backend& backend)
    : audio(backend.Audio()), backend(&backend), root(std::make_unique<View>("Canvas")) {
    UpdateSpace();
}

void Engine::UpdateSpace() {
    space.screenPixels = backend->ScreenPixels();
    root->sizeDelta = space.CanvasSize();
    root->pivot = {0.5f, 0.5f};
    root->anchoredPosition = {0, 0};
}

void Engine::AddFrameHandler(const Lifetime& owner, std::function<void()> handler) {
    frameHandlers.push_back({owner.Watch(), std::move(handler)});
}

void Engine::AddPauseListener(const Lifetime& owner, std::function<void(bool)> listener) {
    pauseListeners.push_back({owner.Watch(), std::move(listener)});
}

void Engine::HandlePointer(const PlatformEvent& e) {
    input.screenPosition = e.position;
    input.worldPosition = space.ScreenToWorld(e.position);
    Vec2 world = input.worldPosition;
    using Kind = PlatformEvent::Kind;
    if (e.kind == Kind::PointerDown) {
        input.pointerDown = input.pointerHeld = true;
        View* target = FindRaycastTarget(*root, world);
        pressedButton = ClickableButtonFor(target);
        pressedLife = pressedButton ? pressedButton->lifetime.Watch() : std::weak_ptr<void>{};
        dragScroll = ScrollAbove(target);
        dragLife = dragScroll ? dragScroll->lifetime.Watch() : std::weak_ptr<void>{};
        dragLast = world;
        dragDistance = 0;
    } else if (e.kind == Kind::PointerMove) {
        if (dragScroll && !dragLife.expired() && input.pointerHeld) {
            ScrollViewFacet& s = *dragScroll->scroll;
            if (s.content && !s.content->IsDestroyed()) {
                Vec2 a = dragScroll->WorldToLocal(dragLast), b = dragScroll->WorldToLocal(world);
                Vec2 delta{s.horizontal ? b.x - a.x : 0, s.vertical ? b.y - a.y : 0};
                dragDistance += std::hypot(delta.x, delta.y);
                Vec2 view = dragScroll->Size(), content = s.content->Size();
                Vec2 p = s.content->anchoredPosition + delta;
                // Content hangs from the viewport's top left; it may move up or left only as
                // far as it is larger than the viewport.
                p.x = std::clamp(p.x, -std::max(0.0f, content.x - view.x), 0.0f);
                p.y = std::clamp(p.y, 0.0f, std::max(0.0f, content.y - view.y));
                s.content->anchoredPosition = {s.horizontal ? p.x : s.content->anchoredPosition.x,
                                               s.vertical ? p.y : s.content->anchoredPosition.y};
                if (dragDistance > CLICK_DRAG_LIMIT) {
                    pressedButton = nullptr;
                }
            }
        }
        dragLast = world;
    } else if (e.kind == Kind::PointerUp) {
        input.pointerUp = true;
        input.pointerHeld = false;
        View* released = ClickableButtonFor(FindRaycastTarget(*root, world));
        if (pressedButton && released == pressedButton && !pressedLife.expired()) {
            clicks.emplace_back(pressedButton, pressedLife);
        }
        pressedButton = nullptr;
        dragScroll = nullptr;
    }
}

void Engine::PollInput() {
    input.pointerDown = input.pointerUp = input.backPressed = false;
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
        case Kind::Back:
            input.backPressed = true;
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
}

void Engine::RunClicks() {
    auto pending = std::move(clicks);
    clicks.clear();
    for (auto& [view, life] : pending) {
        if (life.expired() || !view->button || !view->button->enabled) {
            continue;
        }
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
    deltaTime = std::min(unscaledDeltaTime, maximumDeltaTime) * timeScale;
    gameTime += deltaTime;
    ++frameCount;
    routines.BeginFrame(gameTime);
    UpdateSpace();

    PollInput();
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
    lastDestroyed = root->FlushDestroyed();
    RebuildDirtyLayouts(*root);
    FrameRenderer* renderer = backend->Renderer();
    if (renderer || buildDrawListHeadless) {
        BuildDrawList(*root, space, sprites, drawList);
    }
    if (renderer) {
        renderer->Render(drawList);
    }
}
