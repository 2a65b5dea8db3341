// One frame of a scene. The order is fixed so that behaviours can rely on it:
// input-driven controls, fixed steps (physics before logic sees the pointer's overlaps),
// Start before the first Update, Update, then the scheduler (so a 0 s call made in Update runs
// this frame but never inside its caller), tweens and other animation (so they show the
// values logic set this frame), and destruction last, because everything earlier in the frame
// may rely on a destroyed entity still being there until the frame ends.
#include "platform/SceneImpl.h"

#include "platform/FrameKinds.h"
#include "platform/Time.h"
#include "platform/Tween.h"

namespace {
/// The behaviours of active entities that pass `want`, collected into `out` before any is called.
template <class Want>
const std::vector<Behaviour*>& Collect(const std::vector<Entity*>& tree, Want want, std::vector<Behaviour*>& out) {
    out.clear();
    for (Entity* e : tree) {
        if (!e->activeInHierarchy()) continue;
        for (Behaviour* b : e->behaviours())
            if (b->enabled && want(*b)) out.push_back(b);
    }
    return out;
}

bool Runs(const Behaviour& b) { return b.enabled && b.entity().activeInHierarchy(); }

template <class C, class Fn>
void EachActive(const std::vector<Entity*>& tree, Fn fn) {
    static_assert(framekind::bit<C>, "a kind the frame visits");
    for (Entity* e : tree) {
        if (!(e->frameKinds() & framekind::bit<C>) || !e->activeInHierarchy()) continue;
        for (auto& c : e->components())
            if (auto* t = detail::As<C>(c.get()); t && t->enabled) fn(*t);
    }
}
}  // namespace

void Scene::RunFrame() {
    FillTreeOrder(m_roots, m->tree);
    EachActive<Slider>(m->tree, [](Slider& s) { s.TrackPointer(); });

    m->fixedAccumulator += Time::deltaTime();
    while (m->fixedAccumulator + TimeEpsilon >= Time::fixedDeltaTime) {
        m->fixedAccumulator -= Time::fixedDeltaTime;
        ++m->fixedSteps;
        FillTreeOrder(m_roots, m->tree);
        for (Behaviour* b : Collect(m->tree, [](const Behaviour& b) { return b.m_started; }, m->due))
            if (Runs(*b)) b->FixedUpdate();
        FillTreeOrder(m_roots, m->tree);
        m->triggers.Step(m->tree);
    }

    FillTreeOrder(m_roots, m->tree);
    const auto& tree = m->tree;
    for (Behaviour* b : Collect(tree, [](const Behaviour& b) { return b.m_awoken && !b.m_started; }, m->due)) {
        if (!Runs(*b) || b->m_started) continue;
        b->m_started = true;
        b->Start();
    }
    EachActive<Particles>(tree, [](Particles& p) {
        if (p.playOnStart && !p.m_started) p.Play();
    });
    EachActive<AudioSource>(tree, [](AudioSource& a) { a.PlayOnAwakeOnce(); });

    // Collected after Start: what Start or Update makes now waits for the next frame.
    FillTreeOrder(m_roots, m->tree);
    for (Behaviour* b : Collect(m->tree, [](const Behaviour& b) { return b.m_started; }, m->due))
        if (Runs(*b)) b->Update();

    m->scheduler.RunDue();

    AdvanceTweens(Time::deltaTime(), Time::unscaledDeltaTime());
    FillTreeOrder(m_roots, m->tree);
    const auto& animated = m->tree;
    EachActive<Animator>(animated, [](Animator& a) { a.Advance(Time::deltaTime()); });
    EachActive<Particles>(animated, [](Particles& p) { p.Advance(Time::deltaTime()); });
    EachActive<AudioSource>(animated, [](AudioSource& a) { a.SyncVolume(); });

    FlushDestructions();
}
