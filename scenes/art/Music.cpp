// The music: a small sequencer reads one note table per piece and plays it through the
// synthesizer. Loops wrap their tails to the start so that they join without a seam.
#include <cassert>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Synth.h"

namespace {
/// One voice of a piece. Notes read "E5:1.5" (note, beats), chords "C4+E4+G4:4", rests
/// "r:1"; a trailing "*n" repeats a token n times. The whole line plays `repeat` times.
struct Part {
    Wave wave;
    double gain, attack, release, decay, bright;
    const char* notes;
    int repeat = 1;
};

struct Piece {
    const char* name;
    double bpm;
    double beats;  ///< length of the piece; a loop's parts all fill it exactly
    bool loop;
    double tail;  ///< seconds of silence after a one-shot piece, for its last notes to ring out
    std::vector<Part> parts;
};

double NoteNumber(const std::string& name) {
    static constexpr int steps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    std::size_t i = 0;
    int n = steps[std::toupper(name[i++]) - 'A'];
    if (i < name.size() && name[i] == '#')
        ++n, ++i;
    else if (i < name.size() && name[i] == 'b')
        --n, ++i;
    return n + 12 * (std::atoi(name.c_str() + i) + 1);
}

constexpr int halfRate = Audio::sampleRate / 2;

/// Adds the notes of one part, rendering each distinct note once; returns the beats it spans.
double Play(std::vector<float>& out, const Part& part, double beatSeconds, bool wrap) {
    std::map<std::pair<double, double>, std::vector<float>> rendered;  // (note, beats) -> samples
    double beat = 0;
    for (int r = 0; r < part.repeat; ++r) {
        const std::string line = part.notes;
        std::size_t pos = 0;
        while (pos < line.size()) {
            std::size_t end = line.find(' ', pos);
            if (end == std::string::npos) end = line.size();
            std::string token = line.substr(pos, end - pos);
            pos = end + 1;
            if (token.empty()) continue;
            int times = 1;
            if (auto star = token.find('*'); star != std::string::npos) {
                times = std::atoi(token.c_str() + star + 1);
                token.resize(star);
            }
            const auto colon = token.find(':');
            const double length = std::atof(token.c_str() + colon + 1);
            const std::string chord = token.substr(0, colon);
            for (int t = 0; t < times; ++t) {
                if (chord != "r") {
                    std::size_t at = 0;
                    while (at <= chord.size()) {
                        std::size_t plus = chord.find('+', at);
                        if (plus == std::string::npos) plus = chord.size();
                        const double note = NoteNumber(chord.substr(at, plus - at));
                        auto& samples = rendered[{note, length}];
                        if (samples.empty())
                            samples = RenderTone({0, length * beatSeconds * 0.92, Midi(note), 0, part.wave, part.gain,
                                                  part.attack, part.release, part.decay, part.bright},
                                                 halfRate);
                        MixAt(out, samples, SampleCount(beat * beatSeconds, halfRate), wrap);
                        at = plus + 1;
                    }
                }
                beat += length;
            }
        }
    }
    return beat;
}

using W = Wave;
const std::vector<Piece>& Pieces() {
    // clang-format off
    static const std::vector<Piece> pieces = {
        // Night: a music-box lullaby in three.
        {"sound.18", 96, 24, true, 0,
         {{W::warm, 0.1, 0.4, 0.8, 0, 0.4,
           "C4+E4+G4:3 A3+C4+E4:3 F3+A3+C4:3 G3+B3+D4:3 C4+E4+G4:3 A3+C4+E4:3 D4+F4+A4:1.5 G3+B3+D4:1.5 C4+E4+G4:3"},
          {W::bell, 0.22, 0.005, 0.9, 1.2, 0.8,
           "G5:2 E5:1 A5:2 E5:1 F5:1 A5:1 C6:1 B5:2 G5:1 G5:2 E5:1 C6:2 A5:1 A5:1 F5:0.5 B5:1 G5:0.5 C6:3"},
          {W::sine, 0.2, 0.02, 0.5, 1.0, 1, "C3:3 A2:3 F2:3 G2:3 C3:3 A2:3 D3:1.5 G2:1.5 C3:3"}}},
        // Morning: unhurried, bright, in F.
        {"sound.19", 96, 16, true, 0,
         {{W::warm, 0.1, 0.3, 0.7, 0, 0.5, "F3+A3+C4:4 D3+F3+A3:4 A#2+D3+F3:4 C3+E3+G3:4"},
          {W::bell, 0.2, 0.005, 0.6, 1.5, 0.7, "C5:1 F5:1 A5:2 A5:1 G5:1 F5:1 D5:1 D5:1 F5:1 A#5:2 A5:1 G5:1 E5:1 C5:1"},
          {W::pluck, 0.08, 0.005, 0.2, 4, 0.6,
           "F4:0.5 A4:0.5 C5:0.5 A4:0.5 F4:0.5 A4:0.5 C5:0.5 A4:0.5 D4:0.5 F4:0.5 A4:0.5 F4:0.5 D4:0.5 F4:0.5 A4:0.5 F4:0.5 "
           "A#3:0.5 D4:0.5 F4:0.5 D4:0.5 A#3:0.5 D4:0.5 F4:0.5 D4:0.5 C4:0.5 E4:0.5 G4:0.5 E4:0.5 C4:0.5 E4:0.5 G4:0.5 E4:0.5"},
          {W::warm, 0.22, 0.02, 0.4, 0.8, 0.4, "F2:4 D2:4 A#1:4 C2:4"}}},
        // Days 1-4: a light school-day tune in C.
        {"sound.20", 120, 32, true, 0,
         {{W::warm, 0.09, 0.25, 0.5, 0, 0.5,
           "C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4 C4+E4+G4:4 E3+G3+B3:4 F3+A3+C4:2 G3+B3+D4:2 C4+E4+G4:4"},
          {W::warm, 0.24, 0.01, 0.15, 2.5, 0.6, "C3:2 G2:2 A2:2 E2:2 F2:2 C3:2 G2:2 D3:2 C3:2 G2:2 E2:2 B2:2 F2:1 r:1 G2:2 C3:2 G2:2"},
          {W::pluck, 0.2, 0.005, 0.25, 2.5, 0.8,
           "E5:1 G5:1 C6:1 G5:1 A5:1.5 G5:0.5 E5:2 F5:1 A5:1 C6:1 A5:1 G5:2 D5:1 G5:1 "
           "E5:1 G5:1 C6:1 E6:1 D6:1.5 C6:0.5 B5:2 A5:1 C6:1 B5:1 D6:1 C6:3 r:1"},
          {W::noise, 0.05, 0.002, 0.03, 0, 0, "r:0.5 C8:0.5", 32}}},
        // Day 5: the same school, but the clock runs faster, in A minor.
        {"sound.21", 136, 32, true, 0,
         {{W::warm, 0.09, 0.2, 0.4, 0, 0.6,
           "A3+C4+E4:4 F3+A3+C4:4 D3+F3+A3:4 E3+G#3+B3:4 A3+C4+E4:4 F3+A3+C4:4 D3+F3+A3:2 E3+G#3+B3:2 A3+C4+E4:4"},
          {W::pluck, 0.2, 0.005, 0.08, 5, 0.6, "A2:0.5*8 F2:0.5*8 D2:0.5*8 E2:0.5*8 A2:0.5*8 F2:0.5*8 D2:0.5*4 E2:0.5*4 A2:0.5*8"},
          {W::bell, 0.18, 0.005, 0.3, 3, 0.7,
           "E5:0.5 A5:0.5 C6:0.5 B5:0.5 A5:1 E5:1 F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:2 D5:0.5 F5:0.5 A5:0.5 G5:0.5 F5:1 D5:1 "
           "E5:0.5 G#5:0.5 B5:0.5 D6:0.5 B5:2 E6:1 D6:0.5 C6:0.5 B5:1 A5:1 C6:1 A5:0.5 F5:0.5 A5:2 F5:1 A5:1 G#5:1 B5:1 A5:3 r:1"},
          {W::noise, 0.06, 0.002, 0.03, 0, 0, "C8:0.25 r:0.25 C8:0.25 C8:0.25", 32}}},
        // The ending: a small fanfare that rings out.
        {"sound.22", 120, 10, false, 1.5,
         {{W::warm, 0.12, 0.1, 1.2, 0, 0.6, "C4+E4+G4:4 F4+A4+C5:1 G4+B4+D5:1 C4+E4+G4+C5:4"},
          {W::bell, 0.25, 0.005, 1.2, 1, 0.8, "G4:0.5 C5:0.5 E5:0.5 G5:0.5 C6:1.5 G5:0.5 A5:1 B5:1 C6:4"},
          {W::warm, 0.25, 0.02, 1.2, 0.5, 0.4, "C3:4 F2:1 G2:1 C3:4"}}},
        // The death panel: slow, falling, and quiet.
        {"sound.23", 72, 7, false, 2,
         {{W::warm, 0.12, 0.5, 1.5, 0, 0.4, "A3+C4+E4:2 F3+A3+C4:2 E3+G#3+B3:1 A3+C4+E4:2"},
          {W::bell, 0.22, 0.01, 1.5, 0.8, 0.5, "E5:1 D5:1 C5:1 B4:1 A4:3"},
          {W::sine, 0.22, 0.05, 1.5, 0.3, 1, "A2:2 F2:2 E2:1 A2:2"}}},
    };
    // clang-format on
    return pieces;
}
}  // namespace

void RegisterMusic() {
    for (const Piece& piece : Pieces()) {
        Audio::RegisterLazyClip(piece.name, [&piece] {
            const double beatSeconds = 60.0 / piece.bpm;
            std::vector<float> half(SampleCount(piece.beats * beatSeconds + piece.tail, halfRate));
            for (const Part& part : piece.parts) {
                [[maybe_unused]] const double beats = Play(half, part, beatSeconds, piece.loop);
                assert(std::abs(beats - piece.beats) < 1e-9 && "every part of a piece fills it exactly");
            }
            std::vector<float> samples = Upsample(half);
            Normalize(samples, 0.6f);
            return samples;
        });
    }
}
