/*
 * Holds a mono clip and gives the voices and effects their shared tools: turning seconds into
 * frames, mixing, fading, levelling and centring. Buffers are changed in place and nothing is
 * resampled, so a voice has to be rendered at its target's rate.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <numbers>

Signal::Signal(int rate, double seconds)
    : sampleRate(rate), samples(static_cast<std::size_t>(std::lround(seconds * rate)), 0.0) {}

std::size_t Signal::Frame(double seconds) const {
    // The clamp matters for music, where jitter can put the first note up to 6 ms before zero; a
    // negative count must not reach the unsigned cast.
    return static_cast<std::size_t>(std::lround(std::max(0.0, seconds) * sampleRate));
}

double Signal::Duration() const {
    return static_cast<double>(samples.size()) / sampleRate;
}

void MixInto(Signal& target, const Samples& voice, double startSeconds, double gain) {
    std::size_t start = target.Frame(startSeconds);
    for (std::size_t i = 0; i < voice.size() && start + i < target.samples.size(); ++i)
        target.samples[start + i] += gain * voice[i];
}

void MixWrapped(Signal& target, const Samples& voice, double startSeconds, double gain) {
    std::size_t length = target.samples.size();
    if (length == 0)
        return;
    std::size_t start = target.Frame(startSeconds) % length;
    // With length 10 and start 8, five samples land on 8, 9, 0, 1 and 2; a voice longer than the
    // loop goes round again.
    for (std::size_t i = 0; i < voice.size(); ++i)
        target.samples[(start + i) % length] += gain * voice[i];
}

void FadeIn(Samples& samples, std::size_t frames) {
    frames = std::min(frames, samples.size());
    // Four frames scale by 0, 0.146, 0.5 and 0.854, so the first sample becomes exactly zero.
    for (std::size_t i = 0; i < frames; ++i)
        samples[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / frames);
}

void FadeOut(Samples& samples, std::size_t frames) {
    frames = std::min(frames, samples.size());
    std::size_t first = samples.size() - frames;
    for (std::size_t i = 0; i < frames; ++i) {
        // Reaches exactly zero on the last sample.
        double t = static_cast<double>(i + 1) / frames;
        samples[first + i] *= 0.5 + 0.5 * std::cos(std::numbers::pi * t);
    }
}

double Peak(const Samples& samples) {
    double peak = 0.0;
    for (double s : samples)
        peak = std::max(peak, std::abs(s));
    return peak;
}

void NormalisePeak(Samples& samples, double peakDb) {
    double peak = Peak(samples);
    // Silence stays silent; going on would divide by zero.
    if (peak <= 0.0)
        return;
    double gain = std::pow(10.0, peakDb / 20.0) / peak;
    for (double& s : samples)
        s *= gain;
}

// Subtracting one constant keeps the differences between neighbouring samples, so a loop's seam is
// not disturbed.
void RemoveMean(Samples& samples) {
    if (samples.empty())
        return;
    double sum = 0.0;
    for (double s : samples)
        sum += s;
    double mean = sum / static_cast<double>(samples.size());
    for (double& s : samples)
        s -= mean;
}
