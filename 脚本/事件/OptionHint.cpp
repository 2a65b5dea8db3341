/*
 * Builds an option's hint texts from the same fields that EventButton hands to RoundCtrl, so the
 * hint follows the data. RewardLines gathers its lines through PlacedLines and EmotionName,
 * LockHint names the emotion a lock waits for, and JoinLines makes one text of several lines.
 * Nothing is stored: the language is looked up on each call.
 */
#include "脚本/事件/OptionHint.h"

#include <algorithm>

#include "platform/Components.h"
#include "platform/Entity.h"
#include "脚本/ChildParts.h"
#include "脚本/Emotion.h"
#include "脚本/PlayerCtrl.h"
#include "脚本/事件/EventButton.h"
#include "脚本/本地化/Language.h"
#include "脚本/本地化/LanguageCtrl.h"

namespace {
bool English() { return LanguageCtrl::Instance()->isEnglish; }

// The name on the emotion's information card, in the run's language.
std::string EmotionName(const Entity& unit) {
    const Emotion* emotion = unit.Get<Emotion>();
    const Entity* info = emotion && emotion->emotionShow ? emotion->emotionShow.Get() : nullptr;
    const Entity* title = info ? ChildOf(*info, CardPart::title) : nullptr;
    if (!title) return unit.name;
    const Language* language = title->Get<Language>();
    // The title's Text is switched only when its Language starts, so the English name is read from
    // the holder instead.
    return English() && language ? language->englishText : title->Get<Text>()->text;
}

// "Places 2 Sad", counted by kind in the order they come.
void PlacedLines(const std::vector<Ref<Entity>>& units, bool later, std::vector<std::string>& out) {
    std::vector<std::pair<std::string, int>> counts;
    for (const Ref<Entity>& unit : units) {
        if (!unit) continue;
        const std::string name = EmotionName(*unit);
        // A linear search over a vector keeps first-seen order, which a sorted map would not: Sad,
        // Happy, Sad gives 2 Sad, then 1 Happy.
        auto at = std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == name; });
        if (at == counts.end())
            counts.push_back({name, 1});
        else
            ++at->second;
    }
    for (const auto& [name, count] : counts) {
        const std::string n = std::to_string(count);
        if (English())
            out.push_back((later ? "After the next turn: " : "Places ") + n + " " + name);
        else
            out.push_back((later ? "下回合后：放下" : "放下") + n + "个" + name);
    }
}
}  // namespace

std::vector<std::string> RewardLines(const EventButton& o) {
    std::vector<std::string> lines;
    PlacedLines(o.insList, false, lines);
    PlacedLines(o.insList1, true, lines);
    const bool en = English();
    // Rewards of 0 get no line: damage 2, health 0 and determination 1 give two lines.
    if (o.allDamage > 0)
        lines.push_back(en ? "Every emotion takes " + std::to_string(o.allDamage) + " damage"
                           : "每个情绪受到" + std::to_string(o.allDamage) + "点伤害");
    if (o.addHealth > 0) lines.push_back((en ? "Health +" : "精神值+") + std::to_string(o.addHealth));
    if (o.addDetermination > 0)
        lines.push_back((en ? "Determination +" : "决心+") + std::to_string(o.addDetermination));
    if (o.isChooseCharacter) lines.push_back(en ? "Choose a companion" : "选择一位伙伴");
    if (o.isRandomCharacter) lines.push_back(en ? "A random companion joins you" : "随机一位伙伴加入");
    return lines;
}

std::string LockHint(const EventButton& o) {
    if (o.isUnlock || o.lockType == lockType::none) return "";
    const PlayerCtrl& player = *PlayerCtrl::Instance();
    const Ref<Entity> kinds[] = {player.happy, player.excited, player.brave, player.proud};
    // The array must follow lockType's order without none: value 1 picks happy. The early return
    // above keeps none from indexing -1.
    const Ref<Entity>& unit = kinds[static_cast<int>(o.lockType) - 1];
    const std::string name = unit ? EmotionName(*unit) : "";
    return English() ? "Needs a " + name + " on the grid" : "需要场上有一个" + name;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    // The newline goes before a line, so none trails, and an empty list gives an empty string.
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}
