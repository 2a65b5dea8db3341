// Drawing a frame like a busy moment of the game (a fanned hand of cards with their texts,
// a board of tiles, a few turning emotions) on SDL's software renderer, the slowest path a
// player meets, and the busiest frame of the real game met in a scripted day, night and
// morning (aim: 16 ms at 1920x1080). The first frame, which paints every texture, is
// measured apart.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "BenchSupport.h"
#include "PlayScript.h"
#include "app/Script.h"
#include "app/ScriptPlayer.h"
#include "platform/SceneManager.h"
#include "scenes/Scenes.h"
#include "platform/draw/ListRenderer.h"
#include "platform/draw/Owned.h"

namespace {
// The list holds 100 items: 48 upright pictures, 12 turned ones, and ten cards of one picture and
// three texts each. A text's content lives in `texts`, and its item points there by index.
DrawList BusyFrame() {
    Sprite dot = BenchPicture();
    DrawList list;
    auto picture = [&](Vec2 at, float size, float degrees) {
        DrawItem d;
        d.sprite = dot.id;
        d.position = at;
        d.size = {size, size};
        d.rotation = degrees;
        list.items.push_back(d);
    };
    auto text = [&](std::string s, Vec2 at, float degrees) {
        list.texts.push_back(
            {std::move(s), 0.22f, Colour::Black(), {2, 0}, TextAlign::Centre, false, Colour{0, 0, 0, 0}});
        DrawItem d;
        d.kind = DrawItem::Kind::Text;
        // The text was pushed just above, so its index is the new size less one: the first text
        // gives 1 - 1 = 0.
        d.text = static_cast<int>(list.texts.size()) - 1;
        d.position = at;
        d.size = {1, 1};
        d.rotation = degrees;
        list.items.push_back(d);
    };
    // Eight columns and six rows: i = 47 falls in column 7, row 5, at x = -6 + 9.8 = 3.8 and y =
    // -1 + 6 = 5.
    for (int i = 0; i < 48; ++i) picture({-6 + (i % 8) * 1.4f, -1 + (i / 8) * 1.2f}, 1.2f, 0);
    for (int i = 0; i < 12; ++i) picture({-5 + i * 0.9f, 2 + (i % 3) * 1.2f}, 0.9f, i * 15.f);
    for (int i = 0; i < 10; ++i) {
        Vec2 at{-6 + i * 1.3f, -4.5f};
        // The fan leans from -20 degrees at i = 0 through 0 at i = 5 to 16 at i = 9.
        float degrees = (i - 5) * 4.f;
        picture(at, 2.4f, degrees);
        text("卡牌 Card " + std::to_string(i), at + Vec2{0, 1}, degrees);
        text("Place a <color=#e05050>happy</color> emotion. 放置一个<color=#e05050>开心</color>。", at, degrees);
        text(std::to_string(i % 4), at + Vec2{-0.9f, 1.4f}, degrees);
    }
    return list;
}

void BM_DrawBusyFrame(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 9 / 16;
    // Declared before the renderer that draws into it, so that it is freed after it: locals are
    // destroyed in reverse order.
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    DrawList list = BusyFrame();
    Vec2 screen{static_cast<float>(width), static_cast<float>(height)};
    ListRenderer drawing(renderer.get(), {}, true, target.get());
    drawing.Draw(list, screen);
    for (auto _ : state) {
        drawing.Draw(list, screen);
        // SDL may queue draw commands; the flush makes them run inside the iteration that issued
        // them.
        SDL_RenderFlush(renderer.get());
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawBusyFrame)->Arg(1280)->Arg(1920)->Unit(benchmark::kMillisecond);

// The frame with the most items in a scripted stretch of the game scene, played headless.
DrawList BusiestGameFrame() {
    HeadlessEngine engine;
    DrawList busiest;
    // Without content the list stays empty, and the benchmark then reports 0 items.
    if (!RegisterScenes(GameOptions{true, false})) return busiest;
    SceneManager::LoadNow(1);
    ScriptPlayer player(ParseScript(MakePlayScript(360), "play").commands, {}, {});
    engine->SetInputSource([&](InputState& input) { return player.Next(input); });
    // Samples frames 0, 15, 30 and so on, each after it has run. Only a strictly larger list
    // replaces the kept one, so the earliest of equals stays.
    for (int frame = 0; engine->Frame() && !player.finished(); ++frame)
        if (frame % 15 == 0 && engine->BuildDrawList().items.size() > busiest.items.size())
            busiest = engine->BuildDrawList();
    SceneManager::Unload();
    return busiest;
}

void BM_DrawBusiestGameFrame(benchmark::State& state) {
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, 1920, 1080, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    // Static, because the library may call this function several times while it settles on an
    // iteration count: the scripted play runs once, outside the timed loop.
    static const DrawList list = BusiestGameFrame();
    ListRenderer drawing(renderer.get(), {}, true, target.get());
    drawing.Draw(list, {1920, 1080});
    for (auto _ : state) {
        drawing.Draw(list, {1920, 1080});
        SDL_RenderFlush(renderer.get());
    }
    state.counters["items"] = static_cast<double>(list.items.size());
}
BENCHMARK(BM_DrawBusiestGameFrame)->Unit(benchmark::kMillisecond);

void BM_FirstFramePaintsEveryTexture(benchmark::State& state) {
    Owned<SDL_Surface, SDL_FreeSurface> target(
        SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888));
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer(SDL_CreateSoftwareRenderer(target.get()));
    DrawList list = BusyFrame();
    for (auto _ : state) {
        // Made anew in each iteration, so that nothing an earlier one painted is reused; its
        // construction and destruction are part of the time.
        ListRenderer drawing(renderer.get(), {}, true, target.get());
        drawing.Draw(list, {1280, 720});
        SDL_RenderFlush(renderer.get());
    }
}
BENCHMARK(BM_FirstFramePaintsEveryTexture)->Unit(benchmark::kMillisecond);
}  // namespace
