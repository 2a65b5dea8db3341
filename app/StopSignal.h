// SIGTERM and SIGINT end a run as closing its window does: the frame loop stops at the end of
// its frame, the recording ends in quit, what was asked for at exit is written and every thread
// is joined. A second one ends the process at once, should a frame never end.
#pragma once

namespace StopSignal {
/// From now on the two signals are caught (before the window opens: SDL keeps a handler set).
void Catch();
/// Whether one has come.
bool Caught();
}  // namespace StopSignal
