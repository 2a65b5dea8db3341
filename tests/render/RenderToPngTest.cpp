// Off-screen drawing through the real executor: pictures land where the camera puts them,
// turned, flipped, cropped, tinted and flashed the right way, and texts show in their colours.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/draw/Pictures.h"
#include "platform/draw/Render.h"

namespace {
// Colours are 0xRRGGBB, the same layout Png::At returns once it has masked off the top byte, so
// the two compare directly.
constexpr std::uint32_t red = 0xff0000, green = 0x00ff00, blue = 0x0000ff, yellow = 0xffff00;
constexpr std::uint32_t background = 0x202020, black = 0x000000, white = 0xffffff;

// A 2 x 2 picture whose quadrants tell every turn and flip apart.
Sprite Quadrants() {
    // Painted at 64 x 64 for 2 x 2 world units. Cairo's y runs downward, so quadrant(0, 1) is the
    // bottom left one, blue.
    return Pictures::Register("test/quadrants", 64, 64, {2, 2}, [](cairo_t* cr, int w, int h) {
        auto quadrant = [&](double x, double y, std::uint32_t rgb) {
            Colour c = Colour::Hex(rgb);
            cairo_set_source_rgb(cr, c.r, c.g, c.b);
            cairo_rectangle(cr, x * w / 2, y * h / 2, w / 2.0, h / 2.0);
            cairo_fill(cr);
        };
        quadrant(0, 0, red), quadrant(1, 0, green), quadrant(0, 1, blue), quadrant(1, 1, yellow);
    });
}

// Owns the loaded image and destroys it at the end of the scope. Cairo ignores a null surface, so
// a Png that was never filled is fine too.
struct Png {
    cairo_surface_t* surface = nullptr;
    ~Png() { cairo_surface_destroy(surface); }
    std::uint32_t At(int x, int y) const {
        // The stride is in bytes and may exceed width * 4, so the row is found on the byte pointer
        // before the cast to 32-bit pixels.
        auto* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xffffff;
    }
};

class RenderToPngTest : public ::testing::Test {
protected:
    // What the tests fill in and Render() draws. A test that changes width or height must do so
    // before calling Render(), which also checks the image's width against it.
    DrawList list;
    int width = 640, height = 360;

    void SetUp() override { list.background = Colour::Hex(background); }

    // Draws the list to a PNG and reads it back. The result goes out through a reference because
    // gtest's ASSERT macros need a function that returns void. The process id in the file name
    // keeps test processes running side by side from overwriting each other's image.
    void Render(Png& png) {
        auto path = std::filesystem::temp_directory_path() / ("moodweek-render-" + std::to_string(getpid()) + ".png");
        ASSERT_TRUE(RenderToPng(list, path.string(), width, height));
        png.surface = cairo_image_surface_create_from_png(path.c_str());
        // The file can go at once, since cairo has already decoded it into memory.
        std::filesystem::remove(path);
        ASSERT_EQ(cairo_surface_status(png.surface), CAIRO_STATUS_SUCCESS);
        ASSERT_EQ(cairo_image_surface_get_width(png.surface), width);
    }

    // Window pixel of a world point, for the default camera at 640 x 360 (30 pixels a unit).
    static std::pair<int, int> Pixel(Vec2 world) {
        // World y points up and image y down, hence the minus. World (-5, 2) gives 320 - 150 = 170
        // and 180 - 60 = 120.
        return {static_cast<int>(320 + world.x * 30), static_cast<int>(180 - world.y * 30)};
    }
};

// Compares channel by channel, with the tolerance itself still allowed. The channels are signed
// ints so that a difference below zero does not wrap.
bool Within(std::uint32_t got, std::uint32_t want, int tolerance) {
    for (int shift : {16, 8, 0}) {
        int g = (got >> shift) & 255, w = (want >> shift) & 255;
        if (std::abs(g - w) > tolerance) return false;
    }
    return true;
}

// Forty levels leave room for rounding and filtering, yet half transparent red (0x8f) stays 112
// levels away from full red (0xff).
bool Near(std::uint32_t got, std::uint32_t want) { return Within(got, want, 40); }

struct PictureCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*change)(DrawItem&);
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
};

// The expected colours are those seen on screen after the change. A quarter turn counter-clockwise
// brings the top right green to the top left and the top left red to the bottom left. The radial
// fill starts at the bottom and runs through the left side, so a quarter shows only blue and three
// quarters leave out only yellow. At half alpha a full channel over the background gives (255 +
// 32) / 2 = 143, or 0x8f, and an empty one 32 / 2 = 16, or 0x10.
const std::vector<PictureCase> pictureCases = {
    {"as painted", [](DrawItem&) {}, red, green, blue, yellow},
    {"a quarter turn counter-clockwise", [](DrawItem& i) { i.rotation = 90; }, green, yellow, red, blue},
    {"mirrored by a negative width", [](DrawItem& i) { i.size.x = -i.size.x; }, green, red, yellow, blue},
    {"half filled across", [](DrawItem& i) { i.fill = 0.5f; }, red, background, blue, background},
    {"half filled upward", [](DrawItem& i) { i.fill = 0.5f, i.fillMethod = FillMethod::Vertical; }, background,
     background, blue, yellow},
    {"a quarter filled clockwise from the bottom",
     [](DrawItem& i) { i.fill = 0.25f, i.fillMethod = FillMethod::Radial360; }, background, background, blue,
     background},
    {"three quarters filled clockwise from the bottom",
     [](DrawItem& i) { i.fill = 0.75f, i.fillMethod = FillMethod::Radial360; }, red, green, blue, background},
    {"tinted",
     [](DrawItem& i) {
         // The tint multiplies each channel, so losing red turns red to black and yellow to green,
         // while green and blue stay as they are.
         i.colour = {0, 1, 1, 1};
     },
     black, green, blue, green},
    {"half transparent", [](DrawItem& i) { i.colour.a = 0.5f; }, 0x8f1010, 0x108f10, 0x10108f, 0x8f8f10},
    {"flashed white", [](DrawItem& i) { i.flash = 1; }, white, white, white, white},
    {"no picture", [](DrawItem& i) { i.sprite = -1; }, background, background, background, background},
};
}  // namespace

TEST_F(RenderToPngTest, PicturesAreTurnedCroppedTintedAndFlashedAsTheItemSays) {
    Sprite picture = Quadrants();
    Vec2 centre{-4, 1};
    for (const PictureCase& c : pictureCases) {
        SCOPED_TRACE(c.name);
        list.Clear();
        DrawItem item;
        item.sprite = picture.id;
        item.position = centre;
        // Four units are 120 pixels, so each quadrant is 60 pixels wide and the probes one unit
        // from the centre hit the quadrants' middles, away from blended edges.
        item.size = {4, 4};
        // Comes after the defaults because some changes build on them, such as negating the width.
        c.change(item);
        list.items.push_back(item);
        Png png;
        Render(png);
        auto probe = [&](float dx, float dy) {
            auto [x, y] = Pixel(centre + Vec2{dx, dy});
            return png.At(x, y);
        };
        EXPECT_PRED2(Near, probe(-1, 1), c.topLeft);
        EXPECT_PRED2(Near, probe(1, 1), c.topRight);
        EXPECT_PRED2(Near, probe(-1, -1), c.bottomLeft);
        EXPECT_PRED2(Near, probe(1, -1), c.bottomRight);
    }
}

TEST_F(RenderToPngTest, OtherWindowShapesGetBlackBarsAndTheCameraFollowsItsPosition) {
    DrawItem item;
    item.sprite = Quadrants().id;
    item.position = {3, 0};
    item.size = {2, 2};
    list.items.push_back(item);
    list.cameraPosition = {3, 0};
    // The view keeps 640 x 360, and (480 - 360) / 2 = 60.
    width = 640, height = 480;  // 4:3: bars of 60 pixels above and below the 16:9 view
    Png png;
    Render(png);
    // Bars are compared exactly, because the background is only 32 levels from black and Near
    // would accept it.
    EXPECT_EQ(png.At(320, 30), black);
    EXPECT_EQ(png.At(320, 450), black);
    EXPECT_PRED2(Near, png.At(20, 240), background);
    // Two units are 60 pixels here, so 15 pixels from the centre is the middle of a quadrant.
    EXPECT_PRED2(Near, png.At(320 - 15, 240 - 15), red);  // the picture sits at the middle
    EXPECT_PRED2(Near, png.At(320 + 15, 240 + 15), yellow);
}

// Bold digits are a case of their own: the emoji font has them too, in its own colours.
TEST_F(RenderToPngTest, ChineseAndEnglishRichTextShowsInItsColours) {
    list.texts.push_back(
        {"默认 <color=#ff2020>红色 Red</color> <color=#20c020><b>42</b></color>\n<b><color=#2040ff>蓝色 "
         "Blue</color></b> & <x>",
         0.8f,
         Colour::White(),
         {},
         TextAlign::Centre,
         false,
         Colour{0, 0, 0, 0}});
    DrawItem text;
    text.kind = DrawItem::Kind::Text;
    // An index into list.texts, so the entry must be pushed there as well as the item.
    text.text = 0;
    text.size = {1, 1};
    list.items.push_back(text);
    // Emptied first so that the check at the end sees only what this drawing logs.
    Log::Clear();
    Png png;
    Render(png);

    int reds = 0, greens = 0, blues = 0, whites = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint32_t p = png.At(x, y);
            colours.insert(p);
            // Each comparison adds 0 or 1. A tolerance of 30 keeps the four colours apart and
            // leaves out most blended edge pixels.
            reds += Within(p, 0xff2020, 30), greens += Within(p, 0x20c020, 30), blues += Within(p, 0x2040ff, 30),
                whites += Within(p, white, 30);
        }
    // Smooth glyph edges blend into many shades, while flat blocks of colour would give only a
    // handful.
    EXPECT_GT(colours.size(), 20u);
    EXPECT_GT(reds, 100);
    // Lower than the others because only the two digits are green.
    EXPECT_GT(greens, 40);
    EXPECT_GT(blues, 100);
    EXPECT_GT(whites, 100);
    // Two lines of 0.8 units at 30 pixels a unit: the ink stays within about 48 pixels of height.
    int top = height, bottom = 0;
    // Every pixel that differs from the background counts as ink, which works because this window
    // shape has no black bars.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (png.At(x, y) != background) top = std::min(top, y), bottom = std::max(bottom, y);
    // A single line would be about 24 pixels high and fail here. So would an empty image, where
    // bottom - top is -360.
    EXPECT_GT(bottom - top, 30);
    EXPECT_LT(bottom - top, 56);
    EXPECT_TRUE(Log::entries().empty());
}

TEST_F(RenderToPngTest, AnUnwritablePathIsAWarningNotASuccess) {
    Log::Clear();
    EXPECT_FALSE(RenderToPng(list, "/nonexistent-folder/shot.png", 64, 36));
    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(Log::entries().size(), 1u);
    EXPECT_EQ(Log::entries()[0].level, LogLevel::Warning);
}
