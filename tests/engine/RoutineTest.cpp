/*
 * Runs small coroutines on the engine's routine list and steps the clock by hand to see when they
 * resume and when they end. A routine starts inside Start, up to its first wait, and later steps
 * resume it. Its life is tied to the Lifetime it was started with, and its waits count game time,
 * which timeScale slows. Extends::DelayDo is tested on the same list.
 */
#include "EngineFixture.h"
#include "engine/Extends.h"

#include <string>
#include <vector>

namespace {

using RoutineTest = EngineFixture;

// The log is taken by reference and written to after each wait, so it has to outlive the routine.
Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await WaitSeconds{0.2};
    log.push_back("after 0.2 s");
    co_await NextFrame{};
    log.push_back("next frame");
}

TEST_F(RoutineTest, RunsAtOnceThenWaitsSecondsThenOneFrame) {
    Lifetime owner;
    std::vector<std::string> log;
    engine.routines.Start(owner, Steps(log), "steps");
    EXPECT_EQ(log, std::vector<std::string>{"first"}) << "the first step runs at once";
    Step(0.1);
    EXPECT_EQ(log.size(), 1u);
    // This step reaches 0.2 s and resumes the routine once; the NextFrame it then awaits holds the
    // third entry back until the following step.
    Step(0.1);
    EXPECT_EQ(log.size(), 2u);
    Step(0.01);
    EXPECT_EQ(log.back(), "next frame");
    EXPECT_EQ(engine.routines.Count(), 0u);
}

// The loop has no exit, so the routine ends only from outside.
Routine FrameCounter(int& frames) {
    for (;;) {
        co_await NextFrame{};
        ++frames;
    }
}

TEST_F(RoutineTest, FrameWaitNeverResumesInTheFrameItWasMade) {
    Lifetime owner;
    int frames = 0;
    // Started from a per-frame handler, which runs before the routine step of the same frame.
    bool started = false;
    engine.AddFrameHandler(owner, [&] {
        if (!started) {
            started = true;
            engine.routines.Start(owner, FrameCounter(frames));
        }
    });
    Step(0.016);
    EXPECT_EQ(frames, 0);
    Step(0.016, 3);
    EXPECT_EQ(frames, 3);
}

// Sits in a coroutine's frame as a local: its destructor sets the flag when that frame is
// released, whether the body finished or not.
struct Probe {
    bool* destroyed;
    ~Probe() { *destroyed = true; }
};

Routine Waiting(bool& ran, bool& destroyed) {
    Probe probe{&destroyed};
    co_await WaitSeconds{1};
    ran = true;
}

TEST_F(RoutineTest, DiesWithItsOwnerWhileWaiting) {
    bool ran = false, destroyed = false;
    {
        View* owner = Add(engine.Root(), "owner", {1, 1});
        engine.routines.Start(owner->lifetime, Waiting(ran, destroyed));
        Step(0.1);
        owner->Destroy();
    }
    // Five steps of 0.3 s pass the 1 s wait, so a routine still alive would have set `ran`.
    Step(0.3, 5);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(destroyed) << "the routine's frame and its locals are released";
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST_F(RoutineTest, StopEndsARoutine) {
    Lifetime owner;
    bool ran = false, destroyed = false;
    RoutineId id = engine.routines.Start(owner, Waiting(ran, destroyed));
    engine.routines.Stop(id);
    Step(0.3, 5);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(destroyed);
}

TEST_F(RoutineTest, DelayDoRunsTasksInDelayOrderNotCallOrder) {
    Lifetime behaviour;
    std::vector<std::string> order;
    Extends::DelayDo(
        engine.routines, behaviour, [&] { order.push_back("0.2"); }, 0.2f);
    Extends::DelayDo(
        engine.routines, behaviour, [&] { order.push_back("0.1"); }, 0.1f);
    Step(0.05, 6);
    EXPECT_EQ(order, (std::vector<std::string>{"0.1", "0.2"}));
}

TEST_F(RoutineTest, DelayDoInOneLongFrameStillRunsByDelay) {
    Lifetime behaviour;
    std::vector<std::string> order;
    Extends::DelayDo(
        engine.routines, behaviour, [&] { order.push_back("0.2"); }, 0.2f);
    Extends::DelayDo(
        engine.routines, behaviour, [&] { order.push_back("0.1"); }, 0.1f);
    // Both delays run out within this single step, so the order has to come from the delays, not
    // from the frames they end in.
    Step(0.3);
    EXPECT_EQ(order, (std::vector<std::string>{"0.1", "0.2"}));
}

TEST_F(RoutineTest, DelayDoWithAnUnsetTaskSchedulesNothing) {
    Lifetime behaviour;
    Extends::DelayDo(engine.routines, behaviour, nullptr, 0.1f);
    EXPECT_EQ(engine.routines.Count(), 0u);
}

TEST_F(RoutineTest, GameTimeScalesButRealTimeDoesNot) {
    Lifetime owner;
    bool ran = false, destroyed = false;
    engine.timeScale = 0.5f;
    engine.routines.Start(owner, Waiting(ran, destroyed));
    Step(0.25, 3);
    EXPECT_FALSE(ran) << "0.75 s of real time is 0.375 s of game time";
    EXPECT_NEAR(engine.RealTime(), 0.75, 1e-9);
    // Six more steps add 1.5 s real, 0.75 s game time: 0.375 + 0.75 = 1.125 s, past the 1 s wait.
    Step(0.25, 6);
    EXPECT_TRUE(ran);
}

} // namespace
