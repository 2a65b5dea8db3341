// A behaviour that records its lifecycle calls into a shared journal, for order and timing tests.
#pragma once
#include <string>
#include <vector>

#include "platform/Behaviour.h"

using Journal = std::vector<std::string>;

class Probe : public Behaviour {
    MW_BEHAVIOUR(Probe)
public:
    explicit Probe(Journal* journal = nullptr) : journal(journal) {}
    Journal* journal;
    /// Runs at the end of Update (once per frame), to act during the Update step.
    std::function<void(Probe&)> onUpdate;
    Ref<Entity> target;
    std::vector<Ref<Entity>> targets;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate(*this);
    }
    void OnTriggerEnter(Entity& other) override { Note("Enter " + other.name); }
    void OnTriggerStay(Entity& other) override { Note("Stay " + other.name); }
    void OnTriggerExit(Entity& other) override { Note("Exit " + other.name); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Describe(Fields& f) override {
        f("target", target);
        f("targets", targets);
    }
    void Note(const std::string& what) {
        if (journal) journal->push_back(entity().name + " " + what);
    }
};

/// The entries of `journal` that start with `prefix`.
inline Journal Only(const Journal& journal, const std::string& prefix) {
    Journal out;
    for (auto& line : journal)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}
