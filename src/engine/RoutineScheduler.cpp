/*
 * Keeps started coroutines in a list and resumes each when both its wake time and its wake frame
 * are reached. A wait writes these two values into the coroutine's promise from the scheduler's
 * clock, so BeginFrame must advance the clock before Update in each frame. Stopping only marks an
 * entry; Sweep, run at both ends of Update, destroys it.
 */
#include "engine/RoutineScheduler.h"

#include <algorithm>
#include <stdexcept>

void WaitSeconds::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    // At game time 10.0 a wait of 0.2 gives 10.2: a frame at 10.18 passes it by, one at 10.21
    // resumes it.
    p.wakeAt = p.scheduler->Now() + seconds;
    p.wakeFrame = p.scheduler->Frame() + 1;
}

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& p = h.promise();
    p.wakeAt = p.scheduler->Now();
    p.wakeFrame = p.scheduler->Frame() + 1;
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries) {
        if (e->handle) {
            e->handle.destroy();
        }
    }
}

RoutineId RoutineScheduler::Start(const Lifetime& owner, Routine routine, std::string debugName) {
    // The returned id 0 matches no entry, as ids start at 1.
    if (!routine.Valid() || !owner.Alive()) {
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId++;
    entry->owner = owner.Watch();
    entry->handle = routine.Release();
    entry->name = std::move(debugName);
    // Must be set before the first resume, because the waits reach the scheduler through the
    // promise.
    entry->handle.promise().scheduler = this;
    // Stays valid if the routine starts others and the list grows, since entries are held by
    // pointer.
    Entry* raw = entry.get();
    entries.push_back(std::move(entry));
    RoutineId id{raw->id};
    Resume(*raw);
    return id;
}

void RoutineScheduler::Resume(Entry& e) {
    e.handle.resume();
    if (auto failure = e.handle.promise().failure) {
        e.handle.promise().failure = nullptr;
        // Marked before the rethrow, so a failed routine is swept and not resumed again.
        e.stopped = true;
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception& ex) {
            throw std::runtime_error("routine '" + e.name + "' failed: " + ex.what());
        }
    }
    if (e.handle.done()) {
        e.stopped = true;
    }
}

void RoutineScheduler::Stop(RoutineId id) {
    for (auto& e : entries) {
        if (e->id == id.value) {
            // Only a mark, so a routine can stop itself while it is running.
            e->stopped = true;
        }
    }
}

void RoutineScheduler::StopAllOf(const Lifetime& owner) {
    auto token = owner.Watch().lock();
    for (auto& e : entries) {
        if (e->owner.lock() == token) {
            e->stopped = true;
        }
    }
}

void RoutineScheduler::BeginFrame(double gameTime) {
    now = gameTime;
    ++frame;
}

void RoutineScheduler::Update() {
    Sweep();
    // Collected first, so routines started during the loop do not disturb it.
    std::vector<Entry*> due;
    for (auto& e : entries) {
        const auto& p = e->handle.promise();
        if (!e->stopped && frame >= p.wakeFrame && now >= p.wakeAt) {
            due.push_back(e.get());
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Entry* a, const Entry* b) {
        return a->handle.promise().wakeAt < b->handle.promise().wakeAt;
    });
    for (Entry* e : due) {
        // An earlier routine may have stopped this one or ended its owner.
        if (!e->stopped && !e->owner.expired()) {
            Resume(*e);
        }
    }
    Sweep();
}

void RoutineScheduler::Sweep() {
    auto dead = std::remove_if(entries.begin(), entries.end(), [](const auto& e) {
        if (e->stopped || e->owner.expired()) {
            e->handle.destroy();
            return true;
        }
        return false;
    });
    entries.erase(dead, entries.end());
}
