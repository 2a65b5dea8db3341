// Records a run as a script: a header that names what the run started from, then every
// frame's input, handed to a background file often enough that a crash loses under a second.
// A recording that ends in `quit` belongs to a run that ended as it should.
#pragma once
#include <memory>
#include <string>

#include "app/BackgroundFile.h"
#include "app/RecordingEncoder.h"
#include "app/ScriptHeader.h"

class Recorder {
public:
    /// Creates `path` and writes the header; nullptr with `error` set when it cannot.
    static std::unique_ptr<Recorder> Start(const std::string& path, const ScriptHeader& header, std::string& error);
    void Observe(const FrameInput& frame);
    /// Writes the last frames and `quit`: the run ended as it should.
    void Finish();
    const std::string& path() const { return m_file->path(); }

private:
    Recorder(std::unique_ptr<BackgroundFile> file, Vec2 screen) : m_file(std::move(file)), m_encoder(screen) {}

    std::unique_ptr<BackgroundFile> m_file;
    RecordingEncoder m_encoder;
};
