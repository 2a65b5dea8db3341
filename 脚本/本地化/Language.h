// A scene text in two languages: the scene gives the Chinese text, this holder the English
// one; the entity's text is switched once, when the entity starts.
#pragma once
#include <string>

#include "platform/Behaviour.h"

class Language : public Behaviour {
    MW_BEHAVIOUR(Language)
public:
    std::string englishText;
    std::string chineseText;  ///< taken from the entity's text at start

    void Describe(Fields& f) override;
    void Start() override;
};
