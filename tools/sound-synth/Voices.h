#pragma once

#include "Random.h"
#include "Signal.h"

#include <span>

// One sine component of a struck sound: frequency ratio to the fundamental, level, and how
// much faster than the fundamental it dies away.
struct Partial {
    double ratio;
    double amplitude;
    double decayScale;
};

// Struck-bar modes 1:4:10, the shape of a soft mallet on a wooden bar.
extern const std::span<const Partial> MALLET_PARTIALS;
// Nearly harmonic, bright: a chime.
extern const std::span<const Partial> CHIME_PARTIALS;
// Inharmonic metal modes: a small coin or bell.
extern const std::span<const Partial> METAL_PARTIALS;

// Equal-tempered frequency of a MIDI note (69 = A4 = 440 Hz).
double NoteHz(double midiNote);

// A struck sound: partials with exponential decay after a short raised-cosine attack, ending
// at silence. Partials at or above 45 % of the sample rate are left out so nothing aliases.
Samples Struck(int sampleRate, double hz, double seconds, std::span<const Partial> partials,
               double attackSeconds, double decaySeconds);

// A struck bar with a soft felt knock at the onset; brightness scales the upper modes.
Samples Mallet(int sampleRate, double hz, double seconds, double decaySeconds, double brightness,
               Random& random);

// A round brass-like tone whose brightness blooms on the attack, with a late gentle vibrato.
Samples Horn(int sampleRate, double hz, double holdSeconds, double releaseSeconds);

// A warm sustained tone of two slightly detuned voices for chords under the music.
Samples Pad(int sampleRate, double hz, double holdSeconds, double attackSeconds,
            double releaseSeconds, Random& random);

// A plucked string (Karplus-Strong) with a softened excitation; decaySeconds is the time the
// string takes to fall by a factor e.
Samples Pluck(int sampleRate, double hz, double seconds, double decaySeconds, Random& random);

// A sine that glides from one pitch to another while it fades: a pop or bloop.
Samples Glide(int sampleRate, double fromHz, double toHz, double glideSeconds, double seconds,
              double decaySeconds);

// Low-passed noise with a fast exponential decay: the contact of a tap.
Samples NoiseBurst(int sampleRate, double seconds, double decaySeconds, double cutoffHz,
                   Random& random);
