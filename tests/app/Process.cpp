/*
 * Starts a program with posix_spawn, sends its stdout and stderr to files in a temporary folder,
 * and gathers them with the exit code. A Child starts in its constructor, can be read while it
 * runs, and is collected either by Wait or, if nobody waited, by the destructor, which kills it.
 * m_pid carries that state: above zero means there is still a process to collect. RunProcess is
 * the whole sequence in one call.
 */
#include "tests/app/Process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {
// The result points into `strings`, which must stay alive and unchanged while it is used. The null
// at the end is how exec finds the end of the list.
std::vector<char*> Pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (auto& s : strings) out.push_back(s.data());
    out.push_back(nullptr);
    return out;
}
}  // namespace

Child::Child(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& cwd) {
    std::string outPath = m_files / "stdout", errPath = m_files / "stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = argv, vars;
    for (char** e = environ; *e; ++e) vars.emplace_back(*e);
    vars.insert(vars.end(), env.begin(), env.end());
    auto argp = Pointers(args), envp = Pointers(vars);
    // No PATH search is made, so args[0] must be a path to the program. An error comes back as the
    // return value, not through errno.
    int failed = posix_spawn(&m_pid, args[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) throw std::runtime_error("cannot start " + args[0]);
}

Child::~Child() {
    // After Wait m_pid is -1, and kill with -1 would signal every process this user may signal, so
    // the check is essential.
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
}

std::string Child::OutputSoFar() const { return ReadFile(m_files / "stdout"); }

ProcessResult Child::Wait(double seconds) {
    ProcessResult result;
    int status = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // With WNOHANG, 0 means the child is still running, so this polls every 10 ms until it ends or
    // the deadline passes.
    while (waitpid(m_pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The child has been collected and the system may give its number to another process, so the
    // destructor must not use it.
    m_pid = -1;
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = ReadFile(m_files / "stdout");
    result.err = ReadFile(m_files / "stderr");
    return result;
}

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env,
                         const std::string& cwd) {
    return Child(argv, env, cwd).Wait();
}

TempDir::TempDir() {
    const char* base = std::getenv("TMPDIR");
    // mkdtemp replaces the six X's in place, so `path` then holds the real name. An empty TMPDIR
    // counts as unset.
    path = std::string(base && *base ? base : "/tmp") + "/moodweek-test-XXXXXX";
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::string ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    // A file that cannot be opened gives an empty string, so callers may poll for one that does
    // not exist yet.
    text << file.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
