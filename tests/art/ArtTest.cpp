// The art the scenes ask for by name exists, paints cleanly, and sounds right: every
// picture paints without Cairo errors to something visible and different from the others;
// every clip is audible, never clips, starts and ends without a click, and loops join.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Audio.h"
#include "platform/Log.h"
#include "platform/draw/Pictures.h"
#include "scenes/art/Art.h"

namespace {
/// In emotionType order: the first four are the positive kinds.
constexpr const char* kinds[] = {"happy",      "excited", "brave",      "proud",    "bored",
                                 "sad",        "angry",   "awkward",    "confused", "fear",
                                 "loneliness", "guilty",  "exhaustion", "hate",     "anxious"};

// Both ends are included: "card.pic." from 1 to 33 gives 33 names.
std::vector<std::string> Numbered(const std::string& prefix, int from, int to, const std::string& suffix = "") {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) names.push_back(prefix + std::to_string(i) + suffix);
    return names;
}

// The names are spelled out here instead of read from the registry, so a picture that loses its
// registration fails the tests. The 16 event motifs with two frames each add 32 names. A new
// picture is covered only once it is added here.
std::vector<std::string> RequiredPictures() {
    // clang-format off
    std::vector<std::string> names = {
        "card.frame", "card.frame.arrow", "card.cost", "card.pic.event", "tile", "tile.edge", "marker.lock",
        "marker.death", "bullet.pos", "bullet.nag", "heart", "heart.fill", "energy", "clock", "clock.hand",
        "banner.time", "banner.day", "button.endturn", "button", "button.small", "drawpile", "desk",
        "panel.night", "panel.morning", "panel.death", "panel.ending", "panel.character", "panel.deck",
        "panel.settings", "panel.tutorial", "slider.track", "slider.knob", "menu.bg", "particle.spark",
        "particle.heart", "pointer", "fade", "lock.icon", "arrow.node", "arrow.head", "tick", "tick.box",
        "background"};
    for (auto& n : Numbered("card.pic.", 1, 33)) names.push_back(n);
    for (auto& n : Numbered("menu.piece.", 1, 4)) names.push_back(n);
    for (auto& n : Numbered("character.", 1, 9)) names.push_back(n);
    for (const char* kind : kinds) names.push_back(std::string("emotion.") + kind);
    for (const char* motif : {"classroom", "library", "canteen", "playground", "exam", "rain", "friends", "homework",
                              "music", "art", "sports", "night", "home", "bus", "festival", "final"})
        for (const char* frame : {".0", ".1"}) names.push_back(std::string("event.") + motif + frame);
    return names;
}

std::vector<std::string> RequiredSounds() {
    std::vector<std::string> names = Numbered("sound.", 0, 24);
    names.push_back("menu.1");
    names.push_back("menu.2");
    return names;
}

// Comparing a std::string with a const char* compares the characters, not the pointers. A name
// absent from loopingSounds is held to the rules for one-shots.
bool IsLoop(const std::string& name) {
    return std::any_of(std::begin(loopingSounds), std::end(loopingSounds), [&](const char* l) { return name == l; });
}

class Art : public ::testing::Test {
protected:
    // Static, so the registration runs once before the suite's first test and not again for each
    // one.
    static void SetUpTestSuite() { RegisterArt(); }
};

TEST_F(Art, EveryNameTheScenesUseIsRegisteredWithASize) {
    for (const std::string& name : RequiredPictures()) {
        Sprite sprite = Sprite::Named(name);
        // Fatal, so that size() is not asked of a sprite that was not found.
        ASSERT_TRUE(sprite) << name;
        EXPECT_GT(sprite.size().x, 0) << name;
        EXPECT_GT(sprite.size().y, 0) << name;
    }
    // clang-format on
    for (const std::string& name : RequiredSounds()) EXPECT_GE(Audio::FindClip(name), 0) << name;
}

TEST_F(Art, EveryPicturePaintsCleanlyToSomethingVisibleAndItsOwn) {
    // Two pictures painting the same pixels means a table entry points at the wrong look
    // (or an event's two frames do not move).
    std::map<std::size_t, std::string> seen;
    // The check after the loop reads the whole log, so warnings left by earlier tests have to go
    // first.
    Log::Clear();
    for (const std::string& name : RequiredPictures()) {
        const int id = Sprite::Named(name).id;
        ASSERT_GE(id, 0) << name;
        // The surface belongs to the caller, which destroys it once its pixels have been counted
        // and hashed.
        cairo_surface_t* surface = Pictures::Paint(id, 0.5f);
        ASSERT_EQ(cairo_surface_status(surface), CAIRO_STATUS_SUCCESS) << name;
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        int opaque = 0;
        // Rows are stride bytes apart, which may be more than 4 * w, so each row is found through
        // the byte pointer before it is read as 32-bit pixels. The top byte is alpha, and above
        // 128 counts as more than half opaque.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                opaque += (reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24) > 128;
        // At least a two-hundredth of the area must be solid: a 100 by 100 picture needs more than
        // 50 such pixels.
        EXPECT_GT(opaque, w * h / 200) << name << " is (nearly) empty";
        // Only the hash of the raw bytes is kept, so the surface can be freed while later pictures
        // are still compared with it.
        const std::size_t hash = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(data), std::size_t(stride) * h));
        // On a duplicate, emplace changes nothing and returns the earlier entry, so the message
        // can name both pictures.
        auto [at, fresh] = seen.emplace(hash, name);
        EXPECT_TRUE(fresh) << name << " paints exactly like " << at->second;
        cairo_surface_destroy(surface);
    }
    for (const LogEntry& e : Log::entries()) EXPECT_NE(e.level, LogLevel::Warning) << e.text;
}

TEST_F(Art, PositiveFacesAreWarmAndNegativeFacesCool) {
    // The bound is the length of kinds, and k < 4 below relies on the positive kinds standing
    // first in it. Reordering that array changes what is tested.
    for (int k = 0; k < 15; ++k) {
        cairo_surface_t* surface = Pictures::Paint(Sprite::Named(std::string("emotion.") + kinds[k]).id, 0.5f);
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        long warmth = 0;  // red minus blue over the solid pixels
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t p = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x];
                // The casts to long keep the difference signed, since in unsigned arithmetic a
                // pixel with more blue than red would wrap to a huge positive number. For
                // 0xFFFF8040, red 255 minus blue 64 adds 191. Cairo stores colours multiplied by
                // alpha, so faint edge pixels are left out.
                if ((p >> 24) > 200) warmth += long((p >> 16) & 0xff) - long(p & 0xff);
            }
        cairo_surface_destroy(surface);
        if (k < 4)
            EXPECT_GT(warmth, 0) << kinds[k];
        else
            EXPECT_LT(warmth, 0) << kinds[k];
    }
}

TEST_F(Art, EverySoundIsAudibleNeverClipsAndIsItsOwn) {
    // Whole sample vectors are compared, so only an exact copy counts as a repeat; a clip that
    // differs in one sample passes.
    std::set<std::vector<float>> seen;
    for (const std::string& name : RequiredSounds()) {
        const int clip = Audio::FindClip(name);
        ASSERT_GE(clip, 0) << name;
        const std::vector<float>& s = Audio::Samples(clip);
        const float seconds = Audio::ClipSeconds(clip);
        if (IsLoop(name)) {
            EXPECT_GE(seconds, 8) << name;
            EXPECT_LE(seconds, 17) << name;
        } else {
            EXPECT_GE(seconds, 0.03f) << name;
            EXPECT_LE(seconds, 8) << name;
        }
        float peak = 0;
        for (float v : s) {
            // Must come before the peak: std::max(peak, NaN) returns peak, so a NaN would slip
            // past both limits below. It would also break the ordering the set depends on.
            ASSERT_TRUE(std::isfinite(v)) << name;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.1f) << name;
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_TRUE(seen.insert(s).second) << name << " repeats another clip";
    }
}

TEST_F(Art, OneShotsStartAndEndInSilenceAndLoopsJoinWithoutASeam) {
    for (const std::string& name : RequiredSounds()) {
        const std::vector<float>& s = Audio::Samples(Audio::FindClip(name));
        // Guards front() and back(), and the division by size() - 1, which would wrap around for
        // an empty clip.
        ASSERT_GT(s.size(), 2u) << name;
        if (IsLoop(name)) {
            // The jump from the last sample back to the first is like the clip's ordinary
            // steps from one sample to the next: notes ringing at the end go on at the start.
            double step = 0;
            for (std::size_t i = 1; i < s.size(); ++i) step += std::abs(s[i] - s[i - 1]);
            // The mean of the size() - 1 steps inside the clip; the join is not among them. For
            // samples 0, 0.1, 0.2, 0.1 the steps sum to 0.3 and the mean is 0.1, so the join may
            // jump by up to 0.4 and its 0.1 passes.
            step /= double(s.size() - 1);
            EXPECT_LE(std::abs(s.front() - s.back()), 4 * step) << name;
        } else {
            // One percent of full scale at either end. A larger first or last sample would be a
            // sudden jump from or to silence, heard as a click.
            EXPECT_LT(std::abs(s.front()), 0.01f) << name;
            EXPECT_LT(std::abs(s.back()), 0.01f) << name;
        }
    }
}
}  // namespace
