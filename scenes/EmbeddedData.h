// The content files, compiled into the binary from data/*.json.
#pragma once
#include <cstddef>
#include <string_view>
#include <vector>

struct EmbeddedFile {
    std::string_view name;  ///< path below data/, e.g. "cards.json"
    const char* bytes;
    std::size_t size;
};
const std::vector<EmbeddedFile>& EmbeddedFiles();
