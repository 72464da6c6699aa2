#pragma once

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"
#include "platform/AdCallbackQueue.h"
#include "platform/KestrelAdapter.h"
#include "platform/PelicanManager.h"
#include "platform/RecordingAdHost.h"
#include "support/LogCapture.h"

#include <algorithm>
#include <gtest/gtest.h>

// The ad manager on a headless engine, talking to a recording host; time moves on the
// simulated clock only.
class AdFixture : public testing::Test {
protected:
    HeadlessBackend backend{{540, 1170}};
    Engine engine{backend};
    RecordingAdHost host;
    AdCallbackQueue callbacks;
    LogCapture log;
    PelicanManager manager{engine, callbacks};

    AdFixture() {
        KestrelAdapter::SetHost(&host);
        engine.RunFrame(); // the first frame has no delta
    }
    ~AdFixture() override { KestrelAdapter::SetHost(nullptr); }

    void Step(double seconds) {
        backend.Advance(seconds);
        engine.RunFrame();
    }
    // Runs frames of at most 0.1 s until the engine's real time reaches `seconds`.
    void AdvanceTo(double seconds) {
        while (engine.RealTime() < seconds - 1e-9)
            Step(std::min(0.1, seconds - engine.RealTime()));
    }
    bool Logged(const std::string& line) const {
        return std::find(log.lines.begin(), log.lines.end(), line) != log.lines.end();
    }
};
