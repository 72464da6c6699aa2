/*
 * Provides per-sample filters and a reverb whose objects carry state from one Process call to the
 * next, so samples must be fed in order and each separate sound needs a fresh object. Changing a
 * cutoff touches coefficients only, which lets callers sweep it while sound runs through.
 */
#include "Filters.h"

#include <array>
#include <cmath>
#include <numbers>

OnePoleLowpass::OnePoleLowpass(int sampleRate, double cutoffHz) : sampleRate(sampleRate) {
    SetCutoff(cutoffHz);
}

void OnePoleLowpass::SetCutoff(double cutoffHz) {
    // The share of the gap to the input that one sample closes: 5000 Hz at 44100 gives about 0.51.
    coefficient = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate);
}

double OnePoleLowpass::Process(double input) {
    state += coefficient * (input - state);
    return state;
}

OnePoleHighpass::OnePoleHighpass(int sampleRate, double cutoffHz)
    : coefficient(std::exp(-2.0 * std::numbers::pi * cutoffHz / sampleRate)) {}

double OnePoleHighpass::Process(double input) {
    // Only changes in the input feed the state, so a constant offset decays, by about 0.997 per
    // sample for 20 Hz at 44100.
    state = coefficient * (state + input - previousInput);
    previousInput = input;
    return state;
}

void StateVariableFilter::Set(double cutoffHz, double q) {
    // The tangent grows without bound toward half the sample rate, so the cutoff must stay below
    // that; q must be above zero.
    double g = std::tan(std::numbers::pi * cutoffHz / sampleRate);
    double k = 1.0 / q;
    a1 = 1.0 / (1.0 + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
}

double StateVariableFilter::Bandpass(double input) {
    double v3 = input - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2.0 * v1 - ic1;
    ic2 = 2.0 * v2 - ic2;
    return v1;
}

namespace {

// Mutually prime delay lengths tuned at 44.1 kHz, scaled for other rates.
constexpr std::array<int, 8> COMB_DELAYS = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> ALLPASS_DELAYS = {556, 441, 341, 225};
constexpr double INPUT_GAIN = 0.015;

std::size_t Scaled(int delay, int sampleRate) {
    return static_cast<std::size_t>(std::lround(delay * sampleRate / 44100.0));
}

} // namespace

// Feedback lands between 0.7 and 0.98, below 1, so echoes die out. At 0.98 a comb builds a steady
// input up 50 times, hence the small input gain.
Reverb::Reverb(int sampleRate, double roomSize, double damping)
    : feedback(0.7 + 0.28 * roomSize), damping(0.4 * damping) {
    for (int delay : COMB_DELAYS)
        combs.push_back({std::vector<double>(Scaled(delay, sampleRate), 0.0)});
    for (int delay : ALLPASS_DELAYS)
        allpasses.push_back({std::vector<double>(Scaled(delay, sampleRate), 0.0)});
}

double Reverb::Process(double input) {
    double in = input * INPUT_GAIN;
    double out = 0.0;
    for (Comb& comb : combs) {
        double delayed = comb.buffer[comb.index];
        comb.store = delayed * (1.0 - damping) + comb.store * damping;
        // The damped value goes round again, so highs lose more on each pass, while the sum takes
        // the undamped one.
        comb.buffer[comb.index] = in + comb.store * feedback;
        comb.index = (comb.index + 1) % comb.buffer.size();
        out += delayed;
    }
    for (Allpass& pass : allpasses) {
        double delayed = pass.buffer[pass.index];
        pass.buffer[pass.index] = out + delayed * 0.5;
        pass.index = (pass.index + 1) % pass.buffer.size();
        out = delayed - out;
    }
    return out;
}

void AddReverb(Samples& samples, int sampleRate, double roomSize, double damping, double wet) {
    Reverb reverb(sampleRate, roomSize, damping);
    for (double& s : samples)
        s += wet * reverb.Process(s);
}
