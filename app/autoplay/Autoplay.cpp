/*
 * Forks child processes to play the weeks and gathers their records in the parent. Each child runs
 * PlayShare, which calls AutoplayWeek seed by seed and writes every record as a JSON line into its
 * own pipe. RunAutoplay polls the pipes, joins the pieces back into lines and feeds the progress
 * bar. Once every pipe has ended it reaps the children, sorts the records by seed and makes the
 * table, report and chart from them.
 */
#include "app/autoplay/Autoplay.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "app/autoplay/Chart.h"
#include "app/autoplay/Progress.h"
#include "app/autoplay/Tally.h"
#include "app/autoplay/WeekJson.h"
#include "app/bot/WeekPlayer.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"
#include "scenes/Scenes.h"

namespace {
// An empty option means greedy; records and titles both take the name from here, so they agree.
std::string BotName(const Options& o) { return o.bot.empty() ? "greedy" : o.bot; }

// A child process: plays weeks first, first + step, … and writes each record as a line.
[[noreturn]] void PlayShare(const Options& o, int first, int step, int out) {
    // With 10 weeks over 3 processes, the child with `first` 1 plays weeks 1, 4 and 7: seeds 2, 5
    // and 8 when no seed is given.
    for (int i = first; i < o.autoplay; i += step) {
        const std::string line = ToJsonLine(AutoplayWeek(o, o.seed.value_or(1) + static_cast<std::uint64_t>(i))) + "\n";
        // A pipe may take only part of a long line, so the rest is sent from where the last write
        // stopped.
        for (std::size_t sent = 0; sent < line.size();) {
            const ssize_t n = write(out, line.data() + sent, line.size() - sent);
            if (n <= 0) _exit(1);
            sent += static_cast<std::size_t>(n);
        }
    }
    // _exit skips the exit handlers and stream buffers copied from the parent by fork; the zero
    // status tells the parent that the share is complete.
    _exit(0);
}

// The parent's end of one child: `fd` goes back to -1 when the pipe has ended, while `pid` stays
// for waitpid.
struct Child {
    pid_t pid = -1;
    int fd = -1;
    std::string pending;  // a line not yet whole
};
}  // namespace

WeekRecord AutoplayWeek(const Options& o, std::uint64_t seed) {
    Log::Clear();
    Settings::Open("");  // the user's settings stay as they are
    Engine engine(std::make_unique<HeadlessBackend>(), seed);
    Time::SetSpeed(static_cast<float>(o.speed));
    WorldPointer pointer(engine);
    WeekRecord week;
    week.seed = seed;
    week.bot = BotName(o);
    // Damaged content is reported as a stall, so the week still yields a record and the run ends
    // with exit code 1.
    if (!RegisterScenes(GameOptions{o.english, o.touch})) {
        week.stall = "the game's content is damaged";
        return week;
    }
    SceneManager::LoadNow(0);
    std::unique_ptr<Bot> bot = MakeBot(week.bot, seed);
    WeekRecord played = WeekPlayer(pointer, *bot, o.touch).Play();
    // The player returns a record of its own, so the seed and bot name are put in again.
    played.seed = week.seed;
    played.bot = week.bot;
    for (const LogEntry& line : Log::entries()) played.warnings += line.level == LogLevel::Warning;
    return played;
}

int RunAutoplay(const Options& o) {
    Log::SetEcho(false);
    // hardware_concurrency may return 0 when the count is unknown; at least one process is wanted.
    const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    // There are never more processes than weeks: 3 weeks on 8 cores start 3. A job count of 0
    // means one per core.
    const int jobs = std::min(o.autoplay, o.jobs ? o.jobs : cores);
    std::cout.flush();
    std::vector<Child> children;
    for (int k = 0; k < jobs; ++k) {
        int ends[2];
        // A failed pipe or fork ends the launching, but the children already started play on. The
        // stride stays `jobs`, so the shares that never started are missing at the end and count
        // as lost weeks.
        if (pipe(ends) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(ends[0]);
            // fork copied the read ends of the earlier children's pipes too; this child has no use
            // for them.
            for (const Child& c : children) close(c.fd);
            PlayShare(o, k, jobs, ends[1]);
        }
        // The parent must drop its copy of the write end, or read would never report the end of
        // the pipe and the loop below would not finish.
        close(ends[1]);
        if (pid < 0) {
            close(ends[0]);
            break;
        }
        children.push_back({pid, ends[0], {}});
    }
    if (children.empty()) {
        std::cerr << "moodweek: could not start the autoplay processes\n";
        return 1;
    }

    std::vector<WeekRecord> weeks;
    Progress progress(o.autoplay);
    bool damaged = false;
    for (;;) {
        std::vector<pollfd> open;
        for (const Child& c : children)
            if (c.fd >= 0) open.push_back({c.fd, POLLIN, 0});
        if (open.empty()) break;
        if (poll(open.data(), open.size(), -1) < 0) continue;
        for (Child& c : children) {
            if (c.fd < 0) continue;
            // Matched by descriptor, not by position, because `open` leaves out the children whose
            // pipes have ended.
            const auto ready = std::find_if(open.begin(), open.end(), [&](const pollfd& p) { return p.fd == c.fd; });
            if (ready == open.end() || !ready->revents) continue;
            char buffer[4096];
            const ssize_t n = read(c.fd, buffer, sizeof buffer);
            // 0 means that the child has closed its end, normally by exiting; with -1 the next
            // round no longer polls it.
            if (n <= 0) {
                close(c.fd);
                c.fd = -1;
                continue;
            }
            c.pending.append(buffer, static_cast<std::size_t>(n));
            // A read may end in the middle of a line: after "A\nB", A is parsed and B waits in
            // `pending` for more. The erase is the loop's own step, so `continue` on a bad line
            // still removes it.
            for (std::size_t end; (end = c.pending.find('\n')) != std::string::npos; c.pending.erase(0, end + 1)) {
                std::optional<WeekRecord> week = FromJsonLine(c.pending.substr(0, end));
                if (!week) {
                    damaged = true;
                    continue;
                }
                weeks.push_back(*week);
                progress.Add(week->ending);
            }
        }
    }
    progress.Done();
    bool childFailed = damaged;
    // Waiting comes after the pipes are drained; a child blocked on a full pipe could otherwise
    // never exit.
    for (const Child& c : children) {
        int status = 0;
        waitpid(c.pid, &status, 0);
        childFailed = childFailed || !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }

    // Records arrive in the order the processes finish them; sorting makes the report's order
    // independent of that.
    std::sort(weeks.begin(), weeks.end(), [](const WeekRecord& a, const WeekRecord& b) { return a.seed < b.seed; });
    const Tally tally(weeks);
    const std::uint64_t first = o.seed.value_or(1);
    std::cout << tally.Table("bot " + BotName(o) + ", " + std::to_string(weeks.size()) + " weeks, seeds " +
                             std::to_string(first) + "-" + std::to_string(first + o.autoplay - 1) + ", " +
                             (o.english ? "English" : "Chinese") + (o.touch ? ", touch" : ", mouse"));
    for (const WeekRecord& w : weeks)
        if (!w.stall.empty()) std::cerr << "moodweek: seed " << w.seed << " stalled: " << w.stall << "\n";
    bool written = true;
    if (!o.report.empty() && !WriteReport(o.report, weeks)) {
        std::cerr << "moodweek: could not write " << o.report << "\n";
        written = false;
    }
    if (!o.chart.empty() && !DrawChart(o.chart, tally, BotName(o), o.english)) {
        std::cerr << "moodweek: could not write " << o.chart << "\n";
        written = false;
    }
    if (childFailed || static_cast<int>(weeks.size()) != o.autoplay)
        std::cerr << "moodweek: " << o.autoplay - static_cast<int>(weeks.size())
                  << " weeks were lost with their process\n";
    return tally.stalls == 0 && !childFailed && static_cast<int>(weeks.size()) == o.autoplay && written ? 0 : 1;
}
