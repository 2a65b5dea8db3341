// The tone renderer: one plain loop per wave over raw pointers with a sine table, because
// every clip is made at start-up and debug builds must stay quick too.
#include "scenes/art/Synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {
constexpr int tableBits = 12, tableSize = 1 << tableBits, shift = 32 - tableBits;
constexpr double twoPi = 2 * std::numbers::pi;

const float* SineTable() {
    static const auto table = [] {
        std::vector<float> t(tableSize);
        for (int i = 0; i < tableSize; ++i) t[i] = float(std::sin(twoPi * i / tableSize));
        return t;
    }();
    return table.data();
}

/// Raw oscillator output into `out` (n samples). Phases are 32-bit fractions of a turn,
/// so wrapping is free; `glide` multiplies the phase step each sample.
void Oscillate(float* out, int n, const Tone& t, int rate) {
    const float* sine = SineTable();
    const double toPhase = 4294967296.0 / rate;
    double inc = t.freq * toPhase;
    const double glide = t.glideTo > 0 ? std::pow(t.glideTo / t.freq, 1.0 / n) : 1.0;
    const float fade = float(std::exp(-(3 + t.decay * 2) / rate));  // how fast brightness leaves
    float bright = float(t.bright);
    std::uint32_t p1 = 0, p2 = 0;
    switch (t.wave) {
        case Wave::sine:
            for (int i = 0; i < n; ++i, inc *= glide) {
                out[i] = sine[p1 >> shift];
                p1 += std::uint32_t(inc);
            }
            break;
        case Wave::warm: {
            const float h2 = 0.28f * bright, h3 = 0.12f * bright;
            for (int i = 0; i < n; ++i, inc *= glide) {
                out[i] = sine[p1 >> shift] + h2 * sine[(p1 * 2) >> shift] + h3 * sine[(p1 * 3) >> shift];
                p1 += std::uint32_t(inc);
            }
            break;
        }
        case Wave::bell:
            // A modulator at 3.5x: a soft metallic shimmer that settles into a pure tone.
            for (int i = 0; i < n; ++i, inc *= glide, bright *= fade) {
                float mod = sine[p2 >> shift] * bright * 0.25f;
                out[i] = sine[(p1 + std::uint32_t(std::int64_t(mod * 4294967296.0f))) >> shift];
                p1 += std::uint32_t(inc);
                p2 += std::uint32_t(inc * 3.5);
            }
            break;
        case Wave::pluck:
            for (int i = 0; i < n; ++i, inc *= glide, bright *= fade) {
                out[i] =
                    sine[p1 >> shift] + bright * (0.5f * sine[(p1 * 2) >> shift] + 0.25f * sine[(p1 * 3) >> shift]);
                p1 += std::uint32_t(inc);
            }
            break;
        case Wave::noise: {
            std::uint32_t seed = 0x9e3779b9u;
            // Two gentle low-pass stages: a breath rather than a hiss.
            float low = 0, lower = 0;
            const double toK = twoPi / rate;
            for (int i = 0; i < n; ++i, inc *= glide) {
                seed = seed * 1664525u + 1013904223u;
                float white = float(std::int32_t(seed)) * (1.0f / 2147483648.0f);
                float k = float(std::min(1.0, inc / toPhase * toK));
                low += (white - low) * k;
                lower += (low - lower) * k;
                out[i] = lower * 3.0f;
            }
            break;
        }
    }
}
}  // namespace

double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12); }

int SampleCount(double seconds, int rate) { return int(std::lround(seconds * rate)); }

std::vector<float> RenderTone(const Tone& t, int rate) {
    const int held = std::max(1, SampleCount(t.length, rate)), fade = std::max(1, SampleCount(t.release, rate));
    const int attack = std::clamp(SampleCount(t.attack, rate), 1, held);
    std::vector<float> out(held + fade);
    float* v = out.data();
    Oscillate(v, held + fade, t, rate);
    // Envelope: a linear rise, an exponential fall while held, a linear release to silence.
    const float gain = float(t.gain), fall = float(std::exp(-t.decay / rate));
    float level = gain;
    for (int i = 0; i < attack; ++i) v[i] *= gain * float(i) / attack;
    for (int i = attack; i < held; ++i, level *= fall) v[i] *= level;
    const float step = level / fade;
    for (int i = 0; i < fade; ++i) v[held + i] *= level - step * i;
    return out;
}

void MixAt(std::vector<float>& buffer, const std::vector<float>& clip, int at, bool wrap) {
    const int size = int(buffer.size()), n = int(clip.size());
    if (size == 0) return;
    float* out = buffer.data();
    const float* in = clip.data();
    int i = 0;
    while (i < n) {
        int pos = at + i;
        if (pos >= size) {
            if (!wrap) return;
            pos %= size;
        }
        const int run = std::min(n - i, size - pos);
        for (int k = 0; k < run; ++k) out[pos + k] += in[i + k];
        i += run;
    }
}

void AddTone(std::vector<float>& buffer, const Tone& tone) { MixAt(buffer, RenderTone(tone), SampleCount(tone.start)); }

std::vector<float> Upsample(const std::vector<float>& half) {
    const int n = int(half.size());
    std::vector<float> out(2 * n);
    const float* in = half.data();
    float* o = out.data();
    for (int i = 0; i < n; ++i) {
        float next = in[(i + 1) % n];  // the sample after the last is the first: loops stay whole
        o[2 * i] = in[i];
        o[2 * i + 1] = 0.5f * (in[i] + next);
    }
    return out;
}

void Normalize(std::vector<float>& buffer, float peak) {
    float* v = buffer.data();
    const int n = int(buffer.size());
    float most = 0;
    for (int i = 0; i < n; ++i) most = v[i] > most ? v[i] : -v[i] > most ? -v[i] : most;
    if (most <= 0) return;
    const float k = peak / most;
    for (int i = 0; i < n; ++i) v[i] *= k;
}
