/*
 * Writes each visited field under its own name into the JSON object handed to the visitor. Floats,
 * alone or in vectors and lists, pass through RoundForDump. Entity references pass through
 * Reference, which asks the scene for the path of an ordinary entity but walks the parents itself
 * for a template. The object keeps insertion order, so fields appear in the order they are
 * visited.
 */
#include "app/JsonFields.h"

#include <cmath>

#include "platform/Scene.h"

double RoundForDump(double value) {
    double rounded = std::round(value * 1e4) / 1e4;
    // Negative zero compares equal to zero, so this swaps it for a plain 0.0: -0.00004 scales to
    // -0.4, rounds to -0 and comes back as 0.
    return rounded == 0 ? 0.0 : rounded;
}

nlohmann::ordered_json DumpVector(Vec3 v) { return {RoundForDump(v.x), RoundForDump(v.y), RoundForDump(v.z)}; }

void JsonFields::Field(const char* name, bool& v) { m_out[name] = v; }
void JsonFields::Field(const char* name, int& v) { m_out[name] = v; }
void JsonFields::Field(const char* name, float& v) { m_out[name] = RoundForDump(v); }
void JsonFields::Field(const char* name, std::string& v) { m_out[name] = v; }
void JsonFields::Field(const char* name, Vec2& v) { m_out[name] = {RoundForDump(v.x), RoundForDump(v.y)}; }
void JsonFields::Field(const char* name, Vec3& v) { m_out[name] = DumpVector(v); }
void JsonFields::Field(const char* name, std::vector<int>& v) { m_out[name] = v; }
void JsonFields::Field(const char* name, std::vector<std::string>& v) { m_out[name] = v; }

void JsonFields::Field(const char* name, std::vector<float>& v) {
    auto& list = m_out[name] = nlohmann::ordered_json::array();
    for (float f : v) list.push_back(RoundForDump(f));
}

void JsonFields::EnumField(const char* name, int value, std::span<const char* const> names) {
    // A value outside the names is printed as its number rather than hidden.
    if (value >= 0 && static_cast<std::size_t>(value) < names.size())
        m_out[name] = names[value];
    else
        m_out[name] = value;
}

void JsonFields::RefField(const char* name, RefBase& ref) { m_out[name] = Reference(ref); }

void JsonFields::RefListField(const char* name, std::span<RefBase*> refs) {
    auto& list = m_out[name] = nlohmann::ordered_json::array();
    for (RefBase* ref : refs) list.push_back(Reference(*ref));
}

nlohmann::ordered_json JsonFields::Reference(const RefBase& ref) const {
    const Entity* e = ref.entity();
    // A reference that yields no entity becomes JSON null, which cannot be mistaken for a path.
    if (!e) return nullptr;
    if (!e->isTemplate()) return m_scene.PathOf(*e);
    std::string path = e->name;
    // Each parent goes in front, so c under b under a gives "template:a/b/c".
    for (const Entity* up = e->parent(); up; up = up->parent()) path = up->name + "/" + path;
    return "template:" + path;
}
