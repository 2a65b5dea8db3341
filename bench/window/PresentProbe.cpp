// Preloaded into a window program (the game or the bare window), it notes when each frame is
// presented and whether the program slept waiting for events since the last one, without the
// program knowing: both are measured the same way. MOODWEEK_PROBE names the file it writes,
// one line a present: "<monotonic ns> <1 if it slept first, else 0>".
#include <SDL.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
std::FILE* Out() {
    static std::FILE* out = [] {
        const char* path = std::getenv("MOODWEEK_PROBE");
        return path ? std::fopen(path, "w") : nullptr;
    }();
    return out;
}

long long Now() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

bool g_slept = false, g_first = true;

template <class Fn>
Fn Next(const char* name) {
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}
}  // namespace

extern "C" {
void SDL_RenderPresent(SDL_Renderer* renderer) {
    static auto next = Next<void (*)(SDL_Renderer*)>("SDL_RenderPresent");
    next(renderer);
    if (std::FILE* out = Out()) {
        std::fprintf(out, "%lld %d\n", Now(), g_slept ? 1 : 0);
        // The first present is the start-up figure: it must reach the file even if the run is cut.
        if (g_first) std::fflush(out);
        g_first = g_slept = false;
    }
}

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
    static auto next = Next<int (*)(SDL_Event*, int)>("SDL_WaitEventTimeout");
    g_slept = true;
    return next(event, timeout);
}
}
