/*
 * Plays silent WAV files through an SdlMixerAudio and reads SDL_mixer's global channel state to
 * see what reached the device. The first test covers calls made before, during and after opening,
 * the second an open that fails. The driver is chosen through the environment before Open, since
 * SDL reads it when audio starts, and WaitUntilOpen comes before channels are checked because
 * opening may still be under way.
 */
#include "engine/sdl/SdlMixerAudio.h"

#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <SDL.h>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A short mono WAV of silence.
void WriteWav(const std::filesystem::path& file) {
    // 4410 samples at 44100 Hz last 0.1 s, and at 2 bytes each fill 8820 bytes.
    const int rate = 44100, samples = 4410;
    auto u32 = [](std::ofstream& out, std::uint32_t v) {
        out.write(reinterpret_cast<char*>(&v), 4);
    };
    auto u16 = [](std::ofstream& out, std::uint16_t v) {
        out.write(reinterpret_cast<char*>(&v), 2);
    };
    std::ofstream out(file, std::ios::binary);
    out << "RIFF";
    // RIFF counts the bytes after this field: 36 of header plus 8820 of data, 8856.
    u32(out, 36 + samples * 2);
    out << "WAVEfmt ";
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, rate);
    u32(out, rate * 2);
    u16(out, 2);
    u16(out, 16);
    out << "data";
    u32(out, samples * 2);
    for (int i = 0; i < samples; ++i)
        u16(out, 0);
}

class SdlMixerAudioTest : public testing::Test {
protected:
    void SetUp() override {
        // SDL's dummy device plays nowhere but opens everywhere, sound card or not.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        WriteWav(dir.path / "loop.wav");
        WriteWav(dir.path / "click.wav");
    }
    // Closes SDL's audio so that the next test's driver name is read afresh.
    void TearDown() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

    TempDir dir;
};

TEST_F(SdlMixerAudioTest, ALoopSetBeforeTheDeviceOpensStartsWithItAndOthersAreLetGo) {
    {
        SdlMixerAudio audio(dir.path);
        audio.Play(0, "loop.wav", true, 0.3f);
        audio.Play(2, "loop.wav", true, 1.0f);
        // Set while nothing is open, so it has to be remembered and applied to the loop later.
        audio.SetVolume(2, 0.5f);
        audio.Play(3, "loop.wav", true, 1.0f);
        audio.Stop(3);                           // stopped before it could be heard
        audio.Play(4, "click.wav", false, 1.0f); // a moment's sound, long past once open
        audio.PlayOneShot(1, "click.wav", 1.0f);
        EXPECT_FALSE(audio.Opened());
        audio.Open();
        audio.Play(5, "loop.wav", true, 1.0f); // asked while it opens
        audio.WaitUntilOpen();
        ASSERT_TRUE(audio.Opened()) << SDL_GetError();
        EXPECT_TRUE(Mix_Playing(5));
        EXPECT_TRUE(Mix_Playing(0));
        EXPECT_TRUE(Mix_Playing(2));
        // A volume of -1 only queries: half of 128 is 64.
        EXPECT_EQ(Mix_Volume(2, -1), MIX_MAX_VOLUME / 2);
        EXPECT_FALSE(Mix_Playing(3));
        EXPECT_FALSE(Mix_Playing(4));
        audio.Open(); // once only
        EXPECT_TRUE(Mix_Playing(0));
        audio.Play(4, "click.wav", false, 1.0f);
        EXPECT_TRUE(Mix_Playing(4)) << "once open, sounds play at once";
    }
    // Zero means no open device; the inner scope has already destroyed the audio object.
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0) << "the device closes with it";
}

TEST_F(SdlMixerAudioTest, WithoutADeviceItStaysSilentAndSaysSoOnce) {
    // Replaces the dummy driver from SetUp with a name SDL can't find, so opening fails.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    SdlMixerAudio audio(dir.path);
    audio.Play(0, "loop.wav", true, 1.0f);
    audio.Open();
    audio.WaitUntilOpen();
    EXPECT_FALSE(audio.Opened());
    audio.Play(0, "loop.wav", true, 1.0f);
    audio.PlayOneShot(1, "click.wav", 1.0f);
    audio.Stop(0);
    int told = 0;
    for (const std::string& line : log.lines)
        told += line.find("audio: no sound device, running silent") != std::string::npos;
    EXPECT_EQ(told, 1);
}

} // namespace
