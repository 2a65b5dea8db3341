// Persistent integer settings by key: a text file of `key=value` lines, saved atomically
// (temporary file, then rename). A damaged file gives one warning and the defaults.
#pragma once
#include <map>
#include <string>

class Settings {
public:
    /// Where the file lives: `--settings FILE`, else the user's config folder. Reads it now;
    /// an empty path keeps the settings in memory only (tests).
    static void Open(const std::string& path);
    static std::string DefaultPath();
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);  ///< saves at once
    static const std::map<std::string, int>& values();
};
