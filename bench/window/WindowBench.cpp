// The game in a real window (run it under Xvfb), measured side by side with the bare window in
// the same run: start-up to the first frame presented, CPU at rest and with the window hidden,
// and a scripted stretch of play with its frame intervals per phase and its memory, the phases
// read from the replay of the run's own recording. Each figure is printed beside its aim.
//   bench_Window GAME BARE PROBE [PLAY_SECONDS]
// PROBE is the preloaded present probe; PLAY_SECONDS (default 120) is the scripted play's length.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "PlayScript.h"
#include "PlayTimeline.h"

extern char** environ;

namespace {
std::string g_game, g_bare, g_probe, g_dir;

long long Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

void Sleep(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

/// Starts `argv` with the probe preloaded, writing its presents to `probeLog` and its output
/// to `output`.
pid_t Start(const std::vector<std::string>& argv, const std::string& probeLog,
            const std::string& output = "/dev/null") {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {1, 2})
        posix_spawn_file_actions_addopen(&actions, fd, output.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    std::vector<std::string> strings = argv,
                             vars = {"LD_PRELOAD=" + g_probe, "MOODWEEK_PROBE=" + probeLog, "SDL_AUDIODRIVER=dummy"};
    for (char** e = environ; *e; ++e) vars.emplace_back(*e);
    auto pointers = [](std::vector<std::string>& s) {
        std::vector<char*> p;
        for (auto& x : s) p.push_back(x.data());
        p.push_back(nullptr);
        return p;
    };
    auto args = pointers(strings), env = pointers(vars);
    pid_t pid = -1;
    if (posix_spawn(&pid, args[0], &actions, nullptr, args.data(), env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

void Finish(pid_t pid) {
    if (pid > 0) waitpid(pid, nullptr, 0);
}

std::vector<std::string> Game(const std::string& scene, double seconds, std::vector<std::string> more = {}) {
    std::vector<std::string> argv = {
        g_game,       "--scene",          scene, "--seed", "7", "--max-seconds", std::to_string(seconds),
        "--settings", g_dir + "/settings"};
    argv.insert(argv.end(), more.begin(), more.end());
    return argv;
}
std::vector<std::string> Bare(double seconds) { return {g_bare, std::to_string(seconds)}; }

struct Present {
    double seconds;  ///< since the program started
    bool slept;      ///< it waited for events first: the frames between were unchanged
};

std::vector<Present> ReadProbe(const std::string& path, long long startNs) {
    std::vector<Present> out;
    std::ifstream in(path);
    long long ns = 0;
    int slept = 0;
    while (in >> ns >> slept) out.push_back({(ns - startNs) / 1e9, slept != 0});
    return out;
}

double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    auto close = stat.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(stat.substr(close + 2));
    std::string f;
    double user = 0, system = 0;
    for (int i = 3; fields >> f; ++i) {
        if (i == 14) user = std::atof(f.c_str());
        if (i == 15) {
            system = std::atof(f.c_str());
            break;
        }
    }
    return (user + system) / sysconf(_SC_CLK_TCK);
}

double RssMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
    return 0;
}

std::string WindowOf(pid_t pid) {
    std::string command = "xdotool search --sync --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null | head -1";
    std::FILE* p = popen(command.c_str(), "r");
    char line[64] = {};
    if (p && std::fgets(line, sizeof line, p)) line[std::strcspn(line, "\n")] = 0;
    if (p) pclose(p);
    return line;
}

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

void Row(const std::string& what, double game, double bare, const std::string& unit, double aimRatio) {
    double ratio = bare > 0 ? game / bare : 0;
    std::printf("%-44s game %8.3f %-4s bare %8.3f %-4s ratio %5.2f  aim <= %.2f  %s\n", what.c_str(), game,
                unit.c_str(), bare, unit.c_str(), ratio, aimRatio, ratio <= aimRatio ? "met" : "MISSED");
}

void Figure(const std::string& what, double value, const std::string& unit, double aim) {
    std::printf("%-44s %8.2f %-4s aim <= %.2f  %s\n", what.c_str(), value, unit.c_str(), aim,
                value <= aim ? "met" : "MISSED");
}

/// Seconds from exec to the first frame presented, the median of a few runs.
double StartUp(const std::vector<std::string>& argv) {
    std::vector<double> runs;
    for (int i = 0; i < 5; ++i) {
        std::string log = g_dir + "/start.log";
        long long start = Now();
        Finish(Start(argv, log));
        auto presents = ReadProbe(log, start);
        if (!presents.empty()) runs.push_back(presents.front().seconds);
    }
    return Median(runs);
}

/// Share of a core used from `from` to `from + 10` s after start; `before` runs first (hiding it).
double CpuAtRest(const std::vector<std::string>& argv, double from, const std::string& log,
                 void (*before)(pid_t) = nullptr) {
    pid_t pid = Start(argv, log);
    if (before) before(pid);
    Sleep(from);
    double cpu = CpuSeconds(pid);
    Sleep(10);
    cpu = CpuSeconds(pid) - cpu;
    Finish(pid);
    return cpu / 10;
}

void Unmap(pid_t pid) {
    std::string window = WindowOf(pid);
    Sleep(2);
    std::system(("xdotool windowunmap " + window).c_str());
}

struct Intervals {
    double median = 0, p99 = 0, max = 0;
    int over33 = 0, frames = 0;
};

/// Intervals between presents that end inside `spans` (seconds since start), leaving out the
/// first second and those the program spent asleep because nothing changed.
Intervals Measure(const std::vector<Present>& presents, const std::vector<std::pair<double, double>>& spans,
                  double offset) {
    std::vector<double> ms;
    for (std::size_t i = 1; i < presents.size(); ++i) {
        const Present& p = presents[i];
        if (p.slept || p.seconds < offset + 1) continue;
        for (const auto& [from, to] : spans)
            if (p.seconds >= offset + from && p.seconds < offset + to)
                ms.push_back((p.seconds - presents[i - 1].seconds) * 1000);
    }
    Intervals r;
    if (ms.empty()) return r;
    std::sort(ms.begin(), ms.end());
    r.frames = static_cast<int>(ms.size());
    r.median = ms[ms.size() / 2];
    r.p99 = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
    r.max = ms.back();
    r.over33 = static_cast<int>(std::count_if(ms.begin(), ms.end(), [](double m) { return m > 33; }));
    return r;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct RssSample {
    double seconds, megabytes;
};

/// What the game was doing at `seconds` of game time, as "card drags, day 2 turn 4".
std::string DoingAt(const Timeline& timeline, double seconds) {
    for (const Stretch& s : timeline.stretches)
        if (seconds < s.to || &s == &timeline.stretches.back())
            return std::string(NameOf(s.doing)) +
                   (s.day ? ", day " + std::to_string(s.day) + " turn " + std::to_string(s.turn) : "");
    return "nothing";
}

// The game plays the scripted week in the window and records it; the recording's replay says
// what the game was doing at every moment of that very run, so each frame interval is counted
// in the phase the game was really in, and each memory sample is known to be taken in play.
void PlayRun(double seconds) {
    std::string scriptPath = g_dir + "/play.txt", recording = g_dir + "/play-recording.txt", log = g_dir + "/play.log";
    std::ofstream(scriptPath) << MakePlayScript(seconds);
    long long start = Now();
    std::string output = g_dir + "/play-output.txt";
    pid_t pid = Start({g_game, "--script", scriptPath, "--record", recording, "--max-seconds", std::to_string(seconds)},
                      log, output);
    std::vector<RssSample> rss;
    for (double t = 1; t < seconds; t += 1) {
        Sleep(1);
        if (double mb = RssMegabytes(pid); mb > 0) rss.push_back({t, mb});
    }
    Finish(pid);
    // The renderer the game chose on this machine, as it says at start.
    std::ifstream said(output);
    for (std::string line; std::getline(said, line);)
        if (line.rfind("drawing with ", 0) == 0) std::printf("the game was %s\n", line.c_str());
    std::string bareLog = g_dir + "/bare-rss.log";
    long long bareStart = Now();
    pid_t bare = Start(Bare(6), bareLog);
    Sleep(5);
    double rssBare = RssMegabytes(bare);
    Finish(bare);
    Intervals b = Measure(ReadProbe(bareLog, bareStart), {{0, 6}}, 0);
    std::printf("frames of the bare window %5d  median %6.1f ms  p99 %6.1f ms  max %6.1f ms  over 33 ms: %d\n",
                b.frames, b.median, b.p99, b.max, b.over33);

    const Timeline timeline = ReplayTimeline(ReadFile(recording));
    if (!timeline.error.empty() || timeline.stretches.empty()) {
        std::printf("the run's recording could not be replayed (%s): no figures of play\n", timeline.error.c_str());
        return;
    }
    auto presents = ReadProbe(log, start);
    // Game time runs with real time from the first frame.
    double first = presents.empty() ? 0 : presents.front().seconds;
    for (Doing phase : {Doing::Drags, Doing::EnemyPhase, Doing::Event, Doing::Night, Doing::Morning}) {
        Intervals all = Measure(presents, timeline.Spans(phase), first);
        std::printf(
            "frames of %-12s %6d  median %6.1f ms  p99 %6.1f ms (aim <= 20: %s)  max %6.1f ms  "
            "over 33 ms: %d (aim 0: %s)\n",
            NameOf(phase), all.frames, all.median, all.p99, all.p99 <= 20 ? "met" : "MISSED", all.max, all.over33,
            all.over33 == 0 ? "met" : "MISSED");
    }
    std::printf("game seconds spent in each phase of the run:");
    for (int d = 0; d < static_cast<int>(Doing::Count); ++d)
        if (double spent = timeline.Seconds(static_cast<Doing>(d)); spent > 0)
            std::printf(" %s %.0f;", NameOf(static_cast<Doing>(d)), spent);
    std::printf("\n");
    double total = timeline.stretches.back().to,
           away = timeline.Seconds(Doing::Menu) + timeline.Seconds(Doing::Tutorial) + timeline.Seconds(Doing::Over);
    // The script keeps the game in play; a moved button would turn the run into an idle one.
    std::printf("in the week's play for %.0f of %.0f game seconds (check, nine tenths at least: %s)\n", total - away,
                total, away <= total / 10 ? "met" : "MISSED, the figures are not of play");

    if (rss.empty()) return;
    auto at = [&](double t) {
        for (const RssSample& r : rss)
            if (r.seconds >= t) return r;
        return rss.back();
    };
    RssSample firstMinute = at(60), end = rss.back();
    RssSample peak = *std::max_element(
        rss.begin(), rss.end(), [](const RssSample& x, const RssSample& y) { return x.megabytes < y.megabytes; });
    std::vector<RssSample> shown = {firstMinute};
    for (double t = 150; t < end.seconds - 1; t += 150) shown.push_back(at(t));
    shown.push_back(end);
    std::printf("RSS through the run (the game at that moment, from the recording's replay):\n");
    for (const RssSample& r : shown)
        std::printf("  at %4.0f s %7.1f MB  (%s)\n", r.seconds, r.megabytes,
                    DoingAt(timeline, r.seconds - first).c_str());
    std::printf("  peak %.1f MB at %.0f s (%s)\n", peak.megabytes, peak.seconds,
                DoingAt(timeline, peak.seconds - first).c_str());
    Figure("RSS at the end / after the first minute", end.megabytes / firstMinute.megabytes, "x", 1.2);
    Figure("RSS peak / after the first minute", peak.megabytes / firstMinute.megabytes, "x", 1.2);
    Row("RSS at the end (MB)", end.megabytes, rssBare, "MB", 1.3);
    std::printf("the game at the end of the run: %s\n", DoingAt(timeline, timeline.stretches.back().to).c_str());
}
}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s GAME BARE PROBE [PLAY_SECONDS]\n", argv[0]);
        return 2;
    }
    if (!std::getenv("DISPLAY")) {
        std::fprintf(stderr, "%s: no DISPLAY (run it under xvfb-run)\n", argv[0]);
        return 2;
    }
    g_game = argv[1], g_bare = argv[2], g_probe = argv[3];
    double playSeconds = argc > 4 ? std::atof(argv[4]) : 120;
    char dir[] = "/tmp/moodweek-window-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    g_dir = dir;
    double bareStart = StartUp(Bare(0.3));
    Row("start-up, menu: exec to first present (s)", StartUp(Game("0", 0.3)), bareStart, "s", 1.5);
    Row("start-up, game scene (s)", StartUp(Game("1", 0.3)), bareStart, "s", 1.5);

    double bareCpu = CpuAtRest(Bare(14), 3, g_dir + "/bare.log");
    // The menu at rest: after its opening fade and buttons have come in.
    Row("CPU at rest, menu (share of a core)", CpuAtRest(Game("0", 17), 6, g_dir + "/menu.log"), bareCpu, "", 1.0);
    Row("CPU at rest, game scene waiting for input", CpuAtRest(Game("1", 24), 12, g_dir + "/game.log"), bareCpu, "",
        1.0);
    std::string hiddenLog = g_dir + "/hidden.log";
    long long start = Now();
    double hidden = CpuAtRest(Game("1", 18), 4, hiddenLog, Unmap);
    auto presents = ReadProbe(hiddenLog, start);
    int shownWhileHidden = static_cast<int>(std::count_if(presents.begin(), presents.end(), [&](const Present& p) {
        return p.seconds > presents.front().seconds + 5 && p.seconds < presents.front().seconds + 15;
    }));
    Figure("CPU with the window hidden (% of a core)", hidden * 100, "%", 2);
    std::printf("%-44s %8d\n", "frames presented while hidden", shownWhileHidden);

    PlayRun(playSeconds);
    return 0;
}
