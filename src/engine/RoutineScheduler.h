#pragma once

#include "engine/Lifetime.h"
#include "engine/Routine.h"

#include <memory>
#include <string>
#include <vector>

// Handle of a started routine; stopping an ended routine does nothing.
struct RoutineId {
    unsigned long long value = 0;
};

// Runs timed routines for the frame loop. A started routine runs at once up to its first wait;
// due routines resume in the order they became due (ties in start order); a routine whose owner
// has died is destroyed without running further.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineId Start(const Lifetime& owner, Routine routine, std::string debugName = {});
    void Stop(RoutineId id);
    void StopAllOf(const Lifetime& owner);
    // Begins a frame at the given game time; waits made from now on count from it.
    void BeginFrame(double gameTime);
    // Resumes the routines that are due.
    void Update();
    size_t Count() const { return entries.size(); }
    double Now() const { return now; }
    long long Frame() const { return frame; }

private:
    struct Entry {
        unsigned long long id;
        std::weak_ptr<void> owner;
        Routine::Handle handle;
        std::string name;
        bool stopped = false;
    };
    void Resume(Entry& e);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries;
    unsigned long long nextId = 1;
    double now = 0;
    long long frame = 0;
};
