/*
 * Passes each frame to the encoder and moves the finished text to the background file in batches.
 * Start must succeed first, and Finish comes after the last Observe, since its quit closes the
 * script.
 */
#include "app/Recorder.h"

#include <ctime>

namespace {
// Frame time between hand-overs: under a second, so that a crash loses less than that.
constexpr double handOver = 0.75;

std::string Now() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}
}  // namespace

std::unique_ptr<Recorder> Recorder::Start(const std::string& path, const ScriptHeader& header, std::string& error) {
    auto file = BackgroundFile::Create(path, error);
    if (!file) return nullptr;
    file->Append("# moodweek " MOODWEEK_VERSION ", a run recorded " + Now() +
                 "\n# Replay it with: moodweek --headless --script FILE\n" + header.Text());
    Vec2 screen{static_cast<float>(header.width.value_or(0)), static_cast<float>(header.height.value_or(0))};
    return std::unique_ptr<Recorder>(new Recorder(std::move(file), screen));
}

void Recorder::Observe(const FrameInput& frame) {
    m_encoder.Add(frame);
    // At 60 frames a second this appends about every 45 frames.
    if (m_encoder.secondsSinceTake() >= handOver) m_file->Append(m_encoder.Take());
}

// Take closes any open run or trail, so quit follows the last frame.
void Recorder::Finish() { m_file->Append(m_encoder.Take() + "quit\n"); }
