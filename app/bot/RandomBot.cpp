// A random legal act each time: a random affordable card on a random valid target, or the end
// of the turn; a random open option, a random pick, a coin for each swap.
#include "app/bot/Bot.h"
#include "app/bot/Screen.h"
#include "platform/Entity.h"
#include "脚本/CardBase.h"
#include "脚本/Ground.h"

namespace {
class RandomBot : public Bot {
public:
    using Bot::Bot;
    int Answer(Entity&, const std::vector<int>& open) override { return Any(open); }
    Entity* PickCharacter(const std::vector<Entity*>& offer) override { return Any(offer); }
    Entity* Compose(const std::vector<Entity*>& offer) override { return Any(offer); }
    Entity* Swap(const std::vector<Entity*>& offer) override { return m_random() % 2 == 0 ? Any(offer) : nullptr; }

    std::optional<CardPlay> NextPlay(const std::vector<Ref<Entity>>& cards) override {
        // Ending the turn is one more of the acts open.
        const std::size_t act = std::uniform_int_distribution<std::size_t>(0, cards.size())(m_random);
        if (act == cards.size()) return std::nullopt;
        const Ref<Entity>& card = cards[act];
        const CardBase& base = *card->Get<CardBase>();
        if (!base.isArrow) return CardPlay{card, kDropPoint};
        const std::vector<Ground*> targets = screen::Targets(base);
        if (targets.empty()) return std::nullopt;
        return CardPlay{card, Any(targets)->entity().position()};
    }
};
}  // namespace

std::unique_ptr<Bot> MakeRandomBot(std::uint64_t seed) { return std::make_unique<RandomBot>(seed); }
