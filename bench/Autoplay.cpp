// Autoplay's throughput: game time simulated per second of wall time by one greedy week on one
// core, at game speed 1 and 3 (aim: 2,000 times real time, a week in under half a second), and
// the wall time of `--autoplay 200 --jobs 2`, one bot's balance run on two cores (aim: a minute).
#include <benchmark/benchmark.h>

#include <chrono>

#include "BenchSupport.h"
#include "app/autoplay/Autoplay.h"

namespace {

void BM_GreedyWeekOnOneCore(benchmark::State& state) {
    Options options;
    options.english = true;
    options.speed = static_cast<int>(state.range(0));
    double gameSeconds = 0;
    std::uint64_t seed = 1;
    for (auto _ : state) gameSeconds += AutoplayWeek(options, seed++).seconds;
    state.counters["timesRealTime"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GreedyWeekOnOneCore)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_TwoHundredWeeksOnTwoCores(benchmark::State& state) {
    for (auto _ : state) {
        const int code = RunBinary({MOODWEEK_BIN, "--autoplay", "200", "--jobs", "2", "--lang", "en"});
        if (code != 0) state.SkipWithError("the autoplay run failed");
    }
}
BENCHMARK(BM_TwoHundredWeeksOnTwoCores)->Unit(benchmark::kSecond)->Iterations(1)->UseRealTime();

}  // namespace
