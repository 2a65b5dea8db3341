// Persistent integer settings by key: a text file of `key=value` lines (spaces around either
// and a byte order mark are allowed, `#` lines are comments and are kept), saved atomically
// (a temporary file of its own, then rename). A damaged file gives one warning and the
// defaults. A file that is no regular file, too large or unreadable gives one warning, the
// defaults and no saving, so it is never replaced.
#pragma once
#include <map>
#include <string>

class Settings {
public:
    /// Where the file lives: `--settings FILE`, else the user's config folder. Reads it now;
    /// an empty path keeps the settings in memory only (tests).
    static void Open(const std::string& path);
    /// Empty, with a warning, when there is no usable config folder.
    static std::string DefaultPath();
    static int GetInt(const std::string& key, int fallback = 0);
    static void SetInt(const std::string& key, int value);  ///< saves at once
    static const std::map<std::string, int>& values();
};
