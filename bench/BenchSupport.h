// What the benchmarks share: an engine on the headless back end, a picture to draw, a
// scratch folder, and running the real binary.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Sprite.h"

/// An engine on the headless back end (1280x720), with settings kept in a scratch folder.
class HeadlessEngine {
public:
    HeadlessEngine();
    Engine* operator->() { return m_engine.get(); }

private:
    std::unique_ptr<Engine> m_engine;
};

/// A small round picture, registered once.
Sprite BenchPicture();
/// A scratch folder for this process (left in the temporary folder's care).
std::string BenchTempDir();
/// Runs `argv` (no shell) with stdout and stderr discarded; its exit code, or -1.
int RunBinary(const std::vector<std::string>& argv);
