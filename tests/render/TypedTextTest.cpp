// A text typed out is one painting of the whole text, shown up to what is typed: each frame
// shows the whole's own pixels there (no word moves to the next line as it is typed, no line
// moves as lines are added) and nothing past it, and once all is typed, the whole as it is.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw/ListRenderer.h"
#include "platform/draw/Owned.h"

namespace {
const std::string story = "Morning reading. Sunlight pours through the window, but the words dance.";

std::vector<std::uint32_t> Drawn(int shownBytes, bool clear = false) {
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, 320, 180, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    DrawList list;
    list.background = Colour::White();
    // A box 150 pixels wide and taller than the text, which sits in its middle.
    list.texts.push_back(
        {story, 1, Colour::Black(), {10, 8}, TextAlign::Left, false, Colour{0, 0, 0, 0}, 1, shownBytes});
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    text.text = 0;
    text.size = {1, 1};
    text.colour = Colour{1, 1, 1, clear ? 0.f : 1.f};
    list.items.push_back(text);
    ListRenderer(renderer.get()).Draw(list, {320, 180});
    const auto* pixels = static_cast<const std::uint32_t*>(target->pixels);
    return {pixels, pixels + 320 * 180};
}
}  // namespace

TEST(TypedText, ShowsTheWholeTextsOwnPixelsUpToWhatIsTypedAndNothingPastIt) {
    const std::vector<std::uint32_t> whole = Drawn(-1), none = Drawn(-1, true);
    EXPECT_EQ(Drawn(static_cast<int>(story.size())), whole) << "all typed: the whole, to the byte";
    EXPECT_EQ(Drawn(0), none);
    int inkedBefore = 0;
    // The first word, a word cut short at the end of the first line, the start of the next.
    for (std::string typed :
         {"Morning", "Morning reading. Sunlight pours thr", "Morning reading. Sunlight pours through t"}) {
        SCOPED_TRACE(typed);
        const std::vector<std::uint32_t> shown = Drawn(static_cast<int>(typed.size()));
        int inked = 0, elsewhere = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == none[i]) continue;
            ++inked;
            if (shown[i] != whole[i]) ++elsewhere;
        }
        EXPECT_EQ(elsewhere, 0) << "typed text drawn where the whole does not have it";
        EXPECT_GT(inked, inkedBefore);
        EXPECT_NE(shown, whole);
        inkedBefore = inked;
    }
}
