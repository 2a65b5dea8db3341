// A file written by a thread of its own: Append only hands text over, so the frame that
// appends never waits for the disk. Each hand-over is written and flushed at once.
#pragma once
#include <condition_variable>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class BackgroundFile {
public:
    /// The file, created (or emptied), or nullptr with `error` set.
    static std::unique_ptr<BackgroundFile> Create(const std::string& path, std::string& error);
    /// Writes what is left and closes the file.
    ~BackgroundFile();
    BackgroundFile(const BackgroundFile&) = delete;
    BackgroundFile& operator=(const BackgroundFile&) = delete;

    void Append(std::string text);
    const std::string& path() const { return m_path; }

private:
    BackgroundFile(std::string path, std::FILE* file);
    void Run();

    std::string m_path;
    std::FILE* m_file;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::string m_pending;
    bool m_closing = false;
    std::thread m_thread;  // last: it starts once the members above exist
};
