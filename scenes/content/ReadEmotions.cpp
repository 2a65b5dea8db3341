// emotions.json: the fifteen kinds, each with its starting health and information text.
#include "scenes/content/Readers.h"

namespace content {

// Collects the entries in one slot per kind, then copies the slots out, so the result follows the
// enumeration and not the file.
void ReadEmotions(const Node& root, Content& out) {
    root.AllowOnly({"emotions"});
    // This holds only while anxious is the last enumerator; a kind added after it would index past
    // byKind.
    constexpr int kinds = static_cast<int>(emotionType::anxious) + 1;
    std::vector<std::optional<EmotionData>> byKind(kinds);
    for (const Node& node : root.At("emotions").Items()) {
        node.AllowOnly({"kind", "health", "emoNum", "name", "info"});
        EmotionData emotion;
        emotion.kind = node.At("kind").Enum<emotionType>();
        emotion.health = node.At("health").Int();
        if (emotion.health < 1) node.At("health").Fail("must be at least 1");
        emotion.emoNum = node.Int("emoNum", static_cast<int>(emotion.kind));
        emotion.name = node.At("name").Text();
        emotion.info = node.At("info").Text();
        emotion.picture = std::string("emotion.") + EnumNames(emotion.kind)[static_cast<int>(emotion.kind)];
        auto& slot = byKind[static_cast<std::size_t>(emotion.kind)];
        // A filled slot means the kind came earlier in the file.
        if (slot) node.At("kind").Fail("listed twice");
        slot = std::move(emotion);
    }
    // No kind may be absent, and the check comes before the slot is dereferenced.
    for (int k = 0; k < kinds; ++k) {
        if (!byKind[k]) root.At("emotions").Fail(std::string("\"") + EnumNames(emotionType{})[k] + "\" is missing");
        out.emotions.push_back(std::move(*byKind[k]));
    }
}

}  // namespace content
