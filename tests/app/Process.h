// Running the real binary from a test: arguments go straight to exec (no shell), stdout and
// stderr are captured through files, and the environment can be extended.
#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

struct ProcessResult {
    int exitCode = -1;  ///< -1 when the process did not exit normally
    std::string out, err;
};

/// A fresh empty folder for one test's files, removed with everything in it at the end.
struct TempDir {
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

class Child {
public:
    /// Starts `argv` with `env` ("NAME=value") added to this process's environment, in the
    /// folder `cwd` (empty: this process's).
    Child(const std::vector<std::string>& argv, const std::vector<std::string>& env = {}, const std::string& cwd = {});
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    pid_t pid() const { return m_pid; }
    /// What it has written to stdout so far.
    std::string OutputSoFar() const;
    /// Waits for the end; past `seconds` of real time the child is killed (exit code -1).
    ProcessResult Wait(double seconds = 120);

private:
    TempDir m_files;
    pid_t m_pid = -1;
};

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {},
                         const std::string& cwd = {});

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& text);
