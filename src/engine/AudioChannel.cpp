/*
 * Clamps volumes, counts down delayed plays and hands the results to the output. delayLeft doubles
 * as the pending flag: below zero nothing is scheduled, which is why Play and Stop both reset it
 * to -1.
 */
#include "engine/AudioChannel.h"

#include <algorithm>

void AudioChannel::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    output->SetVolume(number, volume);
}

void AudioChannel::Play() {
    delayLeft = -1;
    if (clip.empty()) {
        return;
    }
    playing = true;
    output->Play(number, clip, loop, volume);
}

void AudioChannel::PlayDelayed(float seconds) {
    if (seconds <= 0) {
        Play();
        return;
    }
    delayLeft = seconds;
}

void AudioChannel::Stop() {
    delayLeft = -1;
    playing = false;
    output->Stop(number);
}

void AudioChannel::PlayOneShot(const std::string& shotClip, float volumeScale) {
    if (!shotClip.empty()) {
        output->PlayOneShot(number, shotClip, std::clamp(volume * volumeScale, 0.0f, 1.0f));
    }
}

void AudioChannel::Update(float dt) {
    if (delayLeft < 0) {
        return;
    }
    // With 0.5 left, a dt of 0.6 leaves -0.1 and plays now.
    delayLeft -= dt;
    if (delayLeft <= 0) {
        Play();
    }
}
