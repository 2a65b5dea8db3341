// Every running tween, bound to its target by id. A tween takes its start value when it
// begins (after its delay), so a tween restarted each frame eases on from where the last one
// left the property.
#include "platform/Tween.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/Entity.h"
#include "platform/Scheduler.h"
#include "platform/TweenProperties.h"

namespace {
struct Running {
    std::uint32_t id = 0;
    EntityId target;
    TweenProperty property = TweenProperty::Position;
    std::string material;
    Vec3 from, to;
    float duration = 0;
    float delay = 0, elapsed = 0;
    Ease ease = Ease::OutQuad;
    bool realtime = false, fromSet = false, begun = false, dead = false;
    std::function<void()> onComplete;
};

/// What a tween drives; a new tween of the same takes it over.
struct Drive {
    EntityId target;
    TweenProperty property;
    std::string material;
    bool operator==(const Drive&) const = default;
};
struct DriveHash {
    std::size_t operator()(const Drive& d) const {
        const std::size_t id = std::size_t{d.target.slot} << 32 ^ d.target.generation;
        const std::size_t h = id * 31 + static_cast<std::size_t>(d.property);
        return d.material.empty() ? h : h ^ std::hash<std::string>{}(d.material);
    }
};

std::vector<std::unique_ptr<Running>> g_tweens;
std::unordered_map<std::uint32_t, Running*> g_byId;
// The live tween of each driven property, so a takeover needs no search of every tween.
std::unordered_map<Drive, Running*, DriveHash> g_byDrive;
std::uint32_t g_nextId = 1;

Drive DriveOf(const Running& t) { return {t.target, t.property, t.material}; }

Running* Find(std::uint32_t id) {
    auto it = g_byId.find(id);
    return it == g_byId.end() ? nullptr : it->second;
}

void End(Running& t) {
    t.dead = true;
    g_byId.erase(t.id);
    if (auto it = g_byDrive.find(DriveOf(t)); it != g_byDrive.end() && it->second == &t) g_byDrive.erase(it);
}

Tween Make(Entity& e, TweenProperty property, Vec3 to, float duration, std::string material = {}) {
    if (auto it = g_byDrive.find({e.id(), property, material}); it != g_byDrive.end()) End(*it->second);
    auto t = std::make_unique<Running>();
    t->id = g_nextId++;
    t->target = e.id();
    t->property = property;
    t->material = std::move(material);
    t->to = to;
    t->duration = duration;
    g_byId[t->id] = t.get();
    g_byDrive[DriveOf(*t)] = t.get();
    const Tween handle(t->id);
    g_tweens.push_back(std::move(t));
    return handle;
}

Vec3 Splat(float v) { return {v, v, v}; }

/// Applies a start value now, as "from" tweens show it from the moment they are made.
void StartFrom(Running& t, Vec3 from) {
    t.from = from;
    t.fromSet = true;
    if (Entity* e = detail::Resolve(t.target)) tweenprop::Write(*e, t.property, t.material, from);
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
        t->to = tweenprop::Read(*e, t->property, t->material);
        StartFrom(*t, target);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
    if (Running* t = Find(m_id)) t->onComplete = std::move(fn);
    return *this;
}

Tween TweenPosition(Entity& e, Vec3 to, float duration) { return Make(e, TweenProperty::Position, to, duration); }
Tween TweenPositionX(Entity& e, float to, float duration) { return Make(e, TweenProperty::PositionX, Splat(to), duration); }
Tween TweenPositionY(Entity& e, float to, float duration) { return Make(e, TweenProperty::PositionY, Splat(to), duration); }
Tween TweenRotation(Entity& e, float degrees, float duration) { return Make(e, TweenProperty::Rotation, Splat(degrees), duration); }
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
    for (auto& t : g_tweens)
        if (!t->dead && t->target == e.id()) End(*t);
}

void AdvanceTweens(float gameSeconds, float realSeconds) {
    // Up to the count at the start: a tween made in an OnComplete begins next frame.
    const std::size_t count = g_tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& t = *g_tweens[i];
        if (t.dead) continue;
        Entity* e = detail::Resolve(t.target);
        if (!e) {
            End(t);  // the target is gone: end without a word
            continue;
        }
        float dt = t.realtime ? realSeconds : gameSeconds;
        if (t.delay > 0) {
            t.delay -= dt;
            if (t.delay > TimeEpsilon) continue;
            dt = -t.delay;
            t.delay = 0;
        }
        if (!t.begun) {
            t.begun = true;
            if (!t.fromSet) t.from = tweenprop::Read(*e, t.property, t.material);
        }
        t.elapsed += dt;
        const bool done = t.elapsed + TimeEpsilon >= t.duration;
        const float k = done ? 1 : t.elapsed / t.duration;
        tweenprop::Write(*e, t.property, t.material, math::Lerp(t.from, t.to, Evaluate(t.ease, k)));
        if (done) {
            End(t);
            if (auto fn = std::move(t.onComplete)) fn();
        }
    }
    std::erase_if(g_tweens, [](const std::unique_ptr<Running>& t) { return t->dead; });
}
