/*
 * Synthesises single notes and noises as free-standing buffers, ready to be mixed into a Signal.
 * Each voice sizes its buffer from seconds, fills it sample by sample and brings its ends down to
 * silence, so it can start anywhere in a mix without a click. Struck sums decaying partials and is
 * the base of Mallet, which adds a NoiseBurst. Voices that take a Random advance the caller's
 * generator, so the order of calls affects later sounds.
 */
#include "Voices.h"

#include "Filters.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

constexpr double TWO_PI = 2.0 * std::numbers::pi;
constexpr double TAIL_SECONDS = 0.02;

// The fundamental comes first in each table: Mallet scales only the entries after it, and some
// callers take just the first few chime partials.
constexpr std::array<Partial, 3> MALLET_TABLE = {
    {{1.0, 1.0, 1.0}, {4.0, 0.25, 0.3}, {10.0, 0.07, 0.12}}};
constexpr std::array<Partial, 5> CHIME_TABLE = {
    {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.55}, {3.0, 0.2, 0.35}, {4.07, 0.09, 0.25}, {5.2, 0.04, 0.18}}};
constexpr std::array<Partial, 4> METAL_TABLE = {
    {{1.0, 1.0, 1.0}, {2.0, 0.3, 0.7}, {2.76, 0.28, 0.5}, {5.4, 0.1, 0.25}}};

std::size_t Frames(int sampleRate, double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

// At 44100 the tail is 882 frames. The cap at half the buffer means that even the doubled tail in
// Pluck fits.
std::size_t TailFrames(int sampleRate, std::size_t length) {
    return std::min(length / 2, Frames(sampleRate, TAIL_SECONDS));
}

} // namespace

const std::span<const Partial> MALLET_PARTIALS = MALLET_TABLE;
const std::span<const Partial> CHIME_PARTIALS = CHIME_TABLE;
const std::span<const Partial> METAL_PARTIALS = METAL_TABLE;

double NoteHz(double midiNote) {
    // Twelve notes double the frequency: 69 is 440 Hz and 81 is 880.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

Samples Struck(int sampleRate, double hz, double seconds, std::span<const Partial> partials,
               double attackSeconds, double decaySeconds) {
    Samples out(Frames(sampleRate, seconds), 0.0);
    for (const Partial& partial : partials) {
        double frequency = hz * partial.ratio;
        // Partials near half the sample rate are skipped, as beyond it they would fold back as
        // false lower tones. Note 98 is about 2349 Hz, so its tenfold mallet partial passes the
        // 19845 Hz limit at 44100 and drops out.
        if (frequency >= 0.45 * sampleRate)
            continue;
        double step = TWO_PI * frequency / sampleRate;
        // Applied once per frame, this leaves 1/e of the level after decaySeconds times the
        // partial's scale.
        double fall = std::exp(-1.0 / (decaySeconds * partial.decayScale * sampleRate));
        double level = partial.amplitude;
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += level * std::sin(step * static_cast<double>(i));
            level *= fall;
        }
    }
    FadeIn(out, Frames(sampleRate, attackSeconds));
    FadeOut(out, TailFrames(sampleRate, out.size()));
    return out;
}

Samples Mallet(int sampleRate, double hz, double seconds, double decaySeconds, double brightness,
               Random& random) {
    std::array<Partial, MALLET_TABLE.size()> partials = MALLET_TABLE;
    for (std::size_t i = 1; i < partials.size(); ++i)
        partials[i].amplitude *= brightness;
    Samples out = Struck(sampleRate, hz, seconds, partials, 0.0025, decaySeconds);
    // The knock has its own fades, so adding it after Struck has shaped the tone brings back no
    // click.
    Samples knock =
        NoiseBurst(sampleRate, 0.03, 0.004, std::min(4.0 * hz, 0.4 * sampleRate), random);
    for (std::size_t i = 0; i < knock.size() && i < out.size(); ++i)
        out[i] += 0.12 * brightness * knock[i];
    return out;
}

Samples Horn(int sampleRate, double hz, double holdSeconds, double releaseSeconds) {
    constexpr int HARMONICS = 12;
    Samples out(Frames(sampleRate, holdSeconds + releaseSeconds), 0.0);
    std::size_t hold = Frames(sampleRate, holdSeconds);
    double phase = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        // Brightness: dull at the onset, a bloom at 60 ms, then a mellow sustain.
        double bloom = t < 0.06 ? t / 0.06 : std::exp(-(t - 0.06) / 0.25);
        // A smaller rolloff is brighter: 1.1 at the onset, 0.4 at 60 ms, then drifting back toward
        // 0.9.
        double rolloff = 1.1 - 0.5 * bloom - 0.2 * std::min(1.0, t / 0.06);
        double vibrato =
            1.0 + 0.003 * std::min(1.0, std::max(0.0, t - 0.25) / 0.3) * std::sin(TWO_PI * 5.0 * t);
        // Phase is accumulated because the pitch moves; multiplying the changing pitch by t would
        // exaggerate the vibrato more and more as t grows.
        phase += TWO_PI * hz * vibrato / sampleRate;
        double sum = 0.0;
        for (int n = 1; n <= HARMONICS; ++n) {
            if (hz * n >= 0.45 * sampleRate)
                break;
            sum += std::sin(phase * n) * std::exp(-(n - 1) * rolloff) / n;
        }
        double level = t < 0.03 ? t / 0.03 : 0.78 + 0.22 * std::exp(-(t - 0.03) / 0.12);
        // A time constant of a quarter of the release leaves e^-4, about 0.018, for the final fade
        // to remove.
        if (i >= hold)
            level *=
                std::exp(-static_cast<double>(i - hold) / (0.25 * releaseSeconds * sampleRate));
        out[i] = sum * level;
    }
    FadeIn(out, Frames(sampleRate, 0.004));
    FadeOut(out, TailFrames(sampleRate, out.size()));
    return out;
}

Samples Pad(int sampleRate, double hz, double holdSeconds, double attackSeconds,
            double releaseSeconds, Random& random) {
    Samples out(Frames(sampleRate, holdSeconds + releaseSeconds), 0.0);
    // Two oscillators 4 cents below and above the note beat slowly: at 440 Hz they lie about 2 Hz
    // apart.
    const double detune[2] = {std::pow(2.0, -4.0 / 1200.0), std::pow(2.0, 4.0 / 1200.0)};
    double phases[2] = {random.Unit() * TWO_PI, random.Unit() * TWO_PI};
    double swayRate = random.Between(0.07, 0.13);
    double swayPhase = random.Unit() * TWO_PI;
    std::size_t attack = Frames(sampleRate, attackSeconds);
    std::size_t hold = Frames(sampleRate, holdSeconds);
    std::size_t release = out.size() - hold;
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        double sum = 0.0;
        for (int v = 0; v < 2; ++v) {
            double p = phases[v] + TWO_PI * hz * detune[v] * t;
            sum += std::sin(p) + 0.22 * std::sin(2.0 * p) + 0.07 * std::sin(3.0 * p);
        }
        double level = 1.0;
        // Attack is tested before release, so attackSeconds must not exceed holdSeconds, or the
        // level would jump where the attack ends. The + 1 in the release makes the last frame
        // exactly zero, so no FadeOut is needed.
        if (i < attack)
            level = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / attack);
        else if (i >= hold)
            level = 0.5 + 0.5 * std::cos(std::numbers::pi * static_cast<double>(i - hold + 1) /
                                         static_cast<double>(release));
        level *= 0.9 + 0.1 * std::sin(swayPhase + TWO_PI * swayRate * t);
        out[i] = 0.5 * sum * level;
    }
    return out;
}

Samples Pluck(int sampleRate, double hz, double seconds, double decaySeconds, Random& random) {
    // The line's length in whole frames sets the pitch: 880 Hz at 44100 needs 50.1 and gets 50.
    std::size_t period = static_cast<std::size_t>(std::lround(sampleRate / hz));
    std::vector<double> line(period);
    OnePoleLowpass soften(sampleRate, 2.5 * hz);
    for (double& s : line)
        s = soften.Process(random.Bipolar());
    Samples out(Frames(sampleRate, seconds), 0.0);
    double loss = std::exp(-1.0 / (decaySeconds * hz));
    double previous = 0.0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        std::size_t at = i % period;
        double current = line[at];
        out[i] = current;
        // Averaging with the previous frame dulls the noise on each trip round the line, and loss
        // adds an even decay. previous keeps the value from before this write, which the next
        // frame needs.
        line[at] = loss * 0.5 * (current + previous);
        previous = current;
    }
    // Averaging barely reduces an offset in the noise, so it is removed here; doing so after the
    // fades would lift the silent ends off zero.
    RemoveMean(out);
    FadeIn(out, Frames(sampleRate, 0.002));
    FadeOut(out, TailFrames(sampleRate, out.size()) * 2);
    return out;
}

Samples Glide(int sampleRate, double fromHz, double toHz, double glideSeconds, double seconds,
              double decaySeconds) {
    Samples out(Frames(sampleRate, seconds), 0.0);
    double phase = 0.0;
    double level = 1.0;
    double fall = std::exp(-1.0 / (decaySeconds * sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        // The gap to toHz shrinks to 1/e every glideSeconds: from 420 to 980 with 0.03, the pitch
        // is about 774 Hz at 0.03 seconds.
        double hz = toHz + (fromHz - toHz) * std::exp(-t / glideSeconds);
        phase += TWO_PI * hz / sampleRate;
        out[i] = level * (std::sin(phase) + 0.18 * std::sin(2.0 * phase));
        level *= fall;
    }
    FadeIn(out, Frames(sampleRate, 0.003));
    FadeOut(out, TailFrames(sampleRate, out.size()));
    return out;
}

Samples NoiseBurst(int sampleRate, double seconds, double decaySeconds, double cutoffHz,
                   Random& random) {
    Samples out(Frames(sampleRate, seconds), 0.0);
    OnePoleLowpass filter(sampleRate, cutoffHz);
    double level = 1.0;
    double fall = std::exp(-1.0 / (decaySeconds * sampleRate));
    for (double& s : out) {
        // One draw per frame, so a change of length shifts the draws of whatever uses the
        // generator next.
        s = level * filter.Process(random.Bipolar());
        level *= fall;
    }
    FadeIn(out, Frames(sampleRate, 0.0005));
    FadeOut(out, out.size() / 4);
    return out;
}
