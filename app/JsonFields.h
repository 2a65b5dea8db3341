// A Fields visitor that writes a behaviour's fields into a JSON object for the dump:
// a reference is the path of its entity (or null), a template is "template:NAME", an
// enumeration value is its name, and floats are rounded so dumps compare byte for byte.
#pragma once
#include <nlohmann/json.hpp>

#include "platform/Fields.h"

class Scene;

/// Four decimals, and never "-0".
double RoundForDump(double value);
nlohmann::ordered_json DumpVector(Vec3 v);

class JsonFields : public Fields {
public:
    JsonFields(const Scene& scene, nlohmann::ordered_json& out) : m_scene(scene), m_out(out) {}
    void Field(const char* name, bool& v) override;
    void Field(const char* name, int& v) override;
    void Field(const char* name, float& v) override;
    void Field(const char* name, std::string& v) override;
    void Field(const char* name, Vec2& v) override;
    void Field(const char* name, Vec3& v) override;
    void Field(const char* name, std::vector<int>& v) override;
    void Field(const char* name, std::vector<float>& v) override;
    void Field(const char* name, std::vector<std::string>& v) override;
    void EnumField(const char* name, int value, std::span<const char* const> names) override;
    void RefField(const char* name, RefBase& ref) override;
    void RefListField(const char* name, std::span<RefBase*> refs) override;

private:
    nlohmann::ordered_json Reference(const RefBase& ref) const;
    const Scene& m_scene;
    nlohmann::ordered_json& m_out;
};
