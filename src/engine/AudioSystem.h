#pragma once

#include "engine/AudioChannel.h"

#include <map>
#include <memory>

// The channels of a run by number, created on first use, all on one output.
class AudioSystem {
public:
    explicit AudioSystem(AudioOutput& output) : output(&output) {}

    AudioChannel& Channel(int number);
    void Update(float dt);
    void StopAll();

private:
    AudioOutput* output;
    std::map<int, std::unique_ptr<AudioChannel>> channels;
};
