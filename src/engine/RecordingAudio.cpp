#include "engine/RecordingAudio.h"

void RecordingAudio::Play(int channel, const std::string& clip, bool loop, float volume) {
    records.push_back({SoundRecord::Kind::Play, channel, clip, loop, volume, Now()});
}

void RecordingAudio::Stop(int channel) {
    records.push_back({SoundRecord::Kind::Stop, channel, {}, false, 0, Now()});
}

void RecordingAudio::SetVolume(int channel, float volume) {
    records.push_back({SoundRecord::Kind::Volume, channel, {}, false, volume, Now()});
}

void RecordingAudio::PlayOneShot(int channel, const std::string& clip, float volume) {
    records.push_back({SoundRecord::Kind::OneShot, channel, clip, false, volume, Now()});
}

std::vector<SoundRecord> RecordingAudio::OnChannel(int channel) const {
    std::vector<SoundRecord> list;
    for (const auto& r : records) {
        if (r.channel == channel) {
            list.push_back(r);
        }
    }
    return list;
}
