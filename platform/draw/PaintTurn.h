// Pictures and texts are painted by one thread at a time. Cairo (1.16) is not safe for two
// threads drawing text at once: a scaled font's lock and the glyph cache's are taken in both
// orders, and two threads meeting there lock up for good (seen in the window: the drawing thread
// and the painting thread each waiting for the other's lock). The painting thread waits for its
// turn; the drawing thread, whose frames must not wait, paints only when the turn is free and
// otherwise leaves the painting to the painting thread.
#pragma once
#include <mutex>

namespace PaintTurn {
/// The turn, once it is free.
std::unique_lock<std::mutex> Wait();
/// The turn if it is free now; else a lock that owns nothing.
std::unique_lock<std::mutex> Try();
}  // namespace PaintTurn
