#pragma once

#include <string>

// What the audio channels drive: SDL_mixer in the game, a recorder in headless runs.
// Channel numbers are the game's own; clips are resource paths.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void Play(int channel, const std::string& clip, bool loop, float volume) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetVolume(int channel, float volume) = 0;
    // Plays over whatever the channel plays, at the given volume, without looping.
    virtual void PlayOneShot(int channel, const std::string& clip, float volume) = 0;
};
