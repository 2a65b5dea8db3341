/*
 * Hands text from the caller's thread to a writer thread through one string guarded by a mutex.
 * Append adds to it and wakes Run, which takes all of it and writes unlocked; the destructor
 * raises a flag, joins the thread and then closes the file.
 */
#include "app/BackgroundFile.h"

#include <cerrno>
#include <cstring>
#include <utility>

std::unique_ptr<BackgroundFile> BackgroundFile::Create(const std::string& path, std::string& error) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = "cannot write '" + path + "': " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<BackgroundFile>(new BackgroundFile(path, file));
}

BackgroundFile::BackgroundFile(std::string path, std::FILE* file)
    : m_path(std::move(path)), m_file(file), m_thread([this] { Run(); }) {}

BackgroundFile::~BackgroundFile() {
    {
        std::lock_guard lock(m_mutex);
        m_closing = true;
    }
    m_wake.notify_one();
    m_thread.join();
    std::fclose(m_file);
}

void BackgroundFile::Append(std::string text) {
    if (text.empty()) return;
    {
        std::lock_guard lock(m_mutex);
        m_pending += text;
    }
    m_wake.notify_one();
}

void BackgroundFile::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_closing || !m_pending.empty(); });
        std::string text = std::exchange(m_pending, {});
        bool closing = m_closing;
        lock.unlock();
        std::fwrite(text.data(), 1, text.size(), m_file);
        std::fflush(m_file);
        lock.lock();
        // `closing` was read together with the text, so a close that arrives during the write is
        // seen on the next pass.
        if (closing && m_pending.empty()) return;
    }
}
