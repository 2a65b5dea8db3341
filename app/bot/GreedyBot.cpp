// Plays every affordable card where it does the most at once, answers with the first open
// option, and picks, composes and swaps by the toss of a coin.
#include "app/bot/Bot.h"
#include "app/bot/Screen.h"
#include "platform/Entity.h"
#include "脚本/CardBase.h"
#include "脚本/Emotion.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"

namespace {
class GreedyBot : public Bot {
public:
    using Bot::Bot;
    int Answer(Entity&, const std::vector<int>& open) override { return open.front(); }
    Entity* PickCharacter(const std::vector<Entity*>& offer) override { return Any(offer); }
    Entity* Compose(const std::vector<Entity*>& offer) override { return Any(offer); }
    Entity* Swap(const std::vector<Entity*>& offer) override { return m_random() % 2 == 0 ? Any(offer) : nullptr; }

    std::optional<CardPlay> NextPlay(const std::vector<Ref<Entity>>& cards) override {
        for (const Ref<Entity>& card : cards) {
            const CardBase& base = *card->Get<CardBase>();
            if (!base.isArrow) {
                // Damage and locks of every negative emotion would go to waste on an empty field.
                if ((base.damage1 > 0 || base.debuff1 > 0) && !screen::AnyNegative()) continue;
                return CardPlay{card, kDropPoint};
            }
            if (Ground* tile = BestTile(base)) return CardPlay{card, tile->entity().position()};
        }
        return std::nullopt;
    }

private:
    Ground* BestTile(const CardBase& card) {
        const bool hurts = card.damage > 0 || card.debuff > 0;
        Ground* best = nullptr;
        float bestScore = 0;
        for (Ground* tile : screen::Targets(card)) {
            const Emotion* emotion = screen::Standing(*tile);
            float score = -1;
            if (!emotion) {
                // Next to the negative emotions, where bursts and swallows reach them.
                score = 0;
                for (const Ref<Entity>& other : GroundCtrl::Instance()->groundList)
                    if (const Emotion* near = screen::Standing(*other->Get<Ground>());
                        near && near->isNagtive && tile->IsNeighbour(*other->Get<Ground>()))
                        score += 1;
            } else if (card.arrowType == ArrowType::singlePos || emotion->isNagtive == hurts) {
                if (!hurts)
                    score = static_cast<float>(emotion->health);
                else if (card.debuff > 0 && card.damage == 0)
                    score = emotion->lockTime > 0 ? -1 : emotion->health;
                else if (emotion->health <= card.damage)
                    score = 100.f + emotion->health;  // a kill, the bigger the better
                else
                    score = emotion->emoType == emotionType::anxious ? 50.f : emotion->health;
            }
            if (score < 0) continue;
            score += std::uniform_real_distribution<float>(0, 0.5f)(m_random);
            if (!best || score > bestScore) {
                best = tile;
                bestScore = score;
            }
        }
        return best;
    }
};
}  // namespace

std::unique_ptr<Bot> MakeGreedyBot(std::uint64_t seed) { return std::make_unique<GreedyBot>(seed); }
