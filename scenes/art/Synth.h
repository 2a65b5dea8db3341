// A small additive/FM synthesizer: tones with clean envelopes, mixed into mono float
// buffers at the engine's sample rate. Shared by the one-shot sounds and the music.
#pragma once
#include <vector>

#include "platform/Audio.h"

enum class Wave {
    sine,   ///< pure
    warm,   ///< sine with a little second and third harmonic: pads and bass
    bell,   ///< two-operator FM whose brightness fades: chimes, music box
    pluck,  ///< harmonics that die faster than the fundamental: plucked, marimba-like
    noise,  ///< low-passed noise; `freq` is the cutoff: swishes, taps, rain
};

struct Tone {
    double start = 0;     ///< seconds
    double length = 0.1;  ///< seconds until the release begins
    double freq = 440;    ///< Hz
    double glideTo = 0;   ///< Hz reached at the end of `length`; 0 keeps `freq`
    Wave wave = Wave::sine;
    double gain = 0.3;
    double attack = 0.005;  ///< seconds; never instant, so no click
    double release = 0.05;  ///< seconds of fade after `length`
    double decay = 0;       ///< exponential fall per second while held
    double bright = 1;      ///< FM index, harmonic mix or noise character, by wave
};

double Midi(double note);  ///< frequency of a MIDI note number

/// Samples for `seconds` of sound at `rate`.
int SampleCount(double seconds, int rate = Audio::sampleRate);
/// The tone alone, from its attack to the end of its release (its `start` is ignored).
std::vector<float> RenderTone(const Tone& tone, int rate = Audio::sampleRate);
/// Adds `clip` into `buffer` from sample `at`. With `wrap`, what passes the end continues
/// from the start, so a loop made of wrapped notes joins without a seam.
void MixAt(std::vector<float>& buffer, const std::vector<float>& clip, int at, bool wrap = false);
/// Adds `tone` at its start time into `buffer`.
void AddTone(std::vector<float>& buffer, const Tone& tone);
/// Twice the samples, linearly interpolated (music is made at half rate: it has no highs).
std::vector<float> Upsample(const std::vector<float>& half);
/// Scales the buffer so its loudest sample is `peak`.
void Normalize(std::vector<float>& buffer, float peak);
