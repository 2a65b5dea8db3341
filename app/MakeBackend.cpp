#include "app/MakeBackend.h"

#include <stdexcept>

#include "platform/headless/HeadlessBackend.h"
#include "platform/sdl/SdlBackend.h"

std::unique_ptr<Backend> MakeBackend(const Options& options, std::string& error) {
    Vec2 size{static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)};
    if (options.headless) return std::make_unique<HeadlessBackend>(size);
    try {
        return MakeSdlBackend(SdlOptions{options.fullscreen, options.windowWidth, options.windowHeight});
    } catch (const std::runtime_error& e) {
        error = e.what();
        return nullptr;
    }
}
