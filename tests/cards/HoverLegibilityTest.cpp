// A hovered hand card reads at the default window: at 1280×720 the glyphs of its description
// are at least 14 pixels tall (capitals, or Chinese characters), measured on the drawn
// picture, for every card of the content in both languages.
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "scenes/Content.h"
#include "tests/cards/GameSceneCards.h"
#include "脚本/ChildParts.h"
#include "脚本/事件/Event.h"

namespace {

constexpr Vec2 kScreen{1280, 720};
constexpr int kFloorPixels = 14;

// The tallest line of dark ink in a rectangle of the picture. A line's body is a run of rows
// that carry a good share of the ink (the x-height of Latin, nearly the whole of a Chinese
// character); its glyphs reach from the body's last row up through the thinner rows above it
// (capitals and ascenders), never further than the body is high, so descenders and a line
// touching the one above do not count.
int GlyphHeight(cairo_surface_t* png, int left, int top, int right, int bottom) {
    cairo_surface_flush(png);
    const unsigned char* data = cairo_image_surface_get_data(png);
    const int stride = cairo_image_surface_get_stride(png);
    std::vector<int> ink;
    for (int y = top; y < bottom; ++y) {
        int count = 0;
        for (int x = left; x < right; ++x) {
            const unsigned char* p = data + y * stride + x * 4;
            count += (p[0] + p[1] + p[2]) / 3 < 110 ? 1 : 0;
        }
        ink.push_back(count);
    }
    if (ink.empty()) return 0;
    const int most = *std::max_element(ink.begin(), ink.end());
    const auto body = [&](int r) { return ink[r] * 4 >= most; };
    int tallest = 0, previousEnd = -1;
    for (int y = 0; y < static_cast<int>(ink.size());) {
        if (!body(y)) {
            ++y;
            continue;
        }
        int end = y;
        while (end + 1 < static_cast<int>(ink.size()) && body(end + 1)) ++end;
        int glyphTop = y;
        while (glyphTop - 1 > previousEnd && ink[glyphTop - 1] > 0 && y - (glyphTop - 1) <= end - y) --glyphTop;
        tallest = std::max(tallest, end - glyphTop + 1);
        previousEnd = end;
        y = end + 1;
    }
    return tallest;
}

class HoverLegibility : public GameSceneCards, public testing::WithParamInterface<bool> {
protected:
    // The screen rectangle of the hovered card's description box, a little inside it.
    int Measure(Entity& card) {
        const Camera& camera = *game.scene().mainCamera()->Get<Camera>();
        Entity& description = *ChildOf(card, CardPart::description);
        const Vec2 half = description.Get<Text>()->box * (description.lossyScale().x / 2);
        const Vec2 centre(description.position().x, description.position().y);
        const Vec2 a = camera.WorldToScreen(centre - half, kScreen), b = camera.WorldToScreen(centre + half, kScreen);
        const std::string path =
            (std::filesystem::temp_directory_path() / ("moodweek-legible-" + std::to_string(getpid()) + ".png"))
                .string();
        EXPECT_TRUE(game.engine().Screenshot(path));
        cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
        std::filesystem::remove(path);
        const int height =
            GlyphHeight(png, static_cast<int>(std::min(a.x, b.x)) + 2, static_cast<int>(std::min(a.y, b.y)) + 2,
                        static_cast<int>(std::max(a.x, b.x)) - 2, static_cast<int>(std::max(a.y, b.y)) - 2);
        cairo_surface_destroy(png);
        return height;
    }
};

TEST_P(HoverLegibility, EveryHoveredCardsDescriptionIsAtLeast14PixelsTallAt720p) {
    const bool english = GetParam();
    std::vector<std::string> ids;
    for (const CardData& card : LoadContent().cards) ids.push_back(card.id);
    constexpr std::size_t kHand = 5;
    for (std::size_t first = 0; first < ids.size(); first += kHand) {
        Load(false, english);
        game.backend().SetScreenSize(kScreen);
        StartTurnWith({ids.begin() + first, ids.begin() + std::min(ids.size(), first + kHand)});
        // The day's opening event waits over the field; the turn the test started does not.
        game.scene().Visit([](Entity& e) {
            if (e.Get<Event>()) e.SetActive(false);
            return true;
        });
        for (const Ref<Entity>& card : HandManager::Instance()->handCard) {
            SCOPED_TRACE(card->name);
            const Vec2 on = Uncovered(*card);
            game.Move(on.x, on.y);
            game.Seconds(0.6f);
            ASSERT_EQ(MouseCtrl::Instance()->onCard, card.Get());
            // Onto the title, so that the drawn pointer stays off the description.
            const Vec2 title = card->LocalToWorld(cardlayout::titleBand.centre);
            game.Move(title.x, title.y);
            game.Seconds(0.3f);
            ASSERT_EQ(MouseCtrl::Instance()->onCard, card.Get());
            EXPECT_GE(Measure(*card), kFloorPixels);
            game.Move(0, 3);
            game.Seconds(0.6f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HoverLegibility, testing::Values(false, true),
                         [](const auto& info) { return info.param ? "English" : "Chinese"; });

}  // namespace
