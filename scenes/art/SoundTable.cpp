// The one-shot sounds: each a few tones with soft envelopes, named by the game's numbers.
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "scenes/art/Registrars.h"
#include "scenes/art/Synth.h"

namespace {
// One sound as data: RegisterSounds mixes `tones` into a single buffer and then scales the result
// with `peak`.
struct OneShot {
    const char* name;
    // Sets the length of the clip's buffer directly; it isn't worked out from the tones, so it
    // must leave room for the last one to fade. "sound.14" lasts 1.7 although its last note starts
    // at 0.6.
    double seconds;
    float peak;  ///< loudness: hover and typing sit well under clicks and events
    std::vector<Tone> tones;
};

// Builds a tone of steady pitch from a note number, which goes through Midi(); the 0 after it
// fills the slot where Glide puts its end pitch. The attack is fixed at 0.004, so a slower swell
// has to be written as a plain Tone, as the two warm tones at the end of "sound.15" are with 0.4.
Tone Note(double start, double midi, double length, Wave wave, double gain, double release, double decay = 0,
          double bright = 1) {
    return {start, length, Midi(midi), 0, wave, gain, 0.004, release, decay, bright};
}
// Builds a tone that slides between two pitches, given directly and not as note numbers. Here
// `release` comes before `attack`, while Tone takes them the other way round: in "sound.0" the
// closing 0.06, 0.02 means a release of 0.06 and an attack of 0.02. Decay is 0 and brightness 1.
Tone Glide(double start, double from, double to, double length, Wave wave, double gain, double release,
           double attack = 0.004) {
    return {start, length, from, to, wave, gain, attack, release, 0, 1};
}

// The table is built on the first call and lives until the program ends. The registered clips keep
// references to its entries, so it must stay static and unchanged.
const std::vector<OneShot>& OneShots() {
    using W = Wave;
    // clang-format off
    static const std::vector<OneShot> sounds = {
        {"sound.0", 0.3, 0.5, {Glide(0, 1800, 5200, 0.09, W::noise, 0.6, 0.06, 0.02), Note(0.05, 79, 0.04, W::pluck, 0.3, 0.15, 8)}},
        // A soft "pok" over a low thump, so a hit is heard on small speakers too.
        {"sound.1", 0.35, 0.65, {Glide(0, 240, 110, 0.12, W::warm, 0.6, 0.12), Glide(0, 560, 280, 0.06, W::warm, 0.4, 0.08),
                                 Glide(0, 900, 300, 0.05, W::noise, 0.4, 0.05)}},
        {"sound.2", 0.22, 0.3, {Note(0, 88, 0.03, W::bell, 0.5, 0.15, 6, 0.6)}},
        {"sound.3", 0.55, 0.5, {Note(0, 72, 0.05, W::pluck, 0.4, 0.2, 5), Note(0.06, 76, 0.05, W::pluck, 0.4, 0.2, 5),
                                Note(0.12, 79, 0.05, W::pluck, 0.4, 0.2, 5), Note(0.18, 84, 0.05, W::bell, 0.35, 0.3, 4)}},
        {"sound.4", 0.4, 0.55, {Note(0, 57, 0.05, W::pluck, 0.6, 0.12, 10), Glide(0.06, 3000, 2000, 0.015, W::noise, 0.5, 0.03),
                                Note(0.06, 69, 0.03, W::sine, 0.3, 0.1)}},
        {"sound.5", 0.3, 0.45, {Glide(0, 880, 1480, 0.07, W::sine, 0.5, 0.12), Note(0.04, 91, 0.02, W::bell, 0.2, 0.12, 6, 0.5)}},
        {"sound.6", 0.7, 0.5, {Note(0, 72, 0.1, W::bell, 0.3, 0.5, 2), Note(0, 76, 0.1, W::bell, 0.3, 0.5, 2),
                               Note(0.03, 79, 0.1, W::bell, 0.3, 0.5, 2)}},
        {"sound.7", 0.55, 0.55, {Glide(0, 500, 4000, 0.3, W::noise, 0.6, 0.15, 0.1), Glide(0, 196, 392, 0.3, W::warm, 0.4, 0.15, 0.08)}},
        {"sound.8", 0.4, 0.45, {Note(0, 76, 0.06, W::pluck, 0.5, 0.12, 6), Note(0.1, 72, 0.08, W::pluck, 0.5, 0.2, 6)}},
        {"sound.9", 0.05, 0.22, {Glide(0, 4200, 3000, 0.01, W::noise, 0.6, 0.012, 0.001), Note(0, 98, 0.008, W::sine, 0.15, 0.015)}},
        {"sound.10", 0.2, 0.5, {Note(0, 79, 0.03, W::pluck, 0.5, 0.1, 12), Glide(0, 3500, 2500, 0.01, W::noise, 0.3, 0.02, 0.001)}},
        {"sound.11", 0.6, 0.6, {Glide(0, 3500, 500, 0.1, W::noise, 0.7, 0.1, 0.006), Note(0.02, 88, 0.04, W::bell, 0.25, 0.3, 4),
                                Note(0.07, 91, 0.04, W::bell, 0.25, 0.3, 4), Note(0.12, 96, 0.04, W::bell, 0.2, 0.3, 4)}},
        {"sound.12", 0.5, 0.5, {Glide(0, 320, 190, 0.15, W::sine, 0.5, 0.15, 0.01), Note(0.08, 62, 0.08, W::warm, 0.3, 0.2, 3, 0.6),
                                Note(0.16, 57, 0.1, W::warm, 0.3, 0.2, 3, 0.6)}},
        {"sound.13", 1.3, 0.55, {Note(0, 72, 0.1, W::bell, 0.3, 0.8, 1.5), Note(0.08, 76, 0.1, W::bell, 0.3, 0.8, 1.5),
                                 Note(0.16, 79, 0.1, W::bell, 0.3, 0.8, 1.5), Note(0.24, 84, 0.1, W::bell, 0.3, 0.8, 1.5),
                                 Note(0.32, 88, 0.15, W::bell, 0.25, 0.8, 1.5)}},
        {"sound.14", 1.7, 0.55, {Note(0, 79, 0.15, W::bell, 0.3, 0.6, 1.5), Note(0.2, 76, 0.15, W::bell, 0.3, 0.6, 1.5),
                                 Note(0.4, 72, 0.15, W::bell, 0.3, 0.6, 1.5), Note(0.6, 67, 0.3, W::bell, 0.35, 0.7, 1)}},
        {"sound.15", 1.6, 0.55, {Note(0, 72, 0.08, W::pluck, 0.3, 0.4, 3), Note(0.1, 79, 0.08, W::pluck, 0.3, 0.4, 3),
                                 Note(0.2, 84, 0.08, W::pluck, 0.3, 0.4, 3), Note(0.3, 88, 0.1, W::bell, 0.3, 0.6, 2),
                                 Note(0.4, 91, 0.2, W::bell, 0.3, 0.8, 1.5),
                                 {0, 1.0, Midi(48), 0, W::warm, 0.25, 0.4, 0.5, 0, 0.5},
                                 {0, 1.0, Midi(55), 0, W::warm, 0.2, 0.4, 0.5, 0, 0.5}}},
        {"sound.16", 1.0, 0.5, {Note(0, 81, 0.1, W::bell, 0.35, 0.7, 2), Note(0.06, 88, 0.1, W::bell, 0.25, 0.7, 2)}},
        {"sound.17", 1.0, 0.5, {Note(0, 74, 0.1, W::bell, 0.35, 0.7, 2), Note(0.06, 81, 0.1, W::bell, 0.25, 0.7, 2)}},
        {"sound.24", 2.2, 0.6, {Glide(0, 440, 220, 1.0, W::warm, 0.4, 0.6, 0.05), Glide(0, 3000, 400, 1.2, W::noise, 0.4, 0.5, 0.1),
                                Note(0.5, 84, 0.2, W::bell, 0.2, 1.0, 1), Note(0.65, 88, 0.2, W::bell, 0.2, 1.0, 1),
                                Note(0.8, 91, 0.3, W::bell, 0.2, 1.0, 1)}},
        {"menu.1", 0.25, 0.5, {Note(0, 84, 0.03, W::pluck, 0.5, 0.12, 10), Glide(0, 3800, 2600, 0.01, W::noise, 0.3, 0.02, 0.001)}},
        {"menu.2", 0.22, 0.3, {Note(0, 91, 0.03, W::bell, 0.4, 0.15, 6, 0.4)}},
    };
    // clang-format on
    return sounds;
}
}  // namespace

// Registers a recipe for each sound under its name; the samples are made when the recipe runs, not
// in this loop.
void RegisterSounds() {
    for (const OneShot& s : OneShots()) {
        // Captures a reference to the table entry, which outlives the loop. Iterating over copies
        // instead would leave it dangling.
        Audio::RegisterLazyClip(s.name, [&s] {
            // The buffer starts as silence, and each tone is then added on top, so tones may
            // overlap freely and their order in the table carries no timing; their start values
            // do.
            std::vector<float> samples(SampleCount(s.seconds));
            for (const Tone& t : s.tones) AddTone(samples, t);
            // Must follow the last tone, because the level depends on the finished sum. Gains
            // within one sound therefore set the balance between its tones, and `peak` sets how
            // loud the whole is beside other sounds.
            Normalize(samples, s.peak);
            return samples;
        });
    }
}
