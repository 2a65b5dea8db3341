// Every running tween, bound to its target by id. A tween takes its start value when it
// begins (after its delay), so a tween restarted each frame eases on from where the last one
// left the property.
#include "platform/Tween.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "platform/Entity.h"
#include "platform/Scheduler.h"
#include "platform/TweenProperties.h"

namespace {
// Plain values only, so that the frame's sweep of ended tweens moves them cheaply.
struct Running {
    std::uint32_t id = 0;
    EntityId target;
    TweenProperty property = TweenProperty::Position;
    int material = 0;  // index into g_materials
    Vec3 from, to;
    float duration = 0;
    float delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realtime = false, unpaused = false, fromSet = false, begun = false, dead = false, calls = false;
};

/// The live tween of one driven property; a new tween of the same takes it over.
struct Drive {
    std::uint32_t generation;
    TweenProperty property;
    int material;
    std::uint32_t tween;
};

// In the order made, so ids rise along it and a handle is found by bisection. Held by value
// and swept once a frame, so a settled scene's tweens allocate nothing.
std::vector<Running> g_tweens;
// The material floats tweens have named; 0 is "none". Few, and kept for the run.
std::vector<std::string> g_materials{""};
// OnComplete callbacks, by tween id, for the few tweens that have one.
std::unordered_map<std::uint32_t, std::function<void()>> g_onComplete;
// The drives of each target, by its registry slot: a takeover or a kill looks through the
// few tweens of one entity, not through every tween.
std::vector<std::vector<Drive>> g_drives;
std::uint32_t g_nextId = 1;
std::size_t g_ended = 0;  // ended tweens still in g_tweens

Running* Find(std::uint32_t id) {
    const auto it = std::lower_bound(g_tweens.begin(), g_tweens.end(), id,
                                     [](const Running& t, std::uint32_t want) { return t.id < want; });
    return it != g_tweens.end() && it->id == id && !it->dead ? &*it : nullptr;
}

std::vector<Drive>& DrivesOf(EntityId target) {
    if (target.slot >= g_drives.size()) g_drives.resize(target.slot + 1);
    return g_drives[target.slot];
}

int MaterialIndex(const std::string& name) {
    const auto it = std::find(g_materials.begin(), g_materials.end(), name);
    if (it != g_materials.end()) return static_cast<int>(it - g_materials.begin());
    g_materials.push_back(name);
    return static_cast<int>(g_materials.size() - 1);
}

const std::string& MaterialOf(const Running& t) { return g_materials[static_cast<std::size_t>(t.material)]; }

void End(Running& t) {
    t.dead = true;
    ++g_ended;
    if (t.calls) g_onComplete.erase(t.id);
    auto& drives = DrivesOf(t.target);
    const auto it = std::find_if(drives.begin(), drives.end(), [&](const Drive& d) { return d.tween == t.id; });
    if (it == drives.end()) return;
    *it = std::move(drives.back());
    drives.pop_back();
}

Tween Make(Entity& e, TweenProperty property, Vec3 to, float duration, const std::string& materialName = {}) {
    const EntityId target = e.id();
    const int material = materialName.empty() ? 0 : MaterialIndex(materialName);
    for (const Drive& d : DrivesOf(target)) {
        if (d.generation == target.generation && d.property == property && d.material == material) {
            if (Running* old = Find(d.tween)) End(*old);  // `d` is gone from here on
            break;
        }
    }
    Running& t = g_tweens.emplace_back();
    t.id = g_nextId++;
    t.target = target;
    t.property = property;
    t.material = material;
    t.to = to;
    t.duration = duration;
    t.unpaused = e.RunsInPause();
    DrivesOf(target).push_back({target.generation, property, material, t.id});
    return Tween(t.id);
}

Vec3 Splat(float v) { return {v, v, v}; }

/// Applies a start value now, as "from" tweens show it from the moment they are made.
void StartFrom(Running& t, Vec3 from) {
    t.from = from;
    t.fromSet = true;
    if (Entity* e = detail::Resolve(t.target)) tweenprop::Write(*e, t.property, MaterialOf(t), from);
}
}  // namespace

void Tween::Kill() {
    if (Running* t = Find(m_id)) End(*t);
}

bool Tween::IsActive() const { return Find(m_id) != nullptr; }

Tween& Tween::SetEase(Ease ease) {
    if (Running* t = Find(m_id)) t->ease = ease;
    return *this;
}

Tween& Tween::SetRealtime(bool realtime) {
    if (Running* t = Find(m_id)) t->realtime = realtime;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (Running* t = Find(m_id)) t->delay = seconds;
    return *this;
}

Tween& Tween::From(Vec3 value) {
    if (Running* t = Find(m_id)) StartFrom(*t, value);
    return *this;
}

Tween& Tween::From() {
    Running* t = Find(m_id);
    Entity* e = t ? detail::Resolve(t->target) : nullptr;
    if (e) {
        const Vec3 target = t->to;
        t->to = tweenprop::Read(*e, t->property, MaterialOf(*t));
        StartFrom(*t, target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Running* t = Find(m_id)) {
        t->calls = static_cast<bool>(fn);
        if (t->calls) {
            g_onComplete[t->id] = std::move(fn);
        } else {
            g_onComplete.erase(t->id);
        }
    }
    return *this;
}

Tween TweenPosition(Entity& e, Vec3 to, float duration) { return Make(e, TweenProperty::Position, to, duration); }
Tween TweenPositionX(Entity& e, float to, float duration) {
    return Make(e, TweenProperty::PositionX, Splat(to), duration);
}
Tween TweenPositionY(Entity& e, float to, float duration) {
    return Make(e, TweenProperty::PositionY, Splat(to), duration);
}
Tween TweenRotation(Entity& e, float degrees, float duration) {
    return Make(e, TweenProperty::Rotation, Splat(degrees), duration);
}
Tween TweenScale(Entity& e, Vec3 to, float duration) { return Make(e, TweenProperty::Scale, to, duration); }
Tween TweenAlpha(Entity& e, float to, float duration) { return Make(e, TweenProperty::Alpha, Splat(to), duration); }
Tween TweenImageAlpha(Entity& e, float to, float duration) {
    return Make(e, TweenProperty::ImageAlpha, Splat(to), duration);
}
Tween TweenFill(Entity& e, float to, float duration) { return Make(e, TweenProperty::FillAmount, Splat(to), duration); }
Tween TweenMaterialFloat(Entity& e, const std::string& property, float to, float duration) {
    return Make(e, TweenProperty::MaterialFloat, Splat(to), duration, property);
}

void KillTweens(Entity& e) {
    const EntityId target = e.id();
    auto& drives = DrivesOf(target);
    // From the back: End moves the last entry into the place of the one it removes.
    for (std::size_t k = drives.size(); k-- > 0;) {
        if (drives[k].generation != target.generation) continue;
        if (Running* t = Find(drives[k].tween)) End(*t);
    }
}

std::optional<Vec3> ScaleTweenTarget(const Entity& e) {
    const EntityId target = e.id();
    if (target.slot >= g_drives.size()) return std::nullopt;
    for (const Drive& d : g_drives[target.slot]) {
        if (d.generation != target.generation || d.property != TweenProperty::Scale) continue;
        if (const Running* t = Find(d.tween)) return t->to;
    }
    return std::nullopt;
}

void AdvanceTweens(float gameSeconds, float realSeconds, float unpausedSeconds) {
    // Up to the count at the start: a tween made in an OnComplete begins next frame.
    const std::size_t count = g_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& t = g_tweens[i];
        if (t.dead) continue;
        Entity* e = detail::Resolve(t.target);
        if (!e) {
            End(t);  // the target is gone: end without a word
            continue;
        }
        float dt = t.unpaused ? unpausedSeconds : t.realtime ? realSeconds : gameSeconds;
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > TimeEpsilon) continue;
            dt = -t.delay;
            t.delay = 0;
        }
        if (!t.begun) {
            t.begun = true;
            if (!t.fromSet) t.from = tweenprop::Read(*e, t.property, MaterialOf(t));
        }
        t.elapsed += dt;
        const bool done = t.elapsed + TimeEpsilon >= t.duration;
        const float k = done ? 1 : t.elapsed / t.duration;
        tweenprop::Write(*e, t.property, MaterialOf(t), math::Lerp(t.from, t.to, Evaluate(t.ease, k)));
        if (done) {
            std::function<void()> fn;
            if (t.calls) fn = std::move(g_onComplete[t.id]);
            End(t);
            // `t` may move once the callback makes a tween: nothing of it is read after.
            if (fn) fn();
        }
    }
    // Swept once a quarter have ended, so each frame moves a few tweens, not all behind the first.
    if (4 * g_ended >= g_tweens.size()) {
        std::erase_if(g_tweens, [](const Running& t) { return t.dead; });
        g_ended = 0;
    }
}
