#include "MusicLoops.h"

#include "Filters.h"
#include "Random.h"
#include "Voices.h"

#include <array>
#include <span>

namespace {

constexpr int STEPS_PER_BAR = 8; // eighth notes in 4/4
constexpr int REST = -1;

struct Chord {
    int bass;
    std::array<int, 3> pad;
    std::array<int, 4> arpeggio;
};

using Pattern = std::array<int, STEPS_PER_BAR>;

struct Song {
    double beatsPerMinute;
    std::span<const Chord> chords; // one a bar; the last leads back into the first
    std::span<const Pattern> patterns;
    std::uint64_t seed;
};

// Voice levels before the loop is normalised: the pads carry, the arpeggio floats above.
constexpr double PAD_GAIN = 0.22;
constexpr double BASS_GAIN = 0.3;
constexpr double ARPEGGIO_GAIN = 0.42;
constexpr double BELL_GAIN = 0.14;

void AddChordBar(Signal& loop, const Chord& chord, double start, double bar, Random& random) {
    for (int note : chord.pad)
        MixWrapped(loop, Pad(MUSIC_RATE, NoteHz(note), bar, 1.2, 2.0, random), start, PAD_GAIN);
    MixWrapped(loop, Pad(MUSIC_RATE, NoteHz(chord.bass), bar, 0.15, 1.2, random), start, BASS_GAIN);
}

void AddArpeggioBar(Signal& loop, const Song& song, const Chord& chord, double start, double step,
                    Random& random) {
    const Pattern& pattern = song.patterns[random.Below(static_cast<int>(song.patterns.size()))];
    for (int i = 0; i < STEPS_PER_BAR; ++i) {
        int tone = pattern[i];
        // Leave an occasional gap so the figure never repeats mechanically.
        if (tone == REST || (i > 0 && random.Unit() < 0.1))
            continue;
        double at = start + step * i + random.Between(-0.006, 0.006);
        double velocity = (i % 4 == 0 ? 1.0 : 0.8) * random.Between(0.85, 1.0);
        Samples note = Mallet(MUSIC_RATE, NoteHz(chord.arpeggio[tone]), 1.8, 0.45, 0.45, random);
        MixWrapped(loop, note, at, ARPEGGIO_GAIN * velocity);
    }
}

void AddBell(Signal& loop, const Chord& chord, double start, double beat, Random& random) {
    if (random.Unit() >= 0.45)
        return;
    int note = chord.arpeggio[random.Below(static_cast<int>(chord.arpeggio.size()))] + 12;
    double at = start + beat * (random.Unit() < 0.5 ? 0.0 : 2.0);
    Samples bell = Struck(MUSIC_RATE, NoteHz(note), 2.5, CHIME_PARTIALS.first(3), 0.003, 0.8);
    MixWrapped(loop, bell, at, BELL_GAIN);
}

Signal RenderLoop(const Song& song) {
    double beat = 60.0 / song.beatsPerMinute;
    double bar = 4.0 * beat;
    Signal loop(MUSIC_RATE, bar * static_cast<double>(song.chords.size()));
    Random random(song.seed);
    for (std::size_t i = 0; i < song.chords.size(); ++i) {
        double start = bar * static_cast<double>(i);
        AddChordBar(loop, song.chords[i], start, bar, random);
        AddArpeggioBar(loop, song, song.chords[i], start, beat / 2.0, random);
        AddBell(loop, song.chords[i], start, beat, random);
    }
    // Room and a gentle top cut, both run around the loop so their tails cross the seam.
    Reverb reverb(MUSIC_RATE, 0.78, 0.6);
    OnePoleLowpass mellow(MUSIC_RATE, 4200.0);
    ProcessLoop(loop.samples,
                [&](double dry) { return mellow.Process(dry + 0.5 * reverb.Process(dry)); });
    RemoveMean(loop.samples);
    return loop;
}

// F major, 70 beats a minute, ten bars.
constexpr std::array<Chord, 10> HOME_CHORDS = {{
    {41, {57, 60, 65}, {65, 69, 72, 77}}, // F
    {45, {57, 60, 64}, {64, 69, 72, 76}}, // Am
    {46, {58, 62, 65}, {65, 70, 74, 77}}, // Bb
    {48, {55, 60, 64}, {64, 67, 72, 76}}, // C
    {38, {57, 62, 65}, {62, 65, 69, 74}}, // Dm
    {46, {58, 62, 65}, {65, 70, 74, 77}}, // Bb
    {41, {57, 60, 65}, {65, 69, 72, 77}}, // F
    {43, {58, 62, 67}, {62, 67, 70, 74}}, // Gm
    {46, {57, 62, 65}, {65, 69, 74, 77}}, // Bbmaj7
    {48, {55, 60, 64}, {64, 67, 72, 79}}, // C
}};
constexpr std::array<Pattern, 4> HOME_PATTERNS = {{
    {0, REST, 1, 2, 3, REST, 2, 1},
    {0, 2, 1, 3, REST, 2, 1, REST},
    {0, REST, 2, REST, 3, 2, 1, REST},
    {0, 1, 2, 3, REST, REST, 2, REST},
}};

// G major, 80 beats a minute, twelve bars; sparser figures than the home page.
constexpr std::array<Chord, 12> GAME_CHORDS = {{
    {43, {55, 59, 62}, {62, 67, 71, 74}}, // G
    {42, {54, 57, 62}, {62, 66, 69, 74}}, // D/F#
    {40, {55, 59, 64}, {64, 67, 71, 76}}, // Em
    {48, {55, 60, 64}, {64, 67, 72, 76}}, // C
    {43, {55, 59, 62}, {67, 71, 74, 79}}, // G
    {47, {54, 59, 62}, {62, 66, 71, 74}}, // Bm
    {48, {55, 60, 64}, {60, 64, 67, 72}}, // C
    {50, {54, 57, 62}, {62, 66, 69, 74}}, // D
    {40, {55, 59, 64}, {64, 67, 71, 76}}, // Em
    {48, {55, 60, 64}, {64, 67, 72, 76}}, // C
    {45, {57, 60, 64}, {60, 64, 69, 72}}, // Am
    {50, {54, 57, 62}, {62, 66, 69, 74}}, // D
}};
constexpr std::array<Pattern, 4> GAME_PATTERNS = {{
    {0, REST, REST, 2, 1, REST, 3, REST},
    {0, REST, 2, REST, 1, REST, 3, 2},
    {0, REST, 1, REST, 2, REST, 3, REST},
    {0, 2, REST, 1, 3, REST, REST, REST},
}};

} // namespace

Signal RenderHomeMusic() {
    return RenderLoop({70.0, HOME_CHORDS, HOME_PATTERNS, 9001});
}

Signal RenderGameMusic() {
    return RenderLoop({80.0, GAME_CHORDS, GAME_PATTERNS, 9101});
}
