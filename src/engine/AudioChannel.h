#pragma once

#include "engine/AudioOutput.h"
#include "engine/Lifetime.h"

#include <string>

// One audio source of the game: a clip, a loop flag and a volume, played, stopped, delayed or
// faded (a volume tween). State changes go straight to the output.
class AudioChannel {
public:
    AudioChannel(int number, AudioOutput& output) : number(number), output(&output) {}

    int Number() const { return number; }
    const std::string& Clip() const { return clip; }
    void SetClip(std::string value) { clip = std::move(value); }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    bool IsPlaying() const { return playing; }
    bool HasPendingPlay() const { return delayLeft >= 0; }

    void Play();
    // Plays after the given seconds of game time; a later Play or Stop cancels it.
    void PlayDelayed(float seconds);
    void Stop();
    // volumeScale multiplies the channel volume for this shot only.
    void PlayOneShot(const std::string& shotClip, float volumeScale = 1);
    // Runs delayed plays; a channel that does not loop stops counting as playing once told so.
    void Update(float dt);
    void MarkFinished() { playing = false; }

    Lifetime lifetime;

private:
    int number;
    AudioOutput* output;
    std::string clip;
    bool loop = false;
    float volume = 1;
    bool playing = false;
    float delayLeft = -1;
};
