// The scripted play of the window benchmark: blind clicks by time, in one cycle that is harmless
// in every phase it may land in and moves each phase on. A cycle answers a desk event, drags
// cards, ends the turn, presses the panel button (sleep, the night's end, off to school), and
// starts a new week from the menu, paging through the tutorial that every visit of the menu
// asks for; a day of cycles is followed by a night's composition and a morning. So the play
// goes on through deaths and weeks for as long as asked.
#pragma once
#include <string>

/// A script of about `seconds` of game time, with the header it is played with (seed, language,
/// the game scene first, the tutorial off for the first week only, as a returning player has it).
std::string MakePlayScript(double seconds);
