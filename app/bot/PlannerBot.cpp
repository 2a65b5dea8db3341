// Plays to win: each card goes where it is worth most, weighing a negative emotion by what it
// will cost at sleep time and how it grows, and the card ends the turn when nothing is worth
// playing; events are answered by their rewards against the emotions they bring; companions,
// composed cards and swaps are chosen by value; on Friday every hit goes to the anxious emotion.
#include <algorithm>

#include "app/bot/Bot.h"
#include "app/bot/Screen.h"
#include "platform/Entity.h"
#include "脚本/CardBase.h"
#include "脚本/Character.h"
#include "脚本/CharacterShow.h"
#include "脚本/Emotion.h"
#include "脚本/EmotionCtrl.h"
#include "脚本/Ground.h"
#include "脚本/GroundCtrl.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/RoundCtrl.h"
#include "脚本/事件/EventButton.h"

namespace {
constexpr int kFriday = 5;

/// What a negative emotion will cost: its hit at sleep time, more for those that grow or act.
float Threat(const Emotion& e) {
    float threat = static_cast<float>(e.health);
    switch (e.emoType) {
        case emotionType::anxious: return RoundCtrl::Instance()->dayNum >= kFriday ? 1000.f : 60.f;
        case emotionType::exhaustion: threat += 6; break;
        case emotionType::loneliness:
        case emotionType::awkward:
        case emotionType::sad: threat += 3; break;
        case emotionType::guilty: threat -= 2; break;  // its fall feeds the others
        default: break;
    }
    return e.lockTime > 0 ? threat * 0.6f : threat;
}

/// A companion's worth by its number (1 to 9), as its detail card tells it: what it adds to
/// every turn comes first (energy, draws, a free positive), then bonuses that need the right
/// emotions or cards on the field.
constexpr float kCompanionWorth[] = {0, 5, 4, 3, 2, 6, 4, 8, 9, 10};

float CompanionWorth(const Entity& card) {
    const CharacterShow* shown = card.Get<CharacterShow>();
    const Character* companion = shown && shown->character ? shown->character->Get<Character>() : nullptr;
    const int n = companion ? companion->characterNum : 0;
    return n >= 1 && n <= 9 ? kCompanionWorth[n] : 0;
}

/// What a heal adds: from half health on, it fills the heart.
float HealthGain(int heal) {
    if (heal <= 0) return 0;
    const int health = PlayerCtrl::Instance()->health;
    return static_cast<float>(health < 50 ? heal : 100 - health);
}

int Count(const std::vector<Ref<Entity>>& list) {
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const Ref<Entity>& e) { return e && !e->Get<Emotion>()->isDeath; }));
}

int NegativeNeighbours(const Ground& tile) {
    int near = 0;
    for (const Ref<Entity>& other : GroundCtrl::Instance()->groundList)
        if (const Emotion* e = screen::Standing(*other->Get<Ground>());
            e && e->isNagtive && tile.IsNeighbour(*other->Get<Ground>()))
            ++near;
    return near;
}

/// How much a card placed or aimed at `tile` does.
float Value(const CardBase& card, const Ground& tile) {
    const Emotion* e = screen::Standing(tile);
    const bool hurts = card.damage > 0 || card.debuff > 0;
    if (!e) return 2.f + card.InsHealth + 2.f * NegativeNeighbours(tile);
    if (!e->isNagtive)
        return hurts ? -1 : 1.f + card.buff + e->health * 0.5f + (e->emoType == emotionType::happy ? 2.f : 0.f);
    if (!hurts) return -1;
    if (card.damage == 0) return e->lockTime > 0 ? -1 : Threat(*e) * 0.5f;
    if (e->health <= card.damage) return 10.f + Threat(*e);
    const float share = static_cast<float>(card.damage) / static_cast<float>(e->health);
    return e->emoType == emotionType::fear || e->emoType == emotionType::angry ? share * Threat(*e) * 0.5f
                                                                               : share * Threat(*e);
}

/// A card's worth before it is aimed: what its numbers do to the field as it stands.
float Worth(const CardBase& card) {
    const EmotionCtrl& emotions = *EmotionCtrl::Instance();
    const int negatives = Count(emotions.nagEmoList), positives = Count(emotions.posEmoList);
    return 3.f + card.damage * 1.5f + card.damage1 * negatives + card.debuff * 2.f + card.debuff1 * negatives +
           card.buff + card.buff1 * std::max(positives, 1) + card.InsHealth + card.InsHealth1 * 2.f -
           card.energy * 1.5f;
}

class PlannerBot : public Bot {
public:
    using Bot::Bot;

    int Answer(Entity& event, const std::vector<int>& open) override {
        return *std::max_element(open.begin(), open.end(), [&](int a, int b) {
            return Reward(screen::Button(event, a)) < Reward(screen::Button(event, b));
        });
    }

    Entity* PickCharacter(const std::vector<Entity*>& offer) override {
        return *std::max_element(offer.begin(), offer.end(),
                                 [](Entity* a, Entity* b) { return CompanionWorth(*a) < CompanionWorth(*b); });
    }

    Entity* Compose(const std::vector<Entity*>& offer) override { return Best(offer); }

    Entity* Swap(const std::vector<Entity*>& offer) override {
        Entity* worst = *std::min_element(offer.begin(), offer.end(), [](Entity* a, Entity* b) {
            return Worth(*a->Get<CardBase>()) < Worth(*b->Get<CardBase>());
        });
        return Worth(*worst->Get<CardBase>()) < 4 ? worst : nullptr;
    }

    std::optional<CardPlay> NextPlay(const std::vector<Ref<Entity>>& cards) override {
        std::optional<CardPlay> best;
        float bestValue = 0;
        for (const Ref<Entity>& card : cards) {
            const CardBase& base = *card->Get<CardBase>();
            if (!base.isArrow) {
                if ((base.damage1 > 0 || base.debuff1 > 0) && !screen::AnyNegative()) continue;
                Consider(best, bestValue, CardPlay{card, kDropPoint}, Worth(base));
                continue;
            }
            for (Ground* tile : screen::Targets(base))
                Consider(best, bestValue, CardPlay{card, tile->entity().position()}, Value(base, *tile));
        }
        return best;
    }

private:
    static void Consider(std::optional<CardPlay>& best, float& bestValue, CardPlay play, float value) {
        if (value > bestValue) {
            best = play;
            bestValue = value;
        }
    }

    static float Reward(const EventButton& option) {
        // The best of three companions beats one by chance.
        float reward = HealthGain(option.addHealth) + 6.f * option.addDetermination +
                       12.f * option.isRandomCharacter + 20.f * option.isChooseCharacter;
        reward += 3.f * option.allDamage * Count(EmotionCtrl::Instance()->nagEmoList);
        for (const auto* list : {&option.insList, &option.insList1})
            for (const Ref<Entity>& e : *list)
                if (e) reward -= e->Get<Emotion>()->isNagtive ? 2.f * Threat(*e->Get<Emotion>()) : -6.f;
        return reward;
    }

    static Entity* Best(const std::vector<Entity*>& offer) {
        return *std::max_element(offer.begin(), offer.end(), [](Entity* a, Entity* b) {
            return Worth(*a->Get<CardBase>()) < Worth(*b->Get<CardBase>());
        });
    }
};
}  // namespace

std::unique_ptr<Bot> MakePlannerBot(std::uint64_t seed) { return std::make_unique<PlannerBot>(seed); }
