// A visitor over a behaviour's fields, by their names. One list of fields per behaviour
// serves the state dump and the re-pointing of references when an entity is cloned.
#pragma once
#include <span>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"

class Fields {
public:
    virtual ~Fields() = default;
    virtual void Field(const char* name, bool& v) = 0;
    virtual void Field(const char* name, int& v) = 0;
    virtual void Field(const char* name, float& v) = 0;
    virtual void Field(const char* name, std::string& v) = 0;
    virtual void Field(const char* name, Vec2& v) = 0;
    virtual void Field(const char* name, Vec3& v) = 0;
    virtual void Field(const char* name, std::vector<int>& v) = 0;
    virtual void Field(const char* name, std::vector<float>& v) = 0;
    virtual void Field(const char* name, std::vector<std::string>& v) = 0;
    /// An enumeration value with the names of its values, in order from 0.
    virtual void EnumField(const char* name, int value, std::span<const char* const> names) = 0;
    virtual void RefField(const char* name, RefBase& ref) = 0;
    virtual void RefListField(const char* name, std::span<RefBase*> refs) = 0;

    template <class T>
    void operator()(const char* name, T& v) {
        if constexpr (std::is_enum_v<T>) {
            EnumField(name, static_cast<int>(v), EnumNames(v));
        } else if constexpr (std::is_base_of_v<RefBase, T>) {
            RefField(name, v);
        } else {
            Field(name, v);
        }
    }
    template <class T>
    void operator()(const char* name, std::vector<Ref<T>>& list) {
        std::vector<RefBase*> refs;
        refs.reserve(list.size());
        for (auto& r : list) refs.push_back(&r);
        RefListField(name, refs);
    }
    template <class T>
    void operator()(const char* name, std::vector<T>& list) requires std::is_enum_v<T> {
        std::vector<int> values;
        for (auto v : list) values.push_back(static_cast<int>(v));
        Field(name, values);
    }
};

/// Names the values of an enumeration for the dump: MW_ENUM_NAMES(ArrowType, "none", ...).
#define MW_ENUM_NAMES(E, ...)                                       \
    inline std::span<const char* const> EnumNames(E) {              \
        static constexpr const char* const names[] = {__VA_ARGS__}; \
        return names;                                               \
    }
