// Captured log lines, optionally echoed to stderr.
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {
std::vector<LogEntry> g_entries;
bool g_echo = false;
void (*g_listener)(LogLevel, const std::string&) = nullptr;

// Pictures and texts painted aside, on another thread, may warn too.
std::mutex g_mutex;

// The lock is held through the echo, the listener and the append, so lines from several threads
// keep one order in all three. The listener must not call back into Log: the mutex is not
// recursive.
void Write(LogLevel level, std::string text) {
    std::lock_guard lock(g_mutex);
    if (g_echo) std::fprintf(stderr, "%s%s\n", level == LogLevel::Warning ? "warning: " : "", text.c_str());
    if (g_listener) g_listener(level, text);
    // The move comes last because the echo and the listener still read the text.
    g_entries.push_back({level, std::move(text)});
}
}  // namespace

void Log::Info(std::string text) { Write(LogLevel::Info, std::move(text)); }
void Log::Warning(std::string text) { Write(LogLevel::Warning, std::move(text)); }
std::vector<LogEntry> Log::entries() {
    std::lock_guard lock(g_mutex);
    return g_entries;
}
void Log::Clear() {
    std::lock_guard lock(g_mutex);
    g_entries.clear();
}
void Log::SetEcho(bool echo) {
    std::lock_guard lock(g_mutex);
    g_echo = echo;
}
// Null turns listening off. Once this returns, no call to the previous listener is still running,
// since Write calls it under the same lock.
void Log::SetListener(void (*listener)(LogLevel, const std::string&)) {
    std::lock_guard lock(g_mutex);
    g_listener = listener;
}

bool Log::Contains(const std::string& text) {
    std::lock_guard lock(g_mutex);
    return std::any_of(g_entries.begin(), g_entries.end(), [&](const LogEntry& e) { return e.text == text; });
}
