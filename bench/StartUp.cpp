// Time from starting the real binary to its first frame drawn: one headless frame of each
// scene, drawn into a screenshot, measured from spawn to exit.
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchSupport.h"

namespace {

void BM_StartToFirstFrameDrawn(benchmark::State& state) {
    std::string scene = std::to_string(state.range(0));
    std::string dir = BenchTempDir();
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        int code = RunBinary({MOODWEEK_BIN, "--headless", "--seed", "1", "--scene", scene, "--screenshot",
                              dir + "/first.png", "--settings", dir + "/settings"});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (code != 0) state.SkipWithError("the game did not run");
    }
}
BENCHMARK(BM_StartToFirstFrameDrawn)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
