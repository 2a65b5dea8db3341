// The desk events: which one comes between turns, showing it, and its result on the desk.
#pragma once
#include "platform/Behaviour.h"

class EventCtrl : public Behaviour {
    MW_BEHAVIOUR(EventCtrl)
public:
    static EventCtrl* Instance();
    void Describe(Fields& f) override;
    /// Shows one event: the full-grid one, the final one, or one from the pools.
    /// Virtual so that test fixtures can record which event was asked for.
    virtual void InsEvent(bool isFull, bool isFinal);
};
