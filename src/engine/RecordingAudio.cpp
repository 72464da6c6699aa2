#include "engine/RecordingAudio.h"

void RecordingAudio::Play(int channel, const std::string& clip, bool loop, float volume) {
    Append({SoundRecord::Kind::Play, channel, clip, loop, volume, Now()});
}

void RecordingAudio::Stop(int channel) {
    Append({SoundRecord::Kind::Stop, channel, {}, false, 0, Now()});
}

void RecordingAudio::SetVolume(int channel, float volume) {
    // A volume tween sets the volume every frame: the channel's run of volume changes is one
    // record holding the latest value, so a long run does not grow without bound.
    auto last = lastOnChannel.find(channel);
    if (last != lastOnChannel.end() && records[last->second].kind == SoundRecord::Kind::Volume) {
        records[last->second].volume = volume;
        records[last->second].time = Now();
        return;
    }
    Append({SoundRecord::Kind::Volume, channel, {}, false, volume, Now()});
}

void RecordingAudio::Append(SoundRecord record) {
    lastOnChannel[record.channel] = records.size();
    records.push_back(std::move(record));
}

void RecordingAudio::Clear() {
    records.clear();
    lastOnChannel.clear();
}

void RecordingAudio::PlayOneShot(int channel, const std::string& clip, float volume) {
    Append({SoundRecord::Kind::OneShot, channel, clip, false, volume, Now()});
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
