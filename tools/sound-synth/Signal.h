#pragma once

#include <cstddef>
#include <vector>

using Samples = std::vector<double>;

// A mono clip being rendered, in floating point until it is written.
struct Signal {
    Signal(int rate, double seconds);

    std::size_t Frame(double seconds) const;
    double Duration() const;

    int sampleRate;
    Samples samples;
};

// Adds `voice` scaled by `gain` from `startSeconds`; whatever runs past the end is dropped.
void MixInto(Signal& target, const Samples& voice, double startSeconds, double gain);
// Adds like MixInto but wraps past the end to the start, so a loop's tails ring into its
// beginning.
void MixWrapped(Signal& target, const Samples& voice, double startSeconds, double gain);

// Raised-cosine ramps, so a clip starts and ends at silence without a click.
void FadeIn(Samples& samples, std::size_t frames);
void FadeOut(Samples& samples, std::size_t frames);

double Peak(const Samples& samples);
void NormalisePeak(Samples& samples, double peakDb);
void RemoveMean(Samples& samples);
