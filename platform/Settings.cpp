// Integer settings in a `key=value` text file. Saving writes a temporary file of its own
// name beside the target, syncs it and renames it over the old one, so a crash or a second
// instance saving at the same moment never leaves a half-written or empty file behind. The
// file's comments and other lines are written back as they were read.
#include "platform/Settings.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <vector>

#include "platform/FileRead.h"
#include "platform/Log.h"

namespace {
namespace fs = std::filesystem;

constexpr std::size_t kMaxBytes = 64 * 1024;

std::string g_path;      // the file written: a symbolic link's target
bool g_canSave = false;  // false: the settings live in memory only
std::map<std::string, int> g_values;
std::vector<std::string> g_lines;  // as read: comments and blanks come back unchanged

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

/// The key and value of a `key=value` line, spaces around either trimmed.
std::optional<std::pair<std::string, int>> Entry(std::string_view line) {
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view key = Trim(line.substr(0, eq)), number = Trim(line.substr(eq + 1));
    int value = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (key.empty() || number.empty() || ec != std::errc{} || end != number.data() + number.size()) return std::nullopt;
    return std::pair{std::string(key), value};
}

bool IsKept(std::string_view line) {
    line = Trim(line);
    return line.empty() || line.front() == '#';
}

bool Parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (auto entry = Entry(line)) {
            g_values[entry->first] = entry->second;
        } else if (!IsKept(line)) {
            g_values.clear();
            g_lines.clear();
            return false;
        }
        g_lines.emplace_back(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line);
    }
    return true;
}

std::string Text() {
    std::string out;
    std::map<std::string, int> left = g_values;
    for (const std::string& line : g_lines) {
        auto entry = Entry(line);
        if (!entry) {
            out.append(line).append("\n");
        } else if (auto it = left.find(entry->first); it != left.end()) {
            out.append(it->first).append("=").append(std::to_string(it->second)).append("\n");
            left.erase(it);
        }
    }
    for (const auto& [key, value] : left) out.append(key).append("=").append(std::to_string(value)).append("\n");
    return out;
}

bool WriteAll(int fd, const std::string& text) {
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

void Save() {
    if (!g_canSave) return;
    const fs::path path(g_path), folder = path.parent_path();
    std::error_code ec;
    if (!folder.empty()) fs::create_directories(folder, ec);
    std::string temp = g_path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        Log::Warning("settings: cannot write beside " + g_path);
        return;
    }
    const bool written = WriteAll(fd, Text());
    ::close(fd);
    if (written) {
        SyncFolder(folder);
        fs::rename(temp, path, ec);
    }
    if (!written || ec) {
        Log::Warning("settings: cannot replace " + g_path + (ec ? ": " + ec.message() : ""));
        fs::remove(temp, ec);
        return;
    }
    SyncFolder(folder);
}

/// The file a save replaces: the target of a symbolic link, which stays a link.
std::string Target(const std::string& path) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(path, ec))) return path;
    const fs::path canonical = fs::weakly_canonical(path, ec);
    return ec ? path : canonical.string();
}
}  // namespace

void Settings::Open(const std::string& path) {
    g_path = Target(path);
    g_values.clear();
    g_lines.clear();
    g_canSave = false;
    if (path.empty()) return;
    const FileText file = ReadRegularFile(g_path, kMaxBytes);
    using Status = FileText::Status;
    switch (file.status) {
        case Status::missing: g_canSave = true; return;  // no file yet: the defaults
        case Status::ok:
            g_canSave = true;
            if (!Parse(file.text)) Log::Warning("settings: " + path + " is damaged; using the defaults");
            return;
        case Status::notRegular:
            Log::Warning("settings: " + path + " is not a regular file; the settings are not saved");
            return;
        case Status::tooLarge:
            Log::Warning("settings: " + path + " is larger than 64 KB; using the defaults, not saved");
            return;
        case Status::unreadable:
            Log::Warning("settings: cannot read " + path + "; using the defaults, not saved");
            return;
    }
}

std::string Settings::DefaultPath() {
    std::error_code ec;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg == '/')
        return std::string(xdg) + "/moodweek/settings.txt";
    if (const char* home = std::getenv("HOME"); home && *home == '/' && fs::is_directory(home, ec))
        return std::string(home) + "/.config/moodweek/settings.txt";
    Log::Warning("settings: no config folder (HOME is not set or is no folder); the settings are kept in memory");
    return {};
}

int Settings::GetInt(const std::string& key, int fallback) {
    auto it = g_values.find(key);
    return it == g_values.end() ? fallback : it->second;
}

void Settings::SetInt(const std::string& key, int value) {
    g_values[key] = value;
    Save();
}

const std::map<std::string, int>& Settings::values() { return g_values; }
