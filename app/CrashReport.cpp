// The report is written from a signal handler, so everything it says is made ready beforehand
// in fixed buffers, and the writing uses only write(2) and backtrace_symbols_fd.
#include "app/CrashReport.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cassert>
#include <csignal>
#include <cstring>
#include <exception>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/Time.h"

namespace {
constexpr int lineCount = 12, lineLength = 240;

// Filled ahead of time by Install and KeepLine, so that the report needs no allocation for its
// texts. An empty `report` or `recording` means there is no such file.
struct State {
    char report[4096] = {}, recording[4096] = {}, seed[32] = {};
    char lines[lineCount][lineLength] = {};
    int nextLine = 0;  // the ring's oldest line
    volatile std::sig_atomic_t reporting = 0;
};
State g_state;
alignas(16) char g_altStack[64 * 1024];  // a stack overflow leaves no stack for the handler

// Cuts the text to size - 1 bytes and ends it with a zero, so `size` must be at least 1.
void Copy(char* to, std::size_t size, std::string_view text) {
    std::size_t n = std::min(size - 1, text.size());
    std::memcpy(to, text.data(), n);
    to[n] = '\0';
}

// Overwrites the oldest line and moves on, so after slot 11 comes slot 0. Install also registers
// this as the log's listener.
void KeepLine(LogLevel level, const std::string& text) {
    char* line = g_state.lines[g_state.nextLine];
    Copy(line, lineLength, (level == LogLevel::Warning ? "warning: " : "") + text);
    g_state.nextLine = (g_state.nextLine + 1) % lineCount;
}

// write may take just a part of the text, so this goes on with the rest. An error drops what is
// left.
void Put(int fd, const char* text) {
    for (std::size_t left = std::strlen(text); left > 0;) {
        ssize_t n = write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// A whole number as text, without the allocator.
const char* Digits(unsigned long long value, char (&buffer)[24]) {
    // Digits are laid down from the back: 407 puts 7, then 0, then 4, and returns a pointer to the
    // 4 inside `buffer`. The do loop gives 0 one digit. The largest 64-bit value has 20 digits,
    // which fits.
    char* at = buffer + sizeof buffer - 1;
    *at = '\0';
    do *--at = static_cast<char>('0' + value % 10);
    while ((value /= 10) != 0);
    return at;
}

// Rounds to milliseconds and prints them with three digits: 2.0456 becomes 2046, so "2" and "046".
// Zero, negative values and NaN print as 0.000.
void PutSeconds(int fd, double seconds) {
    char buffer[24];
    auto ms = static_cast<unsigned long long>(seconds > 0 ? seconds * 1000 + 0.5 : 0);
    Put(fd, Digits(ms / 1000, buffer));
    Put(fd, ".");
    char part[4] = {static_cast<char>('0' + ms / 100 % 10), static_cast<char>('0' + ms / 10 % 10),
                    static_cast<char>('0' + ms % 10), '\0'};
    Put(fd, part);
}

void WriteReport(const char* cause) {
    int fd = g_state.report[0] ? open(g_state.report, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644) : -1;
    // With no report path, or one that cannot be opened, the report goes to standard error, and
    // the closing line says "above" instead of a file name.
    int out = fd >= 0 ? fd : STDERR_FILENO;
    char buffer[24];
    Put(out, "moodweek " MOODWEEK_VERSION " crashed: ");
    Put(out, cause);
    Put(out, "\nseed ");
    Put(out, g_state.seed);
    Put(out, "\ngame time ");
    PutSeconds(out, Time::time());
    Put(out, " s in this scene, frame ");
    Put(out, Digits(static_cast<unsigned long long>(Time::frameCount()), buffer));
    Put(out, ", ");
    PutSeconds(out, Time::realtime());
    Put(out, " s since the start\nrecording ");
    if (g_state.recording[0]) {
        Put(out, g_state.recording);
        Put(out, " (replay it with: moodweek --headless --script ");
        Put(out, g_state.recording);
        Put(out, ")");
    } else {
        Put(out, "(none)");
    }
    Put(out, "\n\nlast log lines:\n");
    // Starts at the oldest line, so the log reads in order; slots not yet filled are empty and
    // skipped.
    for (int i = 0; i < lineCount; ++i) {
        const char* line = g_state.lines[(g_state.nextLine + i) % lineCount];
        if (!*line) continue;
        Put(out, "  ");
        Put(out, line);
        Put(out, "\n");
    }
    Put(out, "\nbacktrace (addr2line -f -C -e PROGRAM OFFSET names a +OFFSET):\n");
    void* frames[64];
    backtrace_symbols_fd(frames, backtrace(frames, 64), out);
    if (fd >= 0) close(fd);
    Put(STDERR_FILENO, "moodweek: the game crashed (");
    Put(STDERR_FILENO, cause);
    Put(STDERR_FILENO, "); report: ");
    Put(STDERR_FILENO, fd >= 0 ? g_state.report : "above");
    Put(STDERR_FILENO, "; recording: ");
    Put(STDERR_FILENO, g_state.recording[0] ? g_state.recording : "none");
    Put(STDERR_FILENO, "\n");
}

const char* Cause(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV, a bad memory access";
        case SIGBUS: return "SIGBUS, a bad memory access";
        case SIGFPE: return "SIGFPE, an arithmetic fault";
        case SIGILL: return "SIGILL, an illegal instruction";
        case SIGABRT: return "SIGABRT, a failed check or an abort";
        default: return "a fatal signal";
    }
}

constexpr int fatal[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void OnSignal(int signal) {
    // A different fatal signal can arrive while the report is being written, as sa_mask is empty.
    // The flag then skips a second report and goes straight to the default action.
    if (!g_state.reporting) {
        g_state.reporting = 1;
        WriteReport(Cause(signal));
    }
    // Ends the process as the signal would have, exit status and core dump alike.
    std::signal(signal, SIG_DFL);
    // The signal is blocked while its own handler runs, so this takes effect when OnSignal
    // returns, with the default action already in place.
    std::raise(signal);
}

void OnTerminate() {
    std::string cause = "an uncaught exception";
    // Rethrowing gives access to the exception's what(); one not derived from std::exception keeps
    // the general text.
    try {
        if (auto current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::exception& e) {
        cause.append(": ").append(e.what());
    } catch (...) {}
    if (!g_state.reporting) {
        g_state.reporting = 1;
        WriteReport(cause.c_str());
    }
    // Without this, abort would go through OnSignal first.
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}
}  // namespace

void CrashReport::Install(const std::string& report, const std::string& recording, std::uint64_t seed) {
    Copy(g_state.report, sizeof g_state.report, report);
    Copy(g_state.recording, sizeof g_state.recording, recording);
    char buffer[24];
    Copy(g_state.seed, sizeof g_state.seed, Digits(seed, buffer));
    const std::vector<LogEntry> earlier = Log::entries();
    // Keeps the newest 12 entries: with 30 in the log, i starts at 18.
    for (std::size_t i = earlier.size() > lineCount ? earlier.size() - lineCount : 0; i < earlier.size(); ++i)
        KeepLine(earlier[i].level, earlier[i].text);
    Log::SetListener(KeepLine);
    // The first backtrace loads what it needs; in a handler that could not be done safely.
    void* frame[1];
    backtrace(frame, 1);
    stack_t alt{};
    alt.ss_sp = g_altStack;
    alt.ss_size = sizeof g_altStack;
    sigaltstack(&alt, nullptr);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    // SA_ONSTACK is what puts the handler on g_altStack. sigaltstack covers just the calling
    // thread.
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : fatal) sigaction(signal, &action, nullptr);
    std::set_terminate(OnTerminate);
}

// The exception leaves this function and reaches OnTerminate only if no caller catches it.
bool CrashReport::Force(const std::string& how) {
    if (how == "signal")
        std::raise(SIGSEGV);
    else if (how == "exception")
        throw std::runtime_error("a crash asked for by a script");
    else if (how == "check")
        assert(!"a crash asked for by a script");
    else
        return false;
    return true;
}
