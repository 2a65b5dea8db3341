/*
 * Locks one shared mutex, made on first use, and hands the caller the lock that frees it.
 */
#include "platform/draw/PaintTurn.h"

namespace {
std::mutex& Turn() {
    static std::mutex turn;
    return turn;
}
}  // namespace

std::unique_lock<std::mutex> PaintTurn::Wait() { return std::unique_lock(Turn()); }
std::unique_lock<std::mutex> PaintTurn::Try() { return std::unique_lock(Turn(), std::try_to_lock); }
