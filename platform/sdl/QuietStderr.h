// Silences the process's stderr for a scope: the libraries behind SDL (alsa-lib, libwayland)
// print lines of their own when there is no device, where our one message says it all.
#pragma once
#include <fcntl.h>
#include <unistd.h>

class QuietStderr {
public:
    QuietStderr() : m_saved(dup(STDERR_FILENO)) {
        int null = open("/dev/null", O_WRONLY);
        if (null >= 0) dup2(null, STDERR_FILENO), close(null);
    }
    ~QuietStderr() {
        if (m_saved >= 0) dup2(m_saved, STDERR_FILENO), close(m_saved);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int m_saved;
};
