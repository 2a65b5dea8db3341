// Finding components by type: a base kind finds the behaviours derived from it, a derived
// kind never finds its base, interfaces outside the component line are found too, and the
// answers hold for clones and for every entity whatever was asked first.
#include <gtest/gtest.h>

#include "platform/Components.h"
#include "tests/support/TestGame.h"

namespace {
class BaseKind : public Behaviour {
    MW_BEHAVIOUR(BaseKind)
};
class MiddleKind : public BaseKind {
    MW_BEHAVIOUR(MiddleKind)
};
class LeafKind final : public MiddleKind {
    MW_BEHAVIOUR(LeafKind)
};
/// Not a component: found only through the behaviour that also derives from it.
struct Talker {
    virtual ~Talker() = default;
    virtual int Word() const { return 7; }
};
class TalkingKind : public Behaviour, public Talker {
    MW_BEHAVIOUR(TalkingKind)
};

struct Lookup : ::testing::Test {
    TestGame game;
    Entity* base = nullptr;    // sprite, BaseKind
    Entity* leaf = nullptr;    // text, LeafKind
    Entity* middle = nullptr;  // MiddleKind, then a TalkingKind
    void SetUp() override {
        game.Load([&](Scene& s) {
            base = &s.Create("base");
            base->Add<SpriteRenderer>();
            base->Add<BaseKind>();
            leaf = &s.Create("leaf");
            leaf->Add<Text>();
            leaf->Add<LeafKind>();
            middle = &s.Create("middle");
            middle->Add<MiddleKind>();
            middle->Add<TalkingKind>();
        });
    }
};

/// Which component of `e` Get<T> returns, as its type name ("none" for nullptr).
template <class T>
std::string Found(const Entity& e) {
    const T* t = e.Get<T>();
    if (!t) return "none";
    if constexpr (std::is_base_of_v<Component, T>)
        return t->TypeName();
    else
        return dynamic_cast<const Component*>(t)->TypeName();
}
}  // namespace

TEST_F(Lookup, BaseKindsFindDerivedBehavioursAndDerivedKindsNeverFindTheirBase) {
    struct Case {
        const char* name;
        std::function<std::string()> found;
        const char* expected;
    };
    // Asked in an order that makes an early answer for one concrete type wrong for another
    // if answers were kept per asked type only.
    const Case cases[] = {
        {"leaf as leaf", [&] { return Found<LeafKind>(*leaf); }, "LeafKind"},
        {"base as leaf", [&] { return Found<LeafKind>(*base); }, "none"},
        {"middle as leaf", [&] { return Found<LeafKind>(*middle); }, "none"},
        {"leaf as middle", [&] { return Found<MiddleKind>(*leaf); }, "LeafKind"},
        {"base as middle", [&] { return Found<MiddleKind>(*base); }, "none"},
        {"middle as middle", [&] { return Found<MiddleKind>(*middle); }, "MiddleKind"},
        {"leaf as base", [&] { return Found<BaseKind>(*leaf); }, "LeafKind"},
        {"middle as base", [&] { return Found<BaseKind>(*middle); }, "MiddleKind"},
        {"base as base", [&] { return Found<BaseKind>(*base); }, "BaseKind"},
        {"first behaviour", [&] { return Found<Behaviour>(*base); }, "BaseKind"},
        {"first component", [&] { return Found<Component>(*leaf); }, "Text"},
        {"built-in", [&] { return Found<SpriteRenderer>(*base); }, "SpriteRenderer"},
        {"built-in missing", [&] { return Found<SpriteRenderer>(*leaf); }, "none"},
        {"interface", [&] { return Found<Talker>(*middle); }, "TalkingKind"},
        {"interface missing", [&] { return Found<Talker>(*leaf); }, "none"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.found(), c.expected) << c.name;
}

TEST_F(Lookup, AnInterfaceFoundThroughABehaviourIsThatObject) {
    Talker* talker = middle->Get<Talker>();
    ASSERT_NE(talker, nullptr);
    EXPECT_EQ(talker, static_cast<Talker*>(middle->Get<TalkingKind>()));
    EXPECT_EQ(talker->Word(), 7);
}

TEST_F(Lookup, ClonesRefsAndSceneSearchesFindDerivedKinds) {
    Entity& copy = game.scene().Clone(*leaf, nullptr);
    EXPECT_EQ(copy.Get<BaseKind>(), copy.Get<LeafKind>());
    EXPECT_NE(copy.Get<BaseKind>(), nullptr);
    EXPECT_NE(copy.Get<Text>(), nullptr);

    Ref<MiddleKind> ref(leaf->Get<LeafKind>());
    EXPECT_EQ(ref.Get(), leaf->Get<LeafKind>());

    EXPECT_EQ(game.scene().FindObjectOfType<MiddleKind>(), leaf->Get<LeafKind>());  // leaf comes before middle
    EXPECT_EQ(game.scene().FindObjectOfType<TalkingKind>(), middle->Get<TalkingKind>());
    leaf->SetParent(base);
    EXPECT_EQ(base->GetInChildren<MiddleKind>(), leaf->Get<LeafKind>());
    EXPECT_EQ(base->GetInChildren<Talker>(), nullptr);
}
