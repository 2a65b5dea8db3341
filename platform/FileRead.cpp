/*
 * Checks what a path names before opening it, then reads at most one byte past the bound.
 */
#include "platform/FileRead.h"

#include <filesystem>
#include <fstream>

FileText ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    using Status = FileText::Status;
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status))
        return {ec && ec != std::errc::no_such_file_or_directory ? Status::unreadable : Status::missing, {}};
    if (!std::filesystem::is_regular_file(status)) return {Status::notRegular, {}};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {Status::unreadable, {}};
    // The extra byte tells a full file from a longer one: with maxBytes 4, five bytes read means
    // tooLarge.
    FileText file{Status::ok, std::string(maxBytes + 1, '\0')};
    in.read(file.text.data(), static_cast<std::streamsize>(file.text.size()));
    // A short file sets only eof and fail, so bad() singles out real read errors.
    if (in.bad()) return {Status::unreadable, {}};
    file.text.resize(static_cast<std::size_t>(in.gcount()));
    if (file.text.size() > maxBytes) return {Status::tooLarge, {}};
    return file;
}
