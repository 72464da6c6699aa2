#pragma once

#include "engine/AudioOutput.h"

#include <SDL_mixer.h>
#include <filesystem>
#include <future>
#include <map>
#include <string>
#include <vector>

struct MixerLibrary;

// Plays the channels through SDL2_mixer: each game channel has its own mixer channel, one-shots
// take any free one. Without an audio device it stays silent and says so once in the log. The
// device opens from Open on, on a thread of its own that also reads the loops already asked for
// (the music is megabytes): a window opens it after its first frame, whose frames then wait for
// none of it. A channel set looping before it is open starts playing then; other sounds of that
// time are let go.
class SdlMixerAudio : public AudioOutput {
public:
    explicit SdlMixerAudio(std::filesystem::path resources);
    ~SdlMixerAudio() override;

    // Starts opening SDL's audio and the mixer; later calls do nothing.
    void Open();
    // Takes the device over once it is open (call every frame); whether it is.
    bool Poll();
    // Waits for an opening under way and takes the device over.
    void WaitUntilOpen();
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

    // What the opening thread made: the device, the clips it read, what went wrong.
    struct Opening {
        const MixerLibrary* mix = nullptr;
        bool open = false;
        std::map<std::string, Mix_Chunk*> chunks;
        std::vector<std::string> problems;
    };
    static Opening OpenDevice(const std::filesystem::path& resources,
                              const std::vector<std::string>& clips);
    static Mix_Chunk* LoadClip(const MixerLibrary& mix, const std::filesystem::path& resources,
                               const std::string& clip, std::vector<std::string>& problems);
    void TakeOver(Opening opened);

    std::filesystem::path resources;
    const MixerLibrary* mix = nullptr;
    bool settled = false; // the opening's outcome is taken over, device or none
    bool open = false;
    std::map<std::string, Mix_Chunk*> chunks;
    std::map<int, Loop> loopsBeforeOpen;
    std::future<Opening> opening;
};
