#include "platform/draw/TextureCache.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/draw/Ladder.h"
#include "platform/draw/PaintTurn.h"
#include "platform/draw/Surfaces.h"

namespace {
constexpr long long framesKept = 300;  // about five seconds unused
// The frame a first size painted aside is wanted in: it is never forgotten.
constexpr long long keptWanted = std::numeric_limits<long long>::max();
constexpr std::size_t maxPaintedAhead = 4096;  // keys remembered as painted ahead

std::size_t Bytes(const TextureCache::Texture& t) { return static_cast<std::size_t>(t.inked.w) * t.inked.h * 4; }

ReadyPixels Ready(TextureCache::Painted painted, bool inkedOnly) {
    ReadyPixels ready{ToTexturePixels(painted.surface, inkedOnly), painted.scale, std::move(painted.places)};
    cairo_surface_destroy(painted.surface);
    return ready;
}

double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
}  // namespace

float TextureCache::LadderScale(float scale, float unit) { return unit * Ladder::Scale(Ladder::Step(scale / unit)); }

TextureCache::TextureCache(SDL_Renderer* renderer, TextureLimits limits, Clock clock)
    : m_renderer(renderer),
      m_limits(limits),
      m_clock(clock ? std::move(clock) : Clock(SteadySeconds)),
      m_aside(limits.paintAside ? std::make_unique<PaintWorker>() : nullptr) {}

TextureCache::~TextureCache() {
    m_aside.reset();  // no paint may come in while the textures go
    for (auto& [key, scales] : m_entries)
        for (auto& [step, t] : scales.steps) SDL_DestroyTexture(t.texture);
}

const TextureCache::Texture* TextureCache::Get(const std::string& key, float scale, float unit, const Painter& paint,
                                               bool mayWait) {
    if (!(scale > 0) || !(unit > 0)) return nullptr;
    int step = Ladder::Step(scale / unit);
    Scales& scales = Entry(key, unit);
    // What may wait waits through the first frame too, so that frame is presented at once;
    // painted aside, it always waits.
    bool wait = mayWait && m_limits.paintSeconds > 0 && (m_aside || m_frame == 0 || OverPaintBudget());
    Texture* t = nullptr;
    if (auto it = scales.steps.find(step); it != scales.steps.end()) {
        t = &it->second;
    } else if (Texture* nearest = Nearest(scales.steps, step); nearest && (m_aside || wait || OverPaintBudget())) {
        t = nearest;  // its own comes in a later frame
        ++m_standIns;
        if (m_aside && !ComingIn(key, step))
            m_aside->Want(key, step, unit, unit * Ladder::Scale(step), Aside(paint), m_frame);
    } else if (wait) {
        ++m_standIns;
        // The first size asked for is kept wanted until it is painted: it stands in for the rest.
        if (m_aside && !scales.asked)
            m_aside->Want(key, step, unit, unit * Ladder::Scale(step), Aside(paint), keptWanted);
        scales.asked = m_aside != nullptr;
    } else if (scales.next) {
        ++m_standIns;  // it comes next from aside
    } else if (std::unique_lock turn = m_aside ? PaintTurn::Try() : PaintTurn::Wait(); turn.owns_lock()) {
        t = Make(scales, step, paint);  // nothing else could show it
    } else {
        // The painting thread paints: rather than wait, it is asked to paint this next.
        ++m_standIns;
        m_aside->Want(key, step, unit, unit * Ladder::Scale(step), Aside(paint), keptWanted, true);
        scales.asked = scales.next = true;
    }
    if (t) t->lastUsed = m_frame;
    return t;
}

void TextureCache::Ahead(const std::string& key, float scale, float unit, const Painter& paint) {
    if (!m_aside || !(scale > 0) || !(unit > 0) || m_paintedAhead.contains(key)) return;
    Scales& scales = Entry(key, unit);
    if (!scales.steps.empty() || scales.asked) return;
    // Once only: what stays unseen is dropped as unused and not painted again for nothing.
    if (m_paintedAhead.size() >= maxPaintedAhead) m_paintedAhead.clear();
    m_paintedAhead.insert(key);
    int step = Ladder::Step(scale / unit);
    m_aside->Want(key, step, unit, unit * Ladder::Scale(step), Aside(paint), keptWanted);
    scales.asked = true;
}

void TextureCache::Toward(const std::string& key, float scale, float unit, const Painter& paint) {
    if (!m_aside || !(scale > 0) || !(unit > 0)) return;
    int step = Ladder::Step(scale / unit);
    Scales& scales = Entry(key, unit);
    if (auto it = scales.steps.find(step); it != scales.steps.end()) {
        it->second.lastUsed = m_frame;
        return;
    }
    if (ComingIn(key, step)) return;
    // A first size is kept wanted, as one asked for on screen is: it stands in for the rest.
    bool first = scales.steps.empty();
    if (first && scales.asked) return;
    m_aside->Want(key, step, unit, unit * Ladder::Scale(step), Aside(paint), first ? keptWanted : m_frame);
    scales.asked = scales.asked || first;
}

TextureCache::Scales& TextureCache::Entry(const std::string& key, float unit) {
    Scales& scales = m_entries[key];
    if (scales.unit != unit) {  // the window changed size: the old ladder shows nothing at rest
        for (auto& [s, t] : scales.steps) Drop(t);
        scales = {unit, {}, false, false};
    }
    return scales;
}

bool TextureCache::OverPaintBudget() const {
    return m_limits.paintSeconds > 0 && m_paintedSeconds >= m_limits.paintSeconds;
}

bool TextureCache::ComingIn(const std::string& key, int step) const {
    return std::any_of(m_painted.begin(), m_painted.end(),
                       [&](const PaintWorker::Done& d) { return d.step == step && d.key == key; });
}

PaintWorker::Painter TextureCache::Aside(const Painter& paint) const {
    return [paint, inkedOnly = m_limits.inkedOnly](float scale) {
        std::unique_lock turn = PaintTurn::Wait();
        Painted painted = paint(scale);
        turn.unlock();
        return Ready(painted, inkedOnly);
    };
}

TextureCache::Texture* TextureCache::Make(Scales& scales, int step, const Painter& paint) {
    double start = m_clock();
    Texture* t = Adopt(scales, step, Ready(paint(scales.unit * Ladder::Scale(step)), m_limits.inkedOnly));
    m_paintedSeconds += m_clock() - start;
    return t;
}

TextureCache::Texture* TextureCache::Adopt(Scales& scales, int step, const ReadyPixels& ready) {
    Texture t;
    t.texture = MakeTexture(m_renderer, ready.pixels);
    t.scale = ready.scale;
    t.width = ready.pixels.width;
    t.height = ready.pixels.height;
    t.inked = ready.pixels.inked;
    t.opaque = ready.pixels.opaque;
    t.serial = ++m_made;
    t.colour = ready.pixels.colour;
    t.places = ready.places;
    if (!t.texture) return nullptr;
    m_bytes += Bytes(t);
    return &(scales.steps[step] = t);
}

void TextureCache::TakePaintedAside() {
    if (!m_aside) return;
    for (PaintWorker::Done& done : m_aside->TakeDone()) m_painted.push_back(std::move(done));
    // Uploading is bounded with painting (a frame begins within its time, so one always comes
    // in): a panel's worth of textures coming back at once is spread over frames.
    while (!m_painted.empty() && !OverPaintBudget()) {
        PaintWorker::Done done = std::move(m_painted.front());
        m_painted.pop_front();
        auto entry = m_entries.find(done.key);
        // Dropped meanwhile, or painted for a window size it no longer has.
        if (entry == m_entries.end() || entry->second.unit != done.unit || entry->second.steps.contains(done.step))
            continue;
        double start = m_clock();
        entry->second.asked = entry->second.next = false;
        // What the old scene asked for may come back in the new one's first frame: there only
        // what the frame draws counts as used.
        if (Texture* t = Adopt(entry->second, done.step, done.ready)) t->lastUsed = m_newScene ? m_frame - 1 : m_frame;
        m_paintedSeconds += m_clock() - start;
    }
}

TextureCache::Texture* TextureCache::Nearest(Steps& steps, int step) {
    Texture* best = nullptr;
    int distance = 0;
    for (auto& [s, t] : steps) {
        if (!best || std::abs(s - step) < distance) best = &t, distance = std::abs(s - step);
    }
    return best;
}

void TextureCache::Drop(Texture& t) {
    SDL_DestroyTexture(t.texture);
    t.texture = nullptr;
    m_bytes -= Bytes(t);
}

void TextureCache::DropOverBudget() {
    std::vector<Texture*> unused;
    for (auto& [key, scales] : m_entries)
        for (auto& [step, t] : scales.steps)
            if (t.lastUsed < m_frame) unused.push_back(&t);
    std::sort(unused.begin(), unused.end(),
              [](const Texture* a, const Texture* b) { return a->lastUsed < b->lastUsed; });
    for (Texture* t : unused) {
        if (m_bytes <= m_limits.bytes) break;
        Drop(*t);
    }
}

void TextureCache::DropUnusedBefore(long long frame) {
    for (auto& [key, scales] : m_entries)
        for (auto& [step, t] : scales.steps)
            if (t.texture && t.lastUsed < frame) Drop(t);
    for (auto entry = m_entries.begin(); entry != m_entries.end();) {
        Steps& steps = entry->second.steps;
        std::erase_if(steps, [](const auto& s) { return s.second.texture == nullptr; });
        entry = steps.empty() && !entry->second.asked ? m_entries.erase(entry) : std::next(entry);
    }
}

void TextureCache::Rest(const std::function<void()>& tidy) {
    DropUnusedBefore(m_frame - 1);
    // Letting go of fonts is text drawing too: in turn.
    auto inTurn = [tidy] {
        std::unique_lock turn = PaintTurn::Wait();
        tidy();
    };
    inTurn();
    if (m_aside) m_aside->Tidy(inTurn);
}

void TextureCache::NewScene() {
    if (m_aside) m_aside->ForgetAll();
    m_painted.clear();
    // What was asked for the old scene is asked again if the new one shows it, and painted
    // ahead again once.
    for (auto& [key, scales] : m_entries) scales.asked = scales.next = false;
    m_paintedAhead.clear();
    m_newScene = true;
}

void TextureCache::EndFrame() {
    if (m_bytes > m_limits.bytes) DropOverBudget();
    DropUnusedBefore(m_newScene ? m_frame : m_frame - framesKept);
    m_newScene = false;
    if (m_aside) m_aside->ForgetOlderThan(m_frame);
    ++m_frame;
    m_paintedSeconds = 0;
    m_standIns = 0;
}
