#pragma once

#include "Signal.h"

#include <cstddef>
#include <vector>

// First-order low-pass; gentle enough to soften a sound without colouring it.
class OnePoleLowpass {
public:
    OnePoleLowpass(int sampleRate, double cutoffHz);
    void SetCutoff(double cutoffHz);
    double Process(double input);

private:
    int sampleRate;
    double coefficient = 0.0;
    double state = 0.0;
};

// First-order high-pass, used to keep clips free of a DC offset.
class OnePoleHighpass {
public:
    OnePoleHighpass(int sampleRate, double cutoffHz);
    double Process(double input);

private:
    double coefficient;
    double previousInput = 0.0;
    double state = 0.0;
};

// Trapezoidal state-variable filter: stays stable while its cutoff sweeps.
class StateVariableFilter {
public:
    explicit StateVariableFilter(int sampleRate) : sampleRate(sampleRate) {}
    void Set(double cutoffHz, double q);
    double Bandpass(double input);

private:
    int sampleRate;
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;
    double ic1 = 0.0, ic2 = 0.0;
};

// Mono reverberator: parallel damped combs into series all-passes.
class Reverb {
public:
    // roomSize in [0, 1] sets the decay time, damping in [0, 1] how fast the highs die.
    Reverb(int sampleRate, double roomSize, double damping);
    double Process(double input);

private:
    struct Comb {
        std::vector<double> buffer;
        std::size_t index = 0;
        double store = 0.0;
    };
    struct Allpass {
        std::vector<double> buffer;
        std::size_t index = 0;
    };
    std::vector<Comb> combs;
    std::vector<Allpass> allpasses;
    double feedback;
    double damping;
};

// Adds `wet` times a reverb of the clip to itself; the clip must already hold room for the tail.
void AddReverb(Samples& samples, int sampleRate, double roomSize, double damping, double wet);

// Runs a stateful per-sample step over a loop twice and keeps the second pass, so the state
// at the loop's start is the one its end leaves behind and the seam carries no jump.
template <class Step> void ProcessLoop(Samples& samples, Step&& step) {
    for (double s : samples)
        step(s);
    for (double& s : samples)
        s = step(s);
}
