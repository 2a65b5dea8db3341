// Peak resident memory of a game run: the real game scene for a minute of game time and a
// screenshot, then the high-water mark the kernel kept (VmHWM).
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "BenchSupport.h"
#include "platform/Engine.h"
#include "platform/SceneManager.h"
#include "scenes/Scenes.h"

namespace {

double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;  // kB
    return 0;
}

void BM_PeakMemoryOfAGameRun(benchmark::State& state) {
    std::string dir = BenchTempDir();
    for (auto _ : state) {
        HeadlessEngine engine;
        if (!RegisterScenes(GameOptions{})) {
            state.SkipWithError("the content is damaged");
            break;
        }
        SceneManager::LoadNow(1);
        for (int frame = 0; frame < 60 * 60; ++frame) engine->Frame();
        engine->Screenshot(dir + "/peak.png");
        SceneManager::Unload();
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(BM_PeakMemoryOfAGameRun)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
