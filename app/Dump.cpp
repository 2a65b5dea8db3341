/*
 * Turns a scene into JSON text and writes it to a file. DumpState puts down the scene's index,
 * clock and log, then visits the tree; DescribeLooks and DescribeBehaviours add to each entity's
 * object. ordered_json keeps keys in the order they are added, so moving an assignment changes the
 * output.
 */
#include "app/Dump.h"

#include <fstream>

#include "app/JsonFields.h"
#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace {
using Json = nlohmann::ordered_json;

// Alpha, order and text come from whichever component shows the entity; a group's alpha
// wins over a picture's, as it is the one that fades the subtree.
void DescribeLooks(const Entity& e, Json& out) {
    const auto* sprite = e.Get<SpriteRenderer>();
    const auto* image = e.Get<Image>();
    const auto* text = e.Get<Text>();
    if (const auto* group = e.Get<Group>())
        out["alpha"] = RoundForDump(group->alpha);
    else if (sprite)
        out["alpha"] = RoundForDump(sprite->colour.a);
    else if (image)
        out["alpha"] = RoundForDump(image->colour.a);
    else if (text)
        out["alpha"] = RoundForDump(text->colour.a);
    // Chosen apart from alpha: a group has no say in the order, so a sprite, image, text or
    // particles decides. Keys with no source are left out.
    if (sprite)
        out["order"] = sprite->sortingOrder;
    else if (image)
        out["order"] = image->sortingOrder;
    else if (text)
        out["order"] = text->sortingOrder;
    else if (const auto* particles = e.Get<Particles>())
        out["order"] = particles->sortingOrder;
    if (text) out["text"] = text->text;
}

Json DescribeBehaviours(const Scene& scene, const Entity& e) {
    Json all = Json::object();
    for (const auto& component : e.components()) {
        auto* behaviour = dynamic_cast<Behaviour*>(component.get());
        if (!behaviour) continue;
        // Three behaviours whose type name is "X" get the keys "X", "X#2" and "X#3".
        std::string key = behaviour->TypeName();
        // A second behaviour of the same type on one entity is rare; keep it apart, as paths do.
        for (int n = 2; all.contains(key); ++n) key = std::string(behaviour->TypeName()) + "#" + std::to_string(n);
        Json fields = Json::object();
        JsonFields visitor(scene, fields);
        behaviour->Describe(visitor);
        all[key] = std::move(fields);
    }
    return all;
}
}  // namespace

std::string DumpState(const Scene& scene) {
    Json dump;
    dump["scene"] = scene.index();
    dump["time"] = RoundForDump(Time::time());
    dump["frame"] = Time::frameCount();
    Json& log = dump["log"] = Json::array();
    for (const LogEntry& entry : Log::entries())
        log.push_back({{"level", entry.level == LogLevel::Info ? "info" : "warning"}, {"text", entry.text}});
    // ordered_json stores its keys in a vector, so adding one can move the values: `log` must not
    // be used after this line, and no key may be added to `dump` while `entities` is in use.
    Json& entities = dump["entities"] = Json::array();
    scene.Visit([&](Entity& e) {
        Json item;
        item["path"] = scene.PathOf(e);
        item["tag"] = e.tag;
        item["active"] = e.activeSelf();
        item["position"] = DumpVector(e.position());
        item["rotation"] = RoundForDump(e.rotation());
        item["scale"] = DumpVector(e.lossyScale());
        DescribeLooks(e, item);
        item["behaviours"] = DescribeBehaviours(scene, e);
        entities.push_back(std::move(item));
        return true;
    });
    // Invalid UTF-8 in a text is replaced rather than aborting the dump.
    return dump.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

bool WriteDump(const Scene& scene, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << DumpState(scene);
    // Closing flushes the buffer, so the one test below also covers a write that fails late. A
    // failed open leaves the stream failed too.
    file.close();
    if (file) return true;
    Log::Warning("cannot write the dump '" + path + "'");
    return false;
}
