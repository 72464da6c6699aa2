/*
 * Runs the sound synthesiser as a separate program and examines the WAV files it writes. The
 * fixture runs it once for the whole suite into a shared temporary folder, and tests load clips
 * from there by name, so they must leave that folder unchanged. Small helpers decode the bytes
 * into samples and measure peak level and pitch. One table of expected clips drives both the
 * format test and the comparison of two runs.
 */
#include "support/RunCommand.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

namespace {

#ifdef ZEPHYRA_SOUND_SYNTH_EXE
const std::string SYNTH = ZEPHYRA_SOUND_SYNTH_EXE;
#else
const std::string SYNTH;
#endif

// Binary mode keeps the bytes as they are on platforms that translate line ends. A file that
// cannot be opened reads as an empty string, which ParseWav then reports as too short.
std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number of up to four bytes, from its highest byte down: 44 AC 00 00 in hex
// gives 0xAC44 = 44100. Without the cast, a byte of 0x80 or more could be sign-extended and spoil
// the bits above it.
std::uint32_t Le(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

struct Wav {
    int sampleRate = 0;
    std::vector<double> samples; // in [-1, 1]
};

// Parses the canonical 16-bit PCM mono layout the game expects and fails the test otherwise.
Wav ParseWav(const std::string& name, const std::string& bytes) {
    Wav wav;
    // ASSERT_GE cannot be used in a function that returns a value, so the check is followed by an
    // early return. The sample rate then stays 0, which tells the caller that nothing was parsed.
    EXPECT_GE(bytes.size(), 44u) << name;
    if (bytes.size() < 44)
        return wav;
    EXPECT_EQ(bytes.substr(0, 4), "RIFF") << name;
    EXPECT_EQ(Le(bytes, 4, 4), bytes.size() - 8) << name;
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ") << name;
    EXPECT_EQ(Le(bytes, 16, 4), 16u) << name;
    EXPECT_EQ(Le(bytes, 20, 2), 1u) << name << ": not PCM";
    EXPECT_EQ(Le(bytes, 22, 2), 1u) << name << ": not mono";
    wav.sampleRate = static_cast<int>(Le(bytes, 24, 4));
    EXPECT_EQ(Le(bytes, 28, 4), Le(bytes, 24, 4) * 2) << name << ": byte rate";
    EXPECT_EQ(Le(bytes, 32, 2), 2u) << name << ": block align";
    EXPECT_EQ(Le(bytes, 34, 2), 16u) << name << ": bits";
    EXPECT_EQ(bytes.substr(36, 4), "data") << name;
    EXPECT_EQ(Le(bytes, 40, 4), bytes.size() - 44) << name;
    // The cast to 16 bits restores the sign: 0xFFFF becomes -1 and 0x8000 becomes -32768, or -1.0
    // after the division.
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2)
        wav.samples.push_back(static_cast<std::int16_t>(Le(bytes, at, 2)) / 32768.0);
    return wav;
}

// Decibels relative to full scale: a peak of 0.708 gives about -3. Pure silence gives minus
// infinity, which fails a comparison with a finite level.
double PeakDb(const std::vector<double>& samples) {
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    return 20.0 * std::log10(peak);
}

// Fundamental by normalised autocorrelation: the shortest lag that correlates nearly as well
// as the best one, refined by a parabola through its neighbours.
double FundamentalHz(const Wav& wav) {
    // Skips the first 10 ms and compares a 50 ms window with itself at lags for 4000 down to 150
    // Hz, 11 to 294 samples at 44100. The clip must hold the window plus the longest lag, about 67
    // ms. One extra lag is computed at each end because the peak search reads both neighbours.
    std::size_t from = wav.sampleRate / 100, length = wav.sampleRate / 20;
    int minLag = wav.sampleRate / 4000, maxLag = wav.sampleRate / 150;
    std::vector<double> r(maxLag + 2, 0.0);
    for (int lag = minLag - 1; lag <= maxLag + 1; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            double x = wav.samples[i], y = wav.samples[i + lag];
            xy += x * y, xx += x * x, yy += y * y;
        }
        r[lag] = xy / std::sqrt(xx * yy);
    }
    double best = *std::max_element(r.begin() + minLag, r.begin() + maxLag + 1);
    // A periodic tone matches itself at two and three periods as well, so taking the best lag
    // could report an octave too low. The parabola matters because lags are whole samples: 523.25
    // Hz has a period of 84.28 samples, and a plain 84 would read as 525 Hz.
    for (int lag = minLag; lag <= maxLag; ++lag) {
        if (r[lag] >= 0.9 * best && r[lag] >= r[lag - 1] && r[lag] >= r[lag + 1]) {
            double bend = r[lag - 1] - 2 * r[lag] + r[lag + 1];
            double offset = bend == 0 ? 0 : 0.5 * (r[lag - 1] - r[lag + 1]) / bend;
            return wav.sampleRate / (lag + offset);
        }
    }
    return 0.0;
}

struct Expected {
    std::string name;
    int sampleRate;
    double minSeconds, maxSeconds;
};

// The format test also compares the number of files in the folder with this list, so a new clip
// needs an entry here.
std::vector<Expected> ExpectedClips() {
    std::vector<Expected> clips;
    for (int i = 1; i <= 12; ++i)
        clips.push_back({"note_sound_" + std::to_string(i), 44100, 0.25, 0.5});
    const Expected effects[] = {
        {"correctSound", 44100, 0.3, 1.2},          {"harikaSound", 44100, 0.5, 1.5},
        {"alternativeWordSound", 44100, 0.1, 0.5},  {"coinSlideSound", 44100, 0.2, 0.8},
        {"collectCoinSound", 44100, 0.2, 1.0},      {"introSound", 44100, 0.8, 1.5},
        {"buttonSound", 44100, 0.02, 0.2},          {"successSound", 44100, 1.2, 2.0},
        {"successLastSound", 44100, 2.0, 3.2},      {"pickObjectSound", 44100, 0.1, 0.5},
        {"homePageBackgroundSound", 22050, 30, 40}, {"gamePageBackgroundSound", 22050, 30, 40},
    };
    clips.insert(clips.end(), std::begin(effects), std::end(effects));
    return clips;
}

bool IsLoop(const std::string& name) {
    return name.ends_with("BackgroundSound");
}

class SoundSynth : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (SYNTH.empty())
            return;
        output = new TempDir;
        result = new CommandResult(RunCommand(SYNTH + " " + output->path.string()));
    }
    static void TearDownTestSuite() {
        delete output;
        delete result;
        output = nullptr;
        result = nullptr;
    }
    void SetUp() override {
        // Must come before the exit code is read: without a path the suite setup ran nothing, and
        // `result` is still null.
        if (SYNTH.empty())
            GTEST_SKIP() << "the synthesiser's path was not given to the build";
        ASSERT_EQ(result->exitCode, 0) << result->output;
    }
    static Wav Load(const std::string& name) {
        return ParseWav(name, ReadBytes(output->path / (name + ".wav")));
    }

    static inline TempDir* output = nullptr;
    static inline CommandResult* result = nullptr;
};

} // namespace

TEST_F(SoundSynth, WritesEveryClipInTheExpectedFormatAndLevel) {
    std::size_t totalBytes = 0;
    for (const Expected& clip : ExpectedClips()) {
        SCOPED_TRACE(clip.name);
        Wav wav = Load(clip.name);
        totalBytes += wav.samples.size() * 2 + 44;
        EXPECT_EQ(wav.sampleRate, clip.sampleRate);
        // An unparsed clip has already been reported; going on would divide by zero or call
        // front() on an empty list.
        if (wav.sampleRate == 0 || wav.samples.size() < 2)
            continue;
        double seconds = static_cast<double>(wav.samples.size()) / wav.sampleRate;
        EXPECT_GE(seconds, clip.minSeconds);
        EXPECT_LE(seconds, clip.maxSeconds);
        EXPECT_NEAR(PeakDb(wav.samples), IsLoop(clip.name) ? -10.0 : -3.0, 0.2);
        if (!IsLoop(clip.name)) {
            // Effects start and end at silence, so they never click.
            EXPECT_LT(std::abs(wav.samples.front()), 1e-3);
            EXPECT_LT(std::abs(wav.samples.back()), 1e-3);
        }
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(output->path),
                            std::filesystem::directory_iterator()),
              static_cast<std::ptrdiff_t>(ExpectedClips().size()));
    EXPECT_LT(totalBytes, 8u << 20);
}

TEST_F(SoundSynth, NotesClimbFromC5) {
    double previous = 0.0;
    for (int i = 1; i <= 12; ++i) {
        std::string name = "note_sound_" + std::to_string(i);
        double hz = FundamentalHz(Load(name));
        if (i == 1) {
            EXPECT_NEAR(hz, 523.25, 5.0);
        }
        // A pentatonic step is two or three semitones.
        EXPECT_GT(hz, previous * 1.1) << name << " at " << hz << " Hz after " << previous << " Hz";
        previous = hz;
    }
}

TEST_F(SoundSynth, MusicLoopsJoinWithoutAJump) {
    for (std::string name : {"homePageBackgroundSound", "gamePageBackgroundSound"}) {
        Wav wav = Load(name);
        std::size_t edge = wav.sampleRate / 20;
        ASSERT_GT(wav.samples.size(), 2 * edge) << name;
        // Read the loop as it plays: its last 50 ms, then its first 50 ms.
        std::vector<double> around(wav.samples.end() - edge, wav.samples.end());
        around.insert(around.end(), wav.samples.begin(), wav.samples.begin() + edge);
        // The curvature across the seam is no larger than anywhere else near it.
        auto curvature = [&](std::size_t i) {
            return std::abs(around[i - 1] - 2 * around[i] + around[i + 1]);
        };
        double largest = 0.0;
        for (std::size_t i = 1; i + 1 < around.size(); ++i)
            if (i != edge - 1 && i != edge)
                largest = std::max(largest, curvature(i));
        EXPECT_LE(curvature(edge - 1), largest) << name;
        EXPECT_LE(curvature(edge), largest) << name;
        EXPECT_LE(std::abs(around[edge] - around[edge - 1]), 0.05) << name;
    }
}

TEST_F(SoundSynth, TwoRunsWriteTheSameBytes) {
    TempDir again;
    auto second = RunCommand(SYNTH + " " + again.path.string());
    ASSERT_EQ(second.exitCode, 0) << second.output;
    for (const Expected& clip : ExpectedClips()) {
        std::string file = clip.name + ".wav";
        EXPECT_EQ(ReadBytes(output->path / file), ReadBytes(again.path / file)) << file;
    }
}

TEST_F(SoundSynth, RefusesABadOutputFolderWithAMessage) {
    TempDir dir;
    auto file = dir.Write("taken", "not a folder");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string message;
    };
    // Exit code 2 stands for wrong usage and 1 for a folder that cannot be used. The last path
    // lies below a plain file, so no folder can be created there.
    const Case cases[] = {
        {"", 2, "Usage: zephyra-sound-synth OUTPUT_FOLDER"},
        {file.string(), 1, "cannot use " + file.string()},
        {(file / "below").string(), 1, "cannot use " + (file / "below").string()},
    };
    for (const Case& c : cases) {
        auto refused = RunCommand(SYNTH + " " + c.arguments);
        EXPECT_EQ(refused.exitCode, c.exitCode) << c.arguments;
        EXPECT_NE(refused.output.find(c.message), std::string::npos) << refused.output;
    }
}
