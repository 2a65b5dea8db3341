/*
 * Paints the tally as two plots, survival on the left and health on the right, and saves them as a
 * picture file. DrawChart registers Paint as a named picture, shows it on a sprite in a small
 * scene of a headless engine and takes a screenshot. Both plots share Plot, which maps percentages
 * and days to positions and draws the grid.
 */
#include "app/autoplay/Chart.h"

#include <cstdio>

#include "platform/Components.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/art/Canvas.h"
#include "scenes/art/Shapes.h"

namespace {
// World units, in nearly the same proportion as the 1600 by 900 screen in DrawChart.
constexpr Vec2 kSize{21.3f, 12};
constexpr const char* kPicture = "autoplayChart";

// The texts in one language. `title` is a printf pattern filled with a string, two ints and a
// double, so each language must keep that order and those types.
struct Words {
    const char* days[Tally::kDays];
    const char* title;  // bot, weeks, wins
    const char* survival;
    const char* health;
};
constexpr Words kEnglish{{"Mon", "Tue", "Wed", "Thu", "Fri"},
                         "%s bot, %d weeks: %d won (%.0f%%)",
                         "Weeks still going after each day",
                         "Health after each sleep (median, quartiles)"};
constexpr Words kChinese{{"周一", "周二", "周三", "周四", "周五"},
                         "%s：%d 周，胜 %d（%.0f%%）",
                         "每天过后仍在进行的周",
                         "每次睡觉后的精神（中位数与四分位）"};

// `pattern` must hold exactly one conversion for a double; text beyond 63 bytes is cut.
std::string Format(const char* pattern, double value) {
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// A plot area: x from `left` over `width`, values 0 … 100 from `bottom` up `height`.
struct Plot {
    // y grows downwards, so larger values have a smaller y: with `bottom` 10.6 and `height` 7.2,
    // 50 percent lies at 10.6 - 3.6 = 7.0.
    double left, bottom, width, height;
    double Y(double percent) const { return bottom - height * percent / 100; }
    // The middle of a day's fifth of the width: with `left` 1.2 and `width` 8.6, day 0 is centred
    // on 1.2 + 0.86 = 2.06.
    double Column(int i) const { return left + width * (i + 0.5) / Tally::kDays; }

    void Frame(cairo_t* cr, const Words& words, const std::string& heading) const {
        Lettering(cr, heading, 0.38, left + width / 2, bottom - height - 0.7, palette::ink);
        for (int percent = 0; percent <= 100; percent += 25) {
            cairo_move_to(cr, left, Y(percent));
            cairo_line_to(cr, left + width, Y(percent));
            // The line at 0 is drawn more strongly than the other four, as the plot's axis.
            Outline(cr, percent ? 0.02 : 0.05, palette::ink, percent ? 0.3 : 0.8);
            Lettering(cr, std::to_string(percent), 0.3, left - 0.4, Y(percent), palette::ink, false);
        }
        for (int day = 0; day < Tally::kDays; ++day)
            Lettering(cr, words.days[day], 0.36, Column(day), bottom + 0.4, palette::ink);
    }
};

void Paint(cairo_t* cr, const Tally& t, const std::string& bot, const Words& words) {
    RoundedRect(cr, 0.2, 0.2, kSize.x - 0.4, kSize.y - 0.4, 0.5);
    Sticker(cr, palette::paper, 0.2, kSize.y, 0.08);
    char title[160];
    const double won = t.weeks ? 100.0 * t.wins / t.weeks : 0;
    std::snprintf(title, sizeof title, words.title, bot.c_str(), t.weeks, t.wins, won);
    Lettering(cr, title, 0.6, kSize.x / 2, 1.0, palette::ink);

    const Plot survival{1.2, 10.6, 8.6, 7.2};
    survival.Frame(cr, words, words.survival);
    // Only deaths are taken off, so won weeks still count on Friday, unlike in aliveAfterDay. Of
    // 10 weeks with 2 deaths on Monday and 3 on Friday, the bars show 80% from Monday to Thursday
    // and 50% on Friday.
    int alive = t.weeks;
    for (int day = 1; day <= Tally::kDays; ++day) {
        alive -= t.deathsByDay[day];
        const double percent = t.weeks ? 100.0 * alive / t.weeks : 0;
        const double x = survival.Column(day - 1);
        RoundedRect(cr, x - 0.55, survival.Y(percent), 1.1, survival.bottom - survival.Y(percent), 0.15);
        Sticker(cr, day == Tally::kDays ? palette::gold : palette::leaf, survival.Y(percent), survival.bottom, 0.05);
        Lettering(cr, Format("%.0f%%", percent), 0.32, x, survival.Y(percent) - 0.3, palette::ink);
    }

    const Plot health{11.8, 10.6, 8.6, 7.2};
    health.Frame(cr, words, words.health);
    for (int day = 0; day < Tally::kDays; ++day) {
        // Without sleeps the quartiles are zeros, which would look like a real health of 0.
        if (!t.sleeps[day]) continue;
        const Quartiles& q = t.healthAfterSleep[day];
        const double x = health.Column(day);
        // The box starts at the upper quartile, the smaller y. Its height is at least 0.06, so it
        // stays visible when both quartiles are equal.
        RoundedRect(cr, x - 0.45, health.Y(q.high), 0.9, std::max(0.06, health.Y(q.low) - health.Y(q.high)), 0.12);
        Sticker(cr, palette::blush, health.Y(q.high), health.Y(q.low), 0.05);
        cairo_move_to(cr, x - 0.55, health.Y(q.median));
        cairo_line_to(cr, x + 0.55, health.Y(q.median));
        Outline(cr, 0.09, palette::heartRed);
        Lettering(cr, Format("%.0f", q.median), 0.3, x + 0.85, health.Y(q.median), palette::heartRed);
        Lettering(cr, "n=" + std::to_string(t.sleeps[day]), 0.24, x, health.bottom - 0.25, palette::ink, false);
    }
}
}  // namespace

bool DrawChart(const std::string& path, const Tally& tally, const std::string& bot, bool english) {
    const Words& words = english ? kEnglish : kChinese;
    // The stored painter keeps its own copies of the tally and name; `words` can be held by
    // reference because both tables are static. The picture is registered before the scene asks
    // for it by name.
    AddPicture(
        kPicture, kSize, [tally, bot, &words](cairo_t* cr, Vec2) { Paint(cr, tally, bot, words); }, screenDensity);
    Engine engine(std::make_unique<HeadlessBackend>(Vec2{1600, 900}));
    SceneManager::LoadNow([](Scene& scene) {
        scene.Create("Main Camera").Add<Camera>().background = Colour::Hex(0x3f6b58);
        scene.Create("Chart").Add<SpriteRenderer>().sprite = Sprite::Named(kPicture);
    });
    return engine.Screenshot(path);
}
