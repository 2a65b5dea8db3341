// The dump of a small fixture scene: tree order and sibling paths, looks only where a
// component gives them, and each kind of behaviour field written as the dump promises.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Dump.h"
#include "platform/Behaviour.h"
#include "platform/Components.h"
#include "platform/Scene.h"
#include "platform/SceneManager.h"
#include "tests/support/TestGame.h"

namespace {

enum class Mood { Calm, Stormy };
// These names are what the dump writes for a Mood, so Mood::Stormy is expected below as the string
// "Stormy".
MW_ENUM_NAMES(Mood, "Calm", "Stormy")

class Probe : public Behaviour {
    MW_BEHAVIOUR(Probe)
public:
    int turnNum = 3;
    // A third has no finite decimal form, so the dump must round it: 0.3333.
    float ratio = 1.f / 3;
    bool isOn = true;
    std::string label = "标签";
    // Chosen for rounding to four decimals: 1.23456 goes up to 1.2346, and -0.00001 becomes zero,
    // where a careless rounding would leave "-0.0".
    Vec2 at{1.23456f, -0.00001f};
    std::vector<float> weights{0.1f, 2.f / 3};
    Mood mood = Mood::Stormy;
    // One reference for each outcome: a living entity gives its path, a template gives "template:"
    // and its name, a destroyed entity gives null.
    Ref<Entity> other, card, gone;
    std::vector<Ref<Entity>> list;
    // The order of these calls is the order of the keys in the dump, which a test below checks.
    void Describe(Fields& f) override {
        f("turnNum", turnNum);
        f("ratio", ratio);
        f("isOn", isOn);
        f("label", label);
        f("at", at);
        f("weights", weights);
        f("mood", mood);
        f("other", other);
        f("card", card);
        f("gone", gone);
        f("list", list);
    }
};

class Dump : public ::testing::Test {
protected:
    TestGame game;
    Probe* probe = nullptr;

    void SetUp() override {
        game.Load([this](Scene& s) {
            s.Create("Main Camera").Add<Camera>();
            Entity& canvas = s.Create("Canvas");
            canvas.localPosition = {1, 2, 0};
            Entity& first = s.Create("卡牌", &canvas);
            // The same name under the same parent as the one before, so its path needs the suffix
            // "#2".
            Entity& second = s.Create("卡牌", &canvas);
            // Local to the canvas at (1, 2, 0), so the dump's world position is (1.5, 2, 0).
            second.localPosition = {0.5f, 0, 0};
            auto& text = second.Add<Text>();
            text.text = "<b>Hi</b>";
            text.sortingOrder = 4;
            text.colour.a = 0.5f;
            Entity& faded = s.Create("Faded", &canvas);
            faded.Add<Group>().alpha = 0.25f;
            faded.Add<SpriteRenderer>().sortingOrder = 2;
            // An inactive entity is still listed, with "active" false.
            faded.SetActive(false);
            Entity& doomed = s.Create("Doomed");
            probe = &canvas.Add<Probe>();
            probe->other = second.ref();
            probe->card = s.CreateTemplate("Card").ref();
            probe->gone = doomed.ref();
            probe->list = {first.ref(), second.ref()};
            // Destroyed only after the probe has taken its reference, so "gone" refers to an
            // entity that no longer exists, and no "Doomed" path may be listed.
            s.Destroy(doomed);
        });
        game.Frames(1);
    }
};

TEST_F(Dump, ListsEntitiesInTreeOrderWithSiblingPathsAndWorldTransforms) {
    auto dump = nlohmann::json::parse(DumpState(Scene::Current()));
    std::vector<std::string> paths;
    for (auto& e : dump["entities"]) paths.push_back(e["path"]);
    EXPECT_EQ(paths,
              (std::vector<std::string>{"Main Camera", "Canvas", "Canvas/卡牌", "Canvas/卡牌#2", "Canvas/Faded"}));
    auto& second = dump["entities"][3];
    EXPECT_EQ(second["position"], nlohmann::json::parse("[1.5, 2.0, 0.0]"));
    EXPECT_EQ(second["text"], "<b>Hi</b>");
    EXPECT_EQ(second["order"], 4);
    EXPECT_EQ(second["alpha"], 0.5);
    auto& faded = dump["entities"][4];
    EXPECT_EQ(faded["active"], false);
    EXPECT_EQ(faded["alpha"], 0.25) << "a group's alpha is the subtree's";
    EXPECT_EQ(faded["order"], 2);
    auto& camera = dump["entities"][0];
    for (const char* absent : {"alpha", "order", "text"}) EXPECT_FALSE(camera.contains(absent)) << absent;
}

TEST_F(Dump, WritesFieldsInOrderWithReferencesEnumsAndRoundedFloats) {
    std::string text = DumpState(Scene::Current());
    // The ordered parser is needed here: plain nlohmann::json sorts object keys by name and would
    // lose the order being tested. Entity 1 is the canvas, which carries the probe.
    auto fields = nlohmann::ordered_json::parse(text)["entities"][1]["behaviours"]["Probe"];
    std::vector<std::string> keys;
    for (auto& [key, value] : fields.items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"turnNum", "ratio", "isOn", "label", "at", "weights", "mood", "other",
                                              "card", "gone", "list"}));
    EXPECT_EQ(fields["turnNum"], 3);
    EXPECT_EQ(fields["ratio"], 0.3333);
    EXPECT_EQ(fields["isOn"], true);
    EXPECT_EQ(fields["label"], "标签");
    // Compared as text, because as numbers -0.0 and 0.0 are equal and the sign would go unnoticed.
    EXPECT_EQ(fields["at"].dump(), "[1.2346,0.0]") << "four decimals, and no negative zero";
    EXPECT_EQ(fields["weights"], nlohmann::json::parse("[0.1, 0.6667]"));
    EXPECT_EQ(fields["mood"], "Stormy");
    EXPECT_EQ(fields["other"], "Canvas/卡牌#2");
    EXPECT_EQ(fields["card"], "template:Card");
    EXPECT_TRUE(fields["gone"].is_null());
    EXPECT_EQ(fields["list"], nlohmann::json::parse(R"(["Canvas/卡牌", "Canvas/卡牌#2"])"));
}

}  // namespace
