#pragma once

#include "engine/AudioOutput.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>
#include <string>

// Plays the channels through SDL2_mixer: each game channel has its own mixer channel, one-shots
// take any free one. Without an audio device it stays silent and says so once in the log. The
// device opens at Open, not before: a window opens it after its first frame, which then does
// not wait for it; a channel set looping before that starts playing when it opens, and other
// sounds of that time are let go.
class SdlMixerAudio : public AudioOutput {
public:
    explicit SdlMixerAudio(std::filesystem::path resources);
    ~SdlMixerAudio() override;

    // Opens SDL's audio and the mixer once; later calls do nothing.
    void Open();
    bool Opened() const { return open; }

    void Play(int channel, const std::string& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void PlayOneShot(int channel, const std::string& clip, float volume) override;

private:
    Mix_Chunk* Chunk(const std::string& clip);
    static constexpr int RESERVED = 16; // game channels 0..15

    struct Loop {
        std::string clip;
        float volume = 1;
    };

    std::filesystem::path resources;
    bool opened = false; // tried, whether or not a device came
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<int, Loop> loopsBeforeOpen;
};
