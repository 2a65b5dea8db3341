#include "app/StopSignal.h"

#include <atomic>
#include <csignal>

namespace {
// Any thread may take the signal; a lock-free atomic may be set in a handler.
std::atomic<bool> g_caught = false;
static_assert(std::atomic<bool>::is_always_lock_free);

void OnStop(int) { g_caught = true; }
}  // namespace

void StopSignal::Catch() {
    struct sigaction action {};
    action.sa_handler = OnStop;
    action.sa_flags = SA_RESETHAND;  // the second one takes the default: the end
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

bool StopSignal::Caught() { return g_caught; }
