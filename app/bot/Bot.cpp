/*
 * Finds a bot's maker by its name's place in kBotNames.
 */
#include "app/bot/Bot.h"

std::unique_ptr<Bot> MakeBot(std::string_view name, std::uint64_t seed) {
    using Maker = std::unique_ptr<Bot> (*)(std::uint64_t);
    // Must keep the order of kBotNames, since the index is shared.
    constexpr Maker makers[] = {MakeRandomBot, MakeGreedyBot, MakePlannerBot};
    for (std::size_t i = 0; i < std::size(kBotNames); ++i)
        if (kBotNames[i] == name) return makers[i](seed);
    return nullptr;
}
