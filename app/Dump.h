// The state dump: the scene's index, clock and log, and every entity of its tree in tree order
// with its transform, what it shows and its behaviours' fields. Same seed and same input give
// the same bytes.
#pragma once
#include <string>

class Scene;

/// The dump as JSON text, ending with a newline.
std::string DumpState(const Scene& scene);
/// False, with a warning in the log, when the file cannot be written.
bool WriteDump(const Scene& scene, const std::string& path);
