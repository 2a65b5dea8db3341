// Every boxed text fits its box: the fitting rules on small cases, then every text of the
// content (cards, emotions, events, their options and results, panels, characters) in both
// languages at 1280×720 and 1920×1080, laid out by the same call the game paints with.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Log.h"
#include "platform/draw/Ladder.h"
#include "platform/draw/Owned.h"
#include "platform/draw/TextLayout.h"
#include "tests/scenes/SceneFixture.h"
#include "脚本/UI/GlossaryCtrl.h"
#include "脚本/CardBase.h"
#include "脚本/CardCtrl.h"
#include "脚本/ChildParts.h"
#include "脚本/事件/EventButton.h"
#include "脚本/事件/OptionHint.h"
#include "脚本/本地化/Language.h"

namespace {

using Surface = Owned<cairo_surface_t, cairo_surface_destroy>;
using Context = Owned<cairo_t, cairo_destroy>;

// Pixels per world unit of the two windows the game is checked at.
constexpr float kPpu720 = 720 / 12.f, kPpu1080 = 1080 / 12.f;

struct Measure {
    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1)};
    Context cr{cairo_create(surface.get())};
    FittedText Fit(const TextStyle& style, float ppu) { return FitText(cr.get(), style, ppu); }
};

TextStyle Boxed(std::string text, Vec2 box, float size = 0.3f) {
    return {std::move(text), size, Colour::Black(), box, TextAlign::Centre, false, {}, 0.7f};
}

// Code points of a line that are neither spaces nor punctuation.
int Letters(const std::string& line) {
    int count = 0;
    for (std::size_t i = 0; i < line.size();) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        const std::size_t length = c < 0x80 ? 1 : c < 0xe0 ? 2 : c < 0xf0 ? 3 : 4;
        // CJK punctuation lives in U+3000–U+303F and U+FF00–U+FF0F/1A–20.
        const std::string cp = line.substr(i, length);
        const bool punctuation =
            length == 1 ? !std::isalnum(c)
                        : (cp >= "\u3000" && cp <= "\u303f") || (cp >= "\uff00" && cp <= "\uff20") || cp == "\u2026";
        count += punctuation ? 0 : 1;
        i += length;
    }
    return count;
}

TEST(TextFit, EnglishWrapsBetweenWordsAndShrinksRatherThanBreakOne) {
    Measure m;
    // One word wider than the box: it shrinks until the word fits on its line.
    FittedText f = m.Fit(Boxed("Determination", {1.6f, 1}), kPpu720);
    EXPECT_TRUE(f.fits);
    EXPECT_LT(f.fontSize, 0.3f);
    EXPECT_EQ(LineTexts(f.layout.get()), std::vector<std::string>{"Determination"});
    // Text that fits as it is keeps its size (the ladder's at or below it) and wraps at spaces only.
    f = m.Fit(Boxed("Place a Happy with 3 health on an empty tile.", {3, 1.2f}), kPpu720);
    EXPECT_TRUE(f.fits);
    EXPECT_FLOAT_EQ(f.fontSize * kPpu720, Ladder::LinePixels(0.3f * kPpu720));
    for (const std::string& line : LineTexts(f.layout.get()))
        EXPECT_EQ(std::string("Place a Happy with 3 health on an empty tile.").find(line) != std::string::npos, true);
}

TEST(TextFit, ChineseNeverEndsOnALoneCharacter) {
    Measure m;
    // Widths at which the plain break would leave "绪。" or "倍。" alone on the last line.
    for (const char* text : {"每个正面情绪获得1点生命，所有负面情绪。", "使一个正面情绪的生命翻倍。"}) {
        for (float width = 1.2f; width < 4; width += 0.05f) {
            FittedText f = m.Fit(Boxed(text, {width, 0}), kPpu720);
            const std::vector<std::string> lines = LineTexts(f.layout.get());
            if (lines.size() > 1) {
                EXPECT_GE(Letters(lines.back()), 2) << text << " at " << width << ": " << lines.back();
            }
        }
    }
}

TEST(TextFit, TooLongAtTheFloorIsCutWithAnEllipsisAndAWarning) {
    Log::Clear();
    Measure m;
    const std::string text(400, 'a');
    FittedText f = m.Fit(Boxed(text + " end", {2, 0.6f}), kPpu720);
    EXPECT_FALSE(f.fits);
    EXPECT_FLOAT_EQ(f.fontSize * kPpu720, Ladder::LinePixels(0.3f * 0.7f * kPpu720));
    const std::vector<std::string> lines = LineTexts(f.layout.get());
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(pango_layout_is_ellipsized(f.layout.get()), 0);
    EXPECT_TRUE(Log::Contains("text cut to fit its box: " + text + " end"));
}

TEST(TextFit, ATextDrawnTooSmallToReadWarnsOfNoCut) {
    // A card flying in from the draw pile is drawn at a fifth of its size, where a cut is never
    // read.
    Log::Clear();
    Measure m;
    const std::string text(400, 'a');
    for (float ppu : {12.9830494f, 6.25f}) EXPECT_FALSE(m.Fit(Boxed(text, {2, 0.6f}), ppu).fits) << ppu;
    EXPECT_FALSE(Log::Contains("text cut to fit its box: " + text));
}

TEST(TextFit, ATextThatFitsTheHandFitsAtEverySizeACardPassesThrough) {
    // A card is drawn at every size between its hand size and its shown one (growing under the
    // pointer, in the deck view's grid, in a window of any shape). With glyphs set on whole
    // pixels this description was cut at rest in the deck view (81 px a unit) and in a 1500x600
    // window (50), though it fits at 60 and 90.
    Measure m;
    const std::string text = "Place a Happy, an Excited, a Brave and a Proud on random tiles, 2 health each.";
    const TextStyle description{text, 0.28f, Colour::Black(), {1.84f, 1.42f}, TextAlign::Centre, false, {}, 0.95f};
    std::vector<float> cut;
    for (float ppu = 40; ppu <= 136; ppu += 0.5f)
        if (!m.Fit(description, ppu).fits) cut.push_back(ppu);
    EXPECT_TRUE(cut.empty()) << "cut at " << cut.size() << " sizes, the first at " << (cut.empty() ? 0 : cut[0])
                             << " px a unit";
}

TEST(TextFit, TextsAtEverySizeOfATweenShareAFewFontSizes) {
    // Scale tweens and window sizes ask for any size: laid out at each, Pango and cairo would
    // match and cache fonts for every one of them, and their caches grow with play.
    Measure m;
    const std::vector<TextStyle> styles{Boxed("Determination", {1.6f, 1}),
                                        Boxed("A Little Smile", {3, 1}, 0.37f),
                                        {"Friday", 0.52f, Colour::Black(), {}, TextAlign::Left, true, {}, 1}};
    std::set<std::pair<bool, int>> sizes;
    for (const TextStyle& style : styles) {
        for (float ppu = 8; ppu <= 128; ppu *= 1.0021f) {
            FittedText f = m.Fit(style, ppu);
            const PangoFontDescription* font = pango_layout_get_font_description(f.layout.get());
            sizes.insert({style.bold, pango_font_description_get_size(font)});
            // Where it can be read, a text without a box to fit is within a step of its size.
            if (style.box.x == 0 && style.fontSize * ppu >= Ladder::legiblePixels) {
                EXPECT_NEAR(f.fontSize, style.fontSize, style.fontSize * 0.015f) << ppu;
            }
        }
    }
    // Line heights from 1.6 to 67 px: about five octaves of 24 steps.
    EXPECT_LE(sizes.size(), 2u * 24 * 6) << "font sizes laid out";
}

// ---- every text of the content ----

struct Shown {
    std::string where, text;
    TextStyle style;
};

std::string Displayed(const Entity& e, const Text& t, bool english) {
    const Language* language = e.Get<Language>();
    std::string text = english && language ? language->englishText : t.text;
    // A card's description shows its numbers in place of its placeholders.
    const Entity* card = e.parent();
    if (const CardBase* base = card ? card->Get<CardBase>() : nullptr) text = base->FillPlaceholders(text);
    return text;
}

Shown In(const Scene& scene, const Entity& e, std::string text) {
    const Text& t = *e.Get<Text>();
    return {scene.PathOf(e), text, {text, t.fontSize, t.colour, t.box, t.align, t.bold, t.outline, t.minScale}};
}

void Collect(const Scene& scene, Entity& e, bool english, std::vector<Shown>& out) {
    if (const Text* t = e.Get<Text>(); t && t->box.x > 0) {
        std::string text = Displayed(e, *t, english);
        if (!text.empty()) out.push_back(In(scene, e, text));
    }
    for (int i = 0; i < e.childCount(); ++i) Collect(scene, *e.GetChild(i), english, out);
}

// Texts the game writes into boxes as it goes: every option's result and reward lines on the
// desk display, its hint under the options, what a record card of the day says, and each rule
// word's glossary box.
void CollectWritten(const Scene& scene, bool english, std::vector<Shown>& out) {
    const CardCtrl& cards = *CardCtrl::Instance();
    out.push_back(In(scene, *ChildOf(*cards.customCard, CardPart::description),
                     english ? cards.englishRecordText : cards.recordText));
    const Entity& story = *ChildOf(*scene.Find(names::desk), EventPart::text);
    const Entity& rewards = *scene.Find(names::deskRewards);
    for (const EventData& data : LoadContent().events) {
        const Entity& event = *scene.FindTemplate(names::Event(data));
        for (EventPart part : {EventPart::firstOption, EventPart::lastOption}) {
            const EventButton& option = *ChildOf(event, part)->Get<EventButton>();
            out.push_back(In(scene, story, english ? option.englishresult : option.result));
            const Entity& hint = *ChildOf(event, EventPart::hint);
            if (const std::string lines = JoinLines(RewardLines(option)); !lines.empty()) {
                out.push_back(In(scene, rewards, lines));
                out.push_back(In(scene, hint, lines));
            }
            if (const std::string lock = LockHint(option); !lock.empty()) out.push_back(In(scene, hint, lock));
        }
    }
    const Entity& box = *LabelOf(*scene.Find(names::glossary)->GetChild(0));
    for (const GlossaryTerm& term : LoadContent().glossary)
        out.push_back(In(scene, box, GlossaryCtrl::BoxText(term.In(english))));
}

class ContentText : public BuiltScene, public testing::WithParamInterface<bool> {};

TEST_P(ContentText, EveryBoxedTextFitsAtOrAboveItsFloorAtBothWindowSizes) {
    const bool english = GetParam();
    Build(1, english);
    std::vector<Shown> shown;
    for (Entity* e : game.scene().templates()) Collect(game.scene(), *e, english, shown);
    for (Entity* e : game.scene().roots()) Collect(game.scene(), *e, english, shown);
    CollectWritten(game.scene(), english, shown);
    ASSERT_GT(shown.size(), 100u);
    Measure m;
    for (float ppu : {kPpu720, kPpu1080}) {
        for (const Shown& s : shown) {
            FittedText f = m.Fit(s.style, ppu);
            EXPECT_TRUE(f.fits) << s.where << " at " << ppu * 12 << "p: " << s.text;
            const std::vector<std::string> lines = LineTexts(f.layout.get());
            if (!english && lines.size() > 1) {
                EXPECT_GE(Letters(lines.back()), 2) << s.where << ": " << lines.back();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ContentText, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
