/*
 * Feeds a RecordingAudio fixed sequences of calls and reads its records back, to pin down how
 * repeated volume changes on a channel fold into one record until another call on that channel, or
 * a Clear, ends the run.
 */
#include "engine/RecordingAudio.h"

#include <gtest/gtest.h>

namespace {

using Kind = SoundRecord::Kind;

TEST(RecordingAudioTest, AVolumeRunPerChannelIsOneRecordWithTheLatestValue) {
    double now = 0;
    RecordingAudio audio([&] { return now; });
    audio.Play(1, "music.wav", true, 1);
    audio.Play(2, "other.wav", true, 1);
    for (int frame = 1; frame <= 600; ++frame) { // two fades at once, ten seconds at 60 Hz
        now = frame / 60.0;
        audio.SetVolume(1, 1 - frame / 600.0f);
        audio.SetVolume(2, frame / 600.0f);
    }
    // Two plays and two folded runs make four records out of 1202 calls. The last frame, 600,
    // leaves time 600 / 60 = 10 and the volumes 0 and 1.
    ASSERT_EQ(audio.Records().size(), 4u);
    auto music = audio.OnChannel(1);
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[1].kind, Kind::Volume);
    EXPECT_FLOAT_EQ(music[1].volume, 0);
    EXPECT_DOUBLE_EQ(music[1].time, 10);
    EXPECT_FLOAT_EQ(audio.OnChannel(2)[1].volume, 1);
}

TEST(RecordingAudioTest, AnotherCallOnTheChannelEndsTheRun) {
    RecordingAudio audio;
    audio.SetVolume(3, 0.5f);
    audio.PlayOneShot(3, "coin.wav", 1);
    audio.SetVolume(3, 0.2f);
    audio.Stop(3);
    audio.SetVolume(3, 0.1f);
    audio.SetVolume(3, 0.0f);
    auto list = audio.OnChannel(3);
    // Six calls give five records: only 0.1 and 0.0 follow each other directly, so only they fold.
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].kind, Kind::Volume);
    EXPECT_EQ(list[1].kind, Kind::OneShot);
    EXPECT_FLOAT_EQ(list[2].volume, 0.2f);
    EXPECT_EQ(list[3].kind, Kind::Stop);
    EXPECT_FLOAT_EQ(list[4].volume, 0.0f);
    audio.Clear();
    audio.SetVolume(3, 0.7f);
    ASSERT_EQ(audio.Records().size(), 1u) << "Clear forgets the runs too";
    EXPECT_FLOAT_EQ(audio.Records()[0].volume, 0.7f);
}

} // namespace
