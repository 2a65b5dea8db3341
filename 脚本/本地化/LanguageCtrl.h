// The run's language: one flag, set on the scene's controller and never changed.
#pragma once
#include "platform/Behaviour.h"

class LanguageCtrl : public Behaviour {
    MW_BEHAVIOUR(LanguageCtrl)
public:
    bool isEnglish = false;  ///< true: English; false: Chinese

    MW_INSTANCE(LanguageCtrl)
    void Describe(Fields& f) override;
};

/// The English or the Chinese literal, by the language at this moment.
inline const char* Localised(const char* english, const char* chinese) {
    return LanguageCtrl::Instance()->isEnglish ? english : chinese;
}
