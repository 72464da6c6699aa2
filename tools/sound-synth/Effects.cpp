/*
 * Renders the short effects by mixing voices into a silent Signal of fixed length at chosen start
 * times, with filtering or reverb where an effect has it. Start plus voice length has to fit the
 * clip, because MixInto drops the rest. Effects that use noise or chance own a Random with a fixed
 * seed, so the order of draws is part of the sound. Gains here are relative, as RenderFinished
 * sets the final peak.
 */
#include "Effects.h"

#include "Filters.h"
#include "Random.h"
#include "Voices.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr int C5 = 72;
constexpr std::array<int, 5> PENTATONIC_STEPS = {0, 2, 4, 7, 9};

// Splits the index into octave and scale step: 1 gives 72, 6 gives 72 + 12 = 84, and 12 gives
// degree 11, so 72 + 24 + 2 = 98. The index must be at least 1, since a negative remainder would
// read outside the table.
int PentatonicNote(int index) {
    int degree = index - 1;
    return C5 + 12 * (degree / 5) + PENTATONIC_STEPS[degree % 5];
}

Samples Chime(double midiNote, double seconds, double decaySeconds) {
    return Struck(EFFECT_RATE, NoteHz(midiNote), seconds, CHIME_PARTIALS, 0.0015, decaySeconds);
}

// Short high pings scattered over a span: the glitter on top of a praise or a fanfare.
void AddSparkles(Signal& signal, double from, double to, int count, double gain, Random& random) {
    constexpr std::array<int, 5> SPARKLE_NOTES = {96, 100, 103, 105, 108};
    for (int i = 0; i < count; ++i) {
        // Each ping draws time, note and gain in that order; reordering the draws changes what a
        // seed sounds like.
        double at = random.Between(from, to);
        int note = SPARKLE_NOTES[random.Below(static_cast<int>(SPARKLE_NOTES.size()))];
        Samples ping =
            Struck(EFFECT_RATE, NoteHz(note), 0.25, CHIME_PARTIALS.first(2), 0.001, 0.06);
        MixInto(signal, ping, at, gain * random.Between(0.5, 1.0));
    }
}

struct HornNote {
    int midiNote;
    double start;
    double hold;
    double gain;
};

// A note lasts its hold plus 0.35 seconds of release, so notes that follow one another sooner
// overlap.
void AddHorns(Signal& signal, std::span<const HornNote> notes) {
    for (const HornNote& note : notes)
        MixInto(signal, Horn(EFFECT_RATE, NoteHz(note.midiNote), note.hold, 0.35), note.start,
                note.gain);
}

} // namespace

Signal RenderNote(int index) {
    // A separate seed per index gives each note its own repeatable knock.
    Random random(1000 + static_cast<std::uint64_t>(index));
    Signal signal(EFFECT_RATE, 0.36);
    // Higher bars ring a little shorter, as real ones do.
    double decay = 0.1 - 0.003 * index;
    MixInto(signal, Mallet(EFFECT_RATE, NoteHz(PentatonicNote(index)), 0.36, decay, 0.8, random),
            0.0, 1.0);
    return signal;
}

Signal RenderCorrect() {
    Signal signal(EFFECT_RATE, 0.9);
    MixInto(signal, Chime(84, 0.8, 0.28), 0.0, 0.8); // C6
    // This chime ends at 0.88 seconds. The reverb tail is cut at 0.9, where the closing fade in
    // RenderFinished smooths the cut.
    MixInto(signal, Chime(91, 0.78, 0.3), 0.1, 1.0); // G6
    AddReverb(signal.samples, EFFECT_RATE, 0.35, 0.5, 0.12);
    return signal;
}

Signal RenderPraise() {
    Random random(2001);
    Signal signal(EFFECT_RATE, 1.2);
    constexpr std::array<int, 6> ARPEGGIO = {84, 88, 91, 96, 100, 103}; // C6 E6 G6 C7 E7 G7
    for (std::size_t i = 0; i < ARPEGGIO.size(); ++i) {
        double start = 0.065 * static_cast<double>(i);
        // Each chime is shortened by its own start so that all end with the clip: the last starts
        // at 0.325, lasts 0.875 and has gain 0.85.
        MixInto(signal, Chime(ARPEGGIO[i], 1.2 - start, 0.22), start, 0.55 + 0.06 * i);
    }
    AddSparkles(signal, 0.15, 0.7, 9, 0.18, random);
    AddReverb(signal.samples, EFFECT_RATE, 0.55, 0.4, 0.25);
    return signal;
}

Signal RenderExtraWord() {
    Signal signal(EFFECT_RATE, 0.25);
    MixInto(signal, Glide(EFFECT_RATE, 420.0, 980.0, 0.03, 0.25, 0.055), 0.0, 1.0);
    OnePoleLowpass soften(EFFECT_RATE, 5000.0);
    for (double& s : signal.samples)
        s = soften.Process(s);
    return signal;
}

Signal RenderCoinSlide() {
    Random random(3001);
    Signal signal(EFFECT_RATE, 0.5);
    // The whoosh: noise through a band that sweeps upward as the coin speeds by.
    StateVariableFilter band(EFFECT_RATE);
    OnePoleLowpass soften(EFFECT_RATE, 7000.0);
    constexpr double WHOOSH = 0.34;
    std::size_t whooshFrames = signal.Frame(WHOOSH);
    for (std::size_t i = 0; i < whooshFrames; ++i) {
        double t = static_cast<double>(i) / whooshFrames;
        // The sweep is exponential, spending equal time on each octave: halfway through, the
        // centre is about 1449 Hz rather than the linear 2050. Setting it for each sample leaves
        // the filter's state alone, so the sweep has no steps.
        band.Set(600.0 * std::pow(3500.0 / 600.0, t), 1.3);
        // The squared sine brings both ends to silence and the ramp favours the later half; at t =
        // 0.5 the product is 0.7.
        double envelope = std::pow(std::sin(std::numbers::pi * t), 2.0) * (0.4 + 0.6 * t);
        signal.samples[i] += 0.9 * envelope * soften.Process(band.Bandpass(random.Bipolar()));
    }
    // The tick as it lands.
    MixInto(signal, Struck(EFFECT_RATE, NoteHz(100), 0.12, METAL_PARTIALS, 0.0005, 0.025), 0.31,
            0.5);
    MixInto(signal, NoiseBurst(EFFECT_RATE, 0.02, 0.002, 6000.0, random), 0.31, 0.25);
    return signal;
}

Signal RenderCoinCollect() {
    Signal signal(EFFECT_RATE, 0.75);
    auto ding = [](int note, double seconds) {
        return Struck(EFFECT_RATE, NoteHz(note), seconds, METAL_PARTIALS, 0.0008, 0.2);
    };
    MixInto(signal, ding(95, 0.3), 0.0, 0.55);   // B6, a short strike
    // 0.07 + 0.68 fills the clip's 0.75 seconds exactly, so a later start would cut the ring.
    MixInto(signal, ding(100, 0.68), 0.07, 1.0); // E7, the ring
    AddReverb(signal.samples, EFFECT_RATE, 0.3, 0.5, 0.1);
    return signal;
}

Signal RenderIntro() {
    Random random(4001);
    Signal signal(EFFECT_RATE, 1.25);
    constexpr std::array<int, 5> CHORD = {60, 67, 72, 76, 79}; // C4 G4 C5 E5 G5
    for (std::size_t i = 0; i < CHORD.size(); ++i) {
        double start = 0.1 * static_cast<double>(i);
        // Holds shrink as starts move later, so all five notes begin their release at 0.8 seconds
        // and end at 1.2. The last still has 0.4 seconds of hold, enough for its 0.35 attack.
        MixInto(signal, Pad(EFFECT_RATE, NoteHz(CHORD[i]), 0.8 - start, 0.35, 0.4, random), start,
                0.3);
    }
    MixInto(signal, Chime(84, 0.5, 0.18), 0.72, 0.25);
    // The swell: a low-pass opening as the chord builds, then a soft fall.
    OnePoleLowpass opening(EFFECT_RATE, 500.0);
    for (std::size_t i = 0; i < signal.samples.size(); ++i) {
        double t = static_cast<double>(i) / EFFECT_RATE;
        // At 0.4 seconds the cutoff is 3250 Hz and the gain 0.65; both settle at 0.8, just as the
        // pads start to release.
        opening.SetCutoff(500.0 + 5500.0 * std::min(1.0, t / 0.8));
        double swell = t < 0.8 ? 0.3 + 0.7 * t / 0.8 : 1.0;
        signal.samples[i] = swell * opening.Process(signal.samples[i]);
    }
    AddReverb(signal.samples, EFFECT_RATE, 0.5, 0.5, 0.2);
    return signal;
}

Signal RenderButton() {
    Random random(5001);
    Signal signal(EFFECT_RATE, 0.07);
    // With a decay of 9 ms the fundamental is down to about 0.0004 of its level after 0.07
    // seconds, so the short clip loses nothing audible.
    MixInto(signal, Struck(EFFECT_RATE, 1500.0, 0.07, CHIME_PARTIALS.first(2), 0.0004, 0.009), 0.0,
            1.0);
    MixInto(signal, NoiseBurst(EFFECT_RATE, 0.015, 0.0018, 5000.0, random), 0.0, 0.35);
    return signal;
}

Signal RenderSuccess() {
    Random random(6001);
    Signal signal(EFFECT_RATE, 1.6);
    constexpr std::array<HornNote, 7> NOTES = {{
        {67, 0.0, 0.12, 0.7},   // G4
        {72, 0.14, 0.12, 0.75}, // C5
        {76, 0.28, 0.12, 0.8},  // E5
        {79, 0.42, 0.75, 1.0},  // G5, held over the chord
        {60, 0.42, 0.75, 0.4},
        {64, 0.42, 0.75, 0.35},
        {67, 0.42, 0.75, 0.35},
    }};
    // The held chord ends at 0.42 + 0.75 + 0.35 = 1.52 seconds, inside the clip's 1.6.
    AddHorns(signal, NOTES);
    MixInto(signal, Chime(96, 0.9, 0.25), 0.42, 0.2);
    AddSparkles(signal, 0.45, 1.0, 6, 0.1, random);
    AddReverb(signal.samples, EFFECT_RATE, 0.6, 0.45, 0.22);
    return signal;
}

Signal RenderLastSuccess() {
    Random random(7001);
    Signal signal(EFFECT_RATE, 2.6);
    constexpr std::array<HornNote, 11> NOTES = {{
        {67, 0.0, 0.14, 0.7},   // G4
        {72, 0.18, 0.14, 0.75}, // C5
        {76, 0.36, 0.14, 0.8},  // E5
        {79, 0.54, 0.28, 0.9},  // G5
        {76, 0.88, 0.12, 0.75}, // E5
        {84, 1.04, 1.15, 1.0},  // C6, the final chord
        {72, 1.04, 1.15, 0.45},
        {76, 1.04, 1.15, 0.4},
        {79, 1.04, 1.15, 0.4},
        {60, 1.04, 1.15, 0.45},
        {48, 1.04, 1.15, 0.35},
    }};
    // The final chord ends at 1.04 + 1.15 + 0.35 = 2.54 seconds, so a longer hold needs a longer
    // clip.
    AddHorns(signal, NOTES);
    constexpr std::array<int, 5> RUN = {84, 88, 91, 96, 100};
    // The run climbs over the held chord; its last chime starts at 1.38 seconds and ends at 2.38.
    for (std::size_t i = 0; i < RUN.size(); ++i)
        MixInto(signal, Chime(RUN[i], 1.0, 0.3), 1.1 + 0.07 * static_cast<double>(i), 0.22);
    AddSparkles(signal, 1.3, 2.0, 10, 0.1, random);
    AddReverb(signal.samples, EFFECT_RATE, 0.7, 0.45, 0.25);
    return signal;
}

Signal RenderPick() {
    Random random(8001);
    Signal signal(EFFECT_RATE, 0.3);
    MixInto(signal, Pluck(EFFECT_RATE, NoteHz(81), 0.3, 0.09, random), 0.0, 1.0); // A5
    return signal;
}
