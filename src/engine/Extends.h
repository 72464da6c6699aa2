#pragma once

#include "engine/Lifetime.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"

#include <functional>

// Small shared helpers of the game's own code.
class Extends {
public:
    // Runs task once, delay game seconds from now, as a routine owned by behaviour.
    // An unset task starts nothing.
    static void DelayDo(RoutineScheduler& scheduler, const Lifetime& behaviour,
                        std::function<void()> task, float delay);
    // The routine behind DelayDo: waits delay seconds, then runs task.
    static Routine DoTask(std::function<void()> task, float delay);
};
