// Info and warning lines: printed to stderr by the app, captured for tests and the dump.
#pragma once
#include <string>
#include <vector>

enum class LogLevel { Info, Warning };
struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string text);
    static void Warning(std::string text);
    /// The lines so far: a copy, since a line may come from another thread meanwhile.
    static std::vector<LogEntry> entries();
    static void Clear();
    /// Echo new lines to stderr (the app turns it on; tests leave it off).
    static void SetEcho(bool echo);
    /// Told of every new line as it is written (the crash report keeps the last few).
    static void SetListener(void (*listener)(LogLevel level, const std::string& text));
    /// True when a line with exactly this text was written.
    static bool Contains(const std::string& text);
};
