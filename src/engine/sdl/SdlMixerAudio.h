#pragma once

#include "engine/AudioOutput.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <map>
#include <string>

// Plays the channels through SDL2_mixer: each game channel has its own mixer channel, one-shots
// take any free one. Without an audio device it stays silent and says so once in the log.
class SdlMixerAudio : public AudioOutput {
public:
    explicit SdlMixerAudio(std::filesystem::path resources);
    ~SdlMixerAudio() override;

    void Play(int channel, const std::string& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void PlayOneShot(int channel, const std::string& clip, float volume) override;

private:
    Mix_Chunk* Chunk(const std::string& clip);
    static constexpr int RESERVED = 16; // game channels 0..15

    std::filesystem::path resources;
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
};
