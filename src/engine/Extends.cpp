/*
 * Runs a callback later by wrapping it in a coroutine, whose frame holds the task across the wait.
 */
#include "engine/Extends.h"

void Extends::DelayDo(RoutineScheduler& scheduler, const Lifetime& behaviour,
                      std::function<void()> task, float delay) {
    if (!task) {
        return;
    }
    scheduler.Start(behaviour, DoTask(std::move(task), delay), "DoTask");
}

Routine Extends::DoTask(std::function<void()> task, float delay) {
    co_await WaitSeconds{delay};
    task();
}
