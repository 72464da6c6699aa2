#pragma once

#include "engine/AudioOutput.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

// One call the audio channels made, stamped with the time source's seconds.
struct SoundRecord {
    enum class Kind { Play, Stop, Volume, OneShot };
    Kind kind;
    int channel;
    std::string clip;
    bool loop = false;
    float volume = 1;
    double time = 0;
};

// The headless audio output: remembers every call per channel instead of making a sound. A run
// of volume changes on a channel with nothing else in between is kept as its latest value.
class RecordingAudio : public AudioOutput {
public:
    explicit RecordingAudio(std::function<double()> clock = {}) : clock(std::move(clock)) {}

    void Play(int channel, const std::string& clip, bool loop, float volume) override;
    void Stop(int channel) override;
    void SetVolume(int channel, float volume) override;
    void PlayOneShot(int channel, const std::string& clip, float volume) override;

    const std::vector<SoundRecord>& Records() const { return records; }
    std::vector<SoundRecord> OnChannel(int channel) const;
    void Clear();

private:
    double Now() const { return clock ? clock() : 0; }
    void Append(SoundRecord record);
    std::function<double()> clock;
    std::vector<SoundRecord> records;
    std::map<int, std::size_t> lastOnChannel; // index of each channel's latest record
};
