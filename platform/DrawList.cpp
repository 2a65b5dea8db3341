// FNV-1a over everything a draw list shows, so two runs can be compared by one number.
#include "platform/DrawList.h"

#include <cstring>

namespace {
// Fields are fed in one at a time, because the padding bytes of a whole struct are unspecified and
// could make equal lists hash differently. Bytes go in as they lie in memory, so the number also
// depends on the machine's byte order.
struct Fnv {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    void F(float v) {
        if (v == 0) v = 0;  // -0 and 0 look the same
        std::uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        Bytes(&bits, sizeof bits);
    }
    void I(int v) { Bytes(&v, sizeof v); }
    void V(Vec2 v) {
        F(v.x);
        F(v.y);
    }
    void C(const Colour& c) {
        F(c.r);
        F(c.g);
        F(c.b);
        F(c.a);
    }
};
}  // namespace

// The order of the calls is part of the result. A new visible field of DrawItem or TextStyle has
// to be added here, or two lists that differ only in it hash alike.
std::uint64_t DrawList::Hash() const {
    Fnv f;
    f.V(cameraPosition);
    f.F(halfHeight);
    f.F(aspect);
    f.C(background);
    auto item = [&f](const DrawItem& d) {
        f.I(static_cast<int>(d.kind));
        // The registry id stands for the picture; its pixels are not hashed.
        f.I(d.sprite);
        f.I(d.text);
        f.V(d.position);
        f.F(d.rotation);
        f.V(d.size);
        f.C(d.colour);
        f.F(d.flash);
        f.F(d.fill);
        f.I(static_cast<int>(d.fillMethod));
    };
    for (const DrawItem& d : items) item(d);
    f.I(static_cast<int>(items.size()));  // where the drawn end and what is painted ahead begins
    for (const DrawItem& d : ahead) item(d);
    for (const TextStyle& t : texts) {
        f.Bytes(t.text.data(), t.text.size());
        f.I(static_cast<int>(t.text.size()));
        f.F(t.fontSize);
        f.C(t.colour);
        f.V(t.box);
        f.F(t.minScale);
        f.I(static_cast<int>(t.align));
        f.I(t.bold);
        f.C(t.outline);
        f.I(t.shownBytes);
    }
    return f.h;
}
