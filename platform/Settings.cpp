// Integer settings in a `key=value` text file. Saving writes a temporary file and renames it
// over the old one, so a crash mid-save never leaves a half-written file behind.
#include "platform/Settings.h"

#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Log.h"

namespace {
std::string g_path;
std::map<std::string, int> g_values;

std::optional<std::map<std::string, int>> Parse(std::ifstream& in) {
    std::map<std::string, int> values;
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        const auto eq = line.find('=');
        if (eq == std::string::npos || eq == 0) return std::nullopt;
        int value = 0;
        const char* begin = line.data() + eq + 1;
        const char* end = line.data() + line.size();
        auto [ptr, ec] = std::from_chars(begin, end, value);
        if (ec != std::errc{} || ptr != end || begin == end) return std::nullopt;
        values[line.substr(0, eq)] = value;
    }
    return values;
}

void Save() {
    if (g_path.empty()) return;
    std::error_code ec;
    const std::filesystem::path path(g_path);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    const std::string temp = g_path + ".tmp";
    {
        std::ofstream out(temp, std::ios::trunc);
        for (const auto& [key, value] : g_values) out << key << '=' << value << '\n';
        if (!out.flush()) {
            Log::Warning("settings: cannot write " + temp);
            return;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) Log::Warning("settings: cannot replace " + g_path + ": " + ec.message());
}
}  // namespace

void Settings::Open(const std::string& path) {
    g_path = path;
    g_values.clear();
    if (path.empty()) return;
    std::ifstream in(path);
    if (!in) return;  // no file yet: the defaults
    if (auto values = Parse(in)) {
        g_values = std::move(*values);
    } else {
        Log::Warning("settings: " + path + " is damaged; using the defaults");
    }
}

std::string Settings::DefaultPath() {
    std::string path;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
        path.append(xdg);
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        path.append(home).append("/.config");
    } else {
        path.append(".");
    }
    return path.append("/moodweek/settings.txt");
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
