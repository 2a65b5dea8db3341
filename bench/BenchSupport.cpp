/*
 * Gives the benchmarks their shared groundwork: a headless engine, a picture to draw, a scratch
 * folder and a way to run a program. The picture and the folder are made on first use and kept for
 * the process, and the engine opens its settings inside that folder.
 */
#include "BenchSupport.h"

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/Settings.h"
#include "platform/draw/Pictures.h"
#include "platform/headless/HeadlessBackend.h"

extern char** environ;

HeadlessEngine::HeadlessEngine() {
    Settings::Open(BenchTempDir() + "/settings");
    m_engine = std::make_unique<Engine>(std::make_unique<HeadlessBackend>(Vec2{1280, 720}), 1);
}

Sprite BenchPicture() {
    static Sprite sprite = Pictures::Register("bench-dot", 32, 32, {0.6f, 0.6f}, [](cairo_t* cr, int w, int h) {
        cairo_set_source_rgb(cr, 0.9, 0.5, 0.2);
        cairo_arc(cr, w / 2.0, h / 2.0, w / 2.0 - 1, 0, 6.2832);
        cairo_fill(cr);
    });
    return sprite;
}

std::string BenchTempDir() {
    static std::string dir = [] {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/moodweek-bench-XXXXXX";
        // mkdtemp writes the real name over the X's in place, so pattern then holds the folder's
        // path.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder");
        return pattern;
    }();
    return dir;
}

int RunBinary(const std::vector<std::string>& argv) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd : {1, 2}) posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0);
    // The spawn call wants writable strings, hence the copy; pointers refer into args, which must
    // stay unchanged until the spawn.
    std::vector<std::string> args = argv;
    std::vector<char*> pointers;
    for (auto& a : args) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // A failed start or a child ended by a signal gives -1, which no exit code (0 to 255) can
    // equal.
    if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}
