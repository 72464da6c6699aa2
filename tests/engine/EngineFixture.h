#pragma once

#include "engine/Engine.h"
#include "engine/HeadlessBackend.h"

#include <gtest/gtest.h>

// A headless engine on the simulated clock; Step advances it frame by frame.
class EngineFixture : public testing::Test {
protected:
    HeadlessBackend backend{{540, 1170}};
    Engine engine{backend};

    EngineFixture() { engine.RunFrame(); } // the first frame has no delta

    void Step(double seconds, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            backend.Advance(seconds);
            engine.RunFrame();
        }
    }

    View* Add(View& parent, const std::string& name, Vec2 size, Vec2 pos = {}) {
        auto v = std::make_unique<View>(name);
        v->sizeDelta = size;
        v->anchoredPosition = pos;
        return parent.AddChild(std::move(v));
    }
};
