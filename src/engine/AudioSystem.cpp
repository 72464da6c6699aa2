/*
 * Creates channels on demand and passes updates and stops to them; holding them by unique_ptr
 * keeps returned references valid as others are added.
 */
#include "engine/AudioSystem.h"

AudioChannel& AudioSystem::Channel(int number) {
    auto& slot = channels[number];
    if (!slot) {
        slot = std::make_unique<AudioChannel>(number, *output);
    }
    return *slot;
}

void AudioSystem::Update(float dt) {
    for (auto& [number, channel] : channels) {
        channel->Update(dt);
    }
}

void AudioSystem::StopAll() {
    for (auto& [number, channel] : channels) {
        channel->Stop();
    }
}
