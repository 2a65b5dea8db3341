// Reading a small text file the user named: only a regular file (through symbolic links) is
// opened, so a device or a pipe never blocks or streams without end, and no more than a
// bound is read.
#pragma once
#include <cstddef>
#include <string>

struct FileText {
    enum class Status { ok, missing, notRegular, tooLarge, unreadable };
    Status status = Status::missing;
    std::string text;  ///< the whole file when ok
};

/// The file at `path` when it is a regular file of at most `maxBytes` bytes.
FileText ReadRegularFile(const std::string& path, std::size_t maxBytes);
