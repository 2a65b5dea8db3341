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
/// The behaviours of the active entities of `listed` that pass `want`, collected into `out`
/// before any is called.
template <class Want>
const std::vector<Behaviour*>& Collect(const std::vector<Entity*>& listed, Want want, std::vector<Behaviour*>& out) {
    out.clear();
    for (Entity* e : listed) {
        if (!e->activeInHierarchy()) continue;
        for (Behaviour* b : e->behaviours())
            if (b->enabled && want(*b)) out.push_back(b);
    }
    return out;
}

// This frame's time for what `e` shows: unpaused time where it runs in the pause.
float FrameSeconds(const Entity& e) { return e.RunsInPause() ? Time::unpausedDeltaTime() : Time::deltaTime(); }

bool Runs(const Behaviour& b) { return b.enabled && b.entity().activeInHierarchy(); }

/// Calls `fn` on every enabled C of the active entities of `listed`, those with C.
template <class C, class Fn>
void EachActive(const std::vector<Entity*>& listed, Fn fn) {
    for (Entity* e : listed) {
        if (!e->activeInHierarchy()) continue;
        e->EachOf<C>([&](C& t) {
            if (t.enabled) fn(t);
        });
    }
}
}  // namespace

void Scene::RunFrame() {
    // Re-listed where the tree may have changed; each pass walks the entities of its kind.
    ListTree();
    EachActive<Slider>(m->With(framekind::bit<Slider>), [](Slider& s) { s.TrackPointer(); });

    m->fixedAccumulator += Time::deltaTime();
    while (m->fixedAccumulator + TimeEpsilon >= Time::fixedDeltaTime) {
        m->fixedAccumulator -= Time::fixedDeltaTime;
        ++m->fixedSteps;
        ListTree();
        if (m->kinds & hook::FixedUpdate) {
            const auto fixedUpdates = [](const Behaviour& b) { return b.m_started && (b.hooks() & hook::FixedUpdate); };
            for (Behaviour* b : Collect(m->With(hook::FixedUpdate), fixedUpdates, m->due))
                if (Runs(*b)) b->FixedUpdate();
        }
        ListTree();
        m->triggers.Step(m->With(framekind::bit<TriggerArea>));
    }
    // In the pause the pointer still meets what runs in it: contacts are stepped on unpaused
    // time, and no FixedUpdate runs.
    m->pausedAccumulator = Time::paused() ? m->pausedAccumulator + Time::unpausedDeltaTime() : 0;
    while (m->pausedAccumulator + TimeEpsilon >= Time::fixedDeltaTime) {
        m->pausedAccumulator -= Time::fixedDeltaTime;
        ++m->fixedSteps;
        ListTree();
        m->triggers.Step(m->With(framekind::bit<TriggerArea>));
    }

    ListTree();
    // Most frames start nothing: the pass waits for a behaviour that has woken.
    const auto unstarted = [](const Behaviour& b) { return b.m_awoken && !b.m_started; };
    if (Behaviour::AwaitingStart() > 0)
        for (Behaviour* b : Collect(m->With(hook::Start), unstarted, m->due)) {
            if (!Runs(*b) || b->m_started) continue;
            b->m_started = true;
            --Behaviour::s_awaitingStart;
            b->Start();
        }
    EachActive<Particles>(m->With(framekind::bit<Particles>), [](Particles& p) {
        if (p.playOnStart && !p.m_started) p.Play();
    });
    EachActive<AudioSource>(m->With(framekind::bit<AudioSource>), [](AudioSource& a) { a.PlayOnAwakeOnce(); });

    // Listed after Start: what Start or Update makes now waits for the next frame.
    ListTree();
    if (m->kinds & hook::Update) {
        const auto updates = [](const Behaviour& b) { return b.m_started && (b.hooks() & hook::Update); };
        for (Behaviour* b : Collect(m->With(hook::Update), updates, m->due))
            if (Runs(*b)) b->Update();
    }

    m->scheduler.RunDue();

    AdvanceTweens(Time::deltaTime(), Time::unscaledDeltaTime(), Time::unpausedDeltaTime());
    ListTree();
    EachActive<Animator>(m->With(framekind::bit<Animator>), [](Animator& a) { a.Advance(FrameSeconds(a.entity())); });
    EachActive<Particles>(m->With(framekind::bit<Particles>), [](Particles& p) { p.Advance(FrameSeconds(p.entity())); });
    EachActive<AudioSource>(m->With(framekind::bit<AudioSource>), [](AudioSource& a) { a.SyncVolume(); });

    FlushDestructions();
}
