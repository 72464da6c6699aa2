/*
 * Runs tweens on views and an audio channel against a clock the tests move by hand. A Tweens
 * function registers a tween with the engine and returns it for chaining a delay, ease, loops or
 * completion; Step(seconds, count) then advances time, and the tests read the target's value, the
 * number of live tweens and the completions that ran. Expected values follow from the time stepped
 * so far. The later tests cover punches, shakes and flights, also with reduced motion.
 */
#include "EngineFixture.h"
#include "engine/Tweens.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using TweenTest = EngineFixture;

// The checks fall at 0.5, 1.0 and 1.5 s: the delay has just ended, the move is halfway, the move
// is done. A finished tween leaves the engine's list, so the count returns to 0.
TEST_F(TweenTest, MoveReachesTheTargetAtItsDurationAfterTheDelay) {
    View* v = Add(engine.Root(), "v", {10, 10});
    Tweens::Move(engine.tweens, *v, {100, 0}, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(0.25, 2);
    EXPECT_FLOAT_EQ(v->WorldPosition().x, 0) << "still in the delay";
    Step(0.25, 2);
    EXPECT_NEAR(v->WorldPosition().x, 50, 1e-3);
    Step(0.25, 2);
    EXPECT_NEAR(v->WorldPosition().x, 100, 1e-3);
    EXPECT_EQ(engine.tweens.Count(), 0u);
}

// After 1.0 s in all, the 0.5 s delay is over and half of the 1 s duration has run. From 0 to 2
// that gives 1; a start value of 1 read at creation would give 1.5.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    View* v = Add(engine.Root(), "v", {10, 10});
    Tweens::Scale(engine.tweens, *v, 2.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
    Step(0.25);
    v->scale = {0, 0}; // changed during the delay
    Step(0.25, 3);
    EXPECT_NEAR(v->scale.x, 1.0f, 1e-3) << "halfway from 0 to 2";
}

// The value at half time follows from the curve: InSine is 1 - cos(45°) = 0.29289, InCirc is 1 -
// √0.75 = 0.13397 and OutQuad is 1 - 0.5² = 0.75.
struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseEnds : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseEnds, StartAtZeroEndAtOneAndBendAsNamed) {
    EXPECT_FLOAT_EQ(Evaluate(GetParam().ease, 0), 0);
    EXPECT_FLOAT_EQ(Evaluate(GetParam().ease, 1), 1);
    EXPECT_NEAR(Evaluate(GetParam().ease, 0.5f), GetParam().atHalf, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Curves, EaseEnds,
                         testing::Values(EaseCase{Ease::Linear, 0.5f},
                                         EaseCase{Ease::InSine, 0.29289f},
                                         EaseCase{Ease::InCirc, 0.13397f},
                                         EaseCase{Ease::OutQuad, 0.75f}));

TEST_F(TweenTest, EasedTweensEndExactlyOnTheirTargets) {
    View* v = Add(engine.Root(), "v", {10, 10});
    // The fill amount lives in the image facet, so the view needs one before the tween runs.
    v->image = ImageFacet{};
    Tweens::FillAmount(engine.tweens, *v, 0.25f, 0.3f).SetEase(Ease::InCirc);
    Tweens::Rotate(engine.tweens, *v, 720, 0.3f).SetEase(Ease::InSine);
    // Five steps make 0.35 s, so the last one passes the 0.3 s end in mid-step; the values must
    // land on the target and not beyond it.
    Step(0.07, 5);
    EXPECT_FLOAT_EQ(v->image->fillAmount, 0.25f);
    EXPECT_FLOAT_EQ(v->rotation, 720) << "rotation goes beyond a full turn";
}

// Delay plus duration gives ends at 0.5, 0.3 and 0.4 s, which differs from the order in which the
// tweens are started.
TEST_F(TweenTest, CompletionsRunInTheOrderTheTweensEnd) {
    View* v = Add(engine.Root(), "v", {10, 10});
    std::vector<std::string> order;
    Tweens::Scale(engine.tweens, *v, 2.0f, 0.2f).SetDelay(0.3f).OnComplete([&] {
        order.push_back("late");
    });
    Tweens::Rotate(engine.tweens, *v, 90, 0.3f).OnComplete([&] { order.push_back("early"); });
    Tweens::FadeGroupAlpha(engine.tweens, *v, 0, 0.1f).SetDelay(0.3f).OnComplete([&] {
        order.push_back("middle");
    });
    Step(0.05, 12);
    EXPECT_EQ(order, (std::vector<std::string>{"early", "middle", "late"}));
}

TEST_F(TweenTest, RestartAndYoyoLoops) {
    View* a = Add(engine.Root(), "a", {10, 10});
    View* b = Add(engine.Root(), "b", {10, 10});
    int doneA = 0, doneB = 0;
    Tweens::AnchorMove(engine.tweens, *a, {100, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Restart)
        .OnComplete([&] { ++doneA; });
    Tweens::AnchorMove(engine.tweens, *b, {100, 0}, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete([&] { ++doneB; });
    // The first loop took 1 s and the second is at 0.25: the restarted move is at 25, the reversed
    // one at 100 - 25 = 75.
    Step(0.25, 5); // 1.25 s: second loop, a quarter in
    EXPECT_NEAR(a->anchoredPosition.x, 25, 1e-3);
    EXPECT_NEAR(b->anchoredPosition.x, 75, 1e-3) << "the yoyo runs back";
    // At 2 s both have ended. An even number of yoyo loops finishes back at the start, and the
    // completion runs once for the whole tween, not once per loop.
    Step(0.25, 3);
    EXPECT_NEAR(a->anchoredPosition.x, 100, 1e-3);
    EXPECT_NEAR(b->anchoredPosition.x, 0, 1e-3);
    EXPECT_EQ(doneA, 1);
    EXPECT_EQ(doneB, 1);
}

TEST_F(TweenTest, EndlessLoopRunsUntilKilled) {
    View* v = Add(engine.Root(), "v", {10, 10});
    int done = 0;
    Tween& t =
        Tweens::Rotate(engine.tweens, *v, 360, 0.5f).SetLoops(-1).OnComplete([&] { ++done; });
    t.SetId("spin");
    // Three seconds are six turns of 0.5 s, yet the tween is still listed and no completion has
    // run.
    Step(0.1, 30);
    EXPECT_EQ(engine.tweens.Count(), 1u);
    // Returns how many tweens it ended. The value stays where the kill caught it, which the steps
    // after it confirm.
    EXPECT_EQ(engine.tweens.KillById("spin"), 1);
    float at = v->rotation;
    Step(0.1, 3);
    EXPECT_EQ(v->rotation, at);
    EXPECT_EQ(done, 0) << "a plain kill skips the completion";
    EXPECT_EQ(engine.tweens.Count(), 0u);
}

TEST_F(TweenTest, KillWithCompleteJumpsToTheEnd) {
    View* v = Add(engine.Root(), "v", {10, 10});
    int done = 0;
    Tween& t = Tweens::Scale(engine.tweens, *v, 3.0f, 1.0f).OnComplete([&] { ++done; });
    Step(0.1);
    // Only 0.1 s of 1 s has run. Passing true sets the final value and runs the completion at
    // once, with no further step.
    t.Kill(true);
    EXPECT_FLOAT_EQ(v->scale.x, 3);
    EXPECT_EQ(done, 1);
}

// A tween must let go of a view that is destroyed, even when that happens through its parent. The
// 2 s stepped afterwards outlast both tweens, so a completion that was merely late would be
// counted too.
TEST_F(TweenTest, TargetDestroyedMidTweenEndsItWithoutCompletion) {
    View* v = Add(engine.Root(), "v", {10, 10});
    View* child = Add(*v, "child", {5, 5});
    int done = 0;
    Tweens::Move(engine.tweens, *child, {300, 300}, 1.0f).OnComplete([&] { ++done; });
    Tweens::PunchScale(engine.tweens, *child, {0.5f, 0.5f}, 1.0f);
    Step(0.1, 3);
    v->Destroy(); // the parent goes, taking the child
    Step(0.1, 20);
    EXPECT_EQ(engine.tweens.Count(), 0u);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(engine.Root().Children().empty());
}

// The scale starts at 1 and the punch adds at most 0.3, so the peak can't pass 1.3. Sixty steps of
// 0.01 s run past the 0.5 s duration, after which the scale is exactly 1 again.
TEST_F(TweenTest, PunchSwingsOutAndReturnsToTheStart) {
    View* v = Add(engine.Root(), "v", {10, 10});
    float peak = 0;
    Tweens::PunchScale(engine.tweens, *v, {0.3f, 0.3f}, 0.5f, 10, 1);
    for (int i = 0; i < 60; ++i) {
        Step(0.01);
        peak = std::max(peak, v->scale.x);
    }
    EXPECT_GT(peak, 1.1f);
    EXPECT_LE(peak, 1.3f);
    EXPECT_FLOAT_EQ(v->scale.x, 1);
    // Without elasticity the punch never swings past the start the other way.
    for (float t = 0.01f; t < 1; t += 0.01f) {
        EXPECT_GE(Tweens::PunchOffset({1, 1}, 5, 0, t).x, 0) << t;
    }
}

TEST_F(TweenTest, ShakeStaysWithinStrengthFadesAndEndsAtTheStart) {
    View* v = Add(engine.Root(), "v", {10, 10}, {50, 50});
    Tweens::ShakePosition(engine.tweens, *v, 1.0f, {{20, 20}, 10, 90, true});
    // The largest distances from the start during steps 1 to 29 and 81 to 100 of a shake lasting
    // 100 steps. In the other steps the assignment in the loop lands on d itself and changes
    // neither.
    float early = 0, late = 0;
    for (int i = 1; i <= 110; ++i) {
        Step(0.01);
        float d = std::hypot(v->anchoredPosition.x - 50, v->anchoredPosition.y - 50);
        // Each axis may move by up to 20, so the farthest point is the diagonal, about 28.3.
        EXPECT_LE(d, 20 * std::sqrt(2.0f) + 1e-3);
        (i < 30 ? early : (i > 80 && i <= 100 ? late : d)) = std::max(i < 30 ? early : late, d);
    }
    EXPECT_GT(early, late) << "the shake fades out";
    EXPECT_EQ(v->anchoredPosition, (Vec2{50, 50}));
}

TEST_F(TweenTest, VolumeFadeDrivesTheChannel) {
    AudioChannel& music = engine.audio.Channel(5);
    music.SetClip("sounds/music.wav");
    music.Play();
    Tweens::Volume(engine.tweens, music, 0, 1.0f).SetEase(Ease::Linear);
    Step(0.25, 2);
    EXPECT_NEAR(music.Volume(), 0.5f, 1e-3);
    Step(0.25, 3);
    EXPECT_FLOAT_EQ(music.Volume(), 0);
    // The fade has to reach the sound backend as well as the channel object, so the last record
    // made there must be a volume of 0.
    const auto records = backend.Sounds().OnChannel(5);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().kind, SoundRecord::Kind::Volume);
    EXPECT_FLOAT_EQ(records.back().volume, 0);
}

} // namespace

namespace {

// Every punch and shake with reduced motion: the value never moves, and the completion still
// comes at the tween's full duration.
TEST_F(TweenTest, ReducedMotionKeepsPunchesAndShakesStillButOnTime) {
    // Set before any tween is started, so each of them begins under reduced motion.
    engine.access.reducedMotion = true;
    using Start = std::function<Tween&(View&)>;
    const std::vector<std::pair<const char*, Start>> kinds = {
        {"PunchScale",
         [&](View& v) -> Tween& {
             return Tweens::PunchScale(engine.tweens, v, {0.3f, 0.3f}, 0.5f);
         }},
        {"PunchPosition",
         [&](View& v) -> Tween& {
             return Tweens::PunchPosition(engine.tweens, v, {30, 30}, 0.5f);
         }},
        {"ShakeScale",
         [&](View& v) -> Tween& { return Tweens::ShakeScale(engine.tweens, v, 0.5f); }},
        {"ShakePosition",
         [&](View& v) -> Tween& {
             return Tweens::ShakePosition(engine.tweens, v, 0.5f, {{20, 20}, 10, 90, true});
         }},
    };
    for (const auto& [name, start] : kinds) {
        View* v = Add(engine.Root(), name, {10, 10}, {50, 50});
        double done = -1;
        // Stays at -1 if the completion never runs, which makes the time check after the loop
        // fail.
        start(*v).SetDelay(0.1f).OnComplete([&] { done = engine.GameTime(); });
        double started = engine.GameTime();
        for (int i = 0; i < 80; ++i) {
            Step(0.01);
            EXPECT_EQ(v->anchoredPosition, (Vec2{50, 50})) << name;
            EXPECT_EQ(v->scale, (Vec2{1, 1})) << name;
        }
        // 0.1 s of delay plus 0.5 s of duration is 0.6 s; the tolerance allows for one step of
        // 0.01 s.
        EXPECT_NEAR(done - started, 0.6, 0.011) << name << " completes after delay and duration";
    }
}

// With full motion the view is at x = 100 after 0.2 of 0.4 s. With reduced motion it stands at the
// destination from the first steps, its alpha reaching 1 at half time and 0 at the end. Both ways
// take the same time, so whatever waits for the completion keeps its timing.
TEST_F(TweenTest, AFlightBecomesAFadeAtItsDestinationWithReducedMotion) {
    for (bool reduced : {false, true}) {
        engine.access.reducedMotion = reduced;
        View* v = Add(engine.Root(), "coin", {10, 10}, {0, 0});
        double done = -1;
        double started = engine.GameTime();
        Tweens::Flight(engine.tweens, *v, {200, 100}, 0.4f).SetEase(Ease::Linear).OnComplete([&] {
            done = engine.GameTime();
        });
        Step(0.1, 2);
        if (reduced) {
            EXPECT_EQ(v->WorldPosition(), (Vec2{200, 100})) << "already at the counter";
            ASSERT_TRUE(v->fadeGroup);
            EXPECT_NEAR(v->fadeGroup->alpha, 1, 1e-3) << "fully shown halfway";
        } else {
            EXPECT_NEAR(v->WorldPosition().x, 100, 1e-3) << "halfway along the way";
            // Only the fading variant gives the view a fade group; a normal flight leaves it
            // without one.
            EXPECT_FALSE(v->fadeGroup);
        }
        Step(0.1, 2);
        EXPECT_NEAR(done - started, 0.4, 0.011) << "arrives on time either way";
        EXPECT_EQ(v->WorldPosition(), (Vec2{200, 100}));
        if (reduced) {
            EXPECT_NEAR(v->fadeGroup->alpha, 0, 1e-3) << "faded out on arrival";
        }
    }
}

} // namespace
