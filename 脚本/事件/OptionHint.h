// What a desk event's option will do, and what keeps a locked one shut, composed in the run's
// language from the option's own rewards: one line per reward, never typed per event. The
// emotions are named by their information cards. Relies on LanguageCtrl and PlayerCtrl.
#pragma once
#include <string>
#include <vector>

class EventButton;

/// A line per reward: emotions placed, damage to every emotion, health, determination, a companion.
std::vector<std::string> RewardLines(const EventButton& option);
/// "Needs a Brave on the grid"; empty for an open option.
std::string LockHint(const EventButton& option);
/// The lines joined one under another.
std::string JoinLines(const std::vector<std::string>& lines);
