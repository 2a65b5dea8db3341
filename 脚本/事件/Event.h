// A desk event on screen: its picture fades in, its text is typed out (faster in English; a
// click, a tap or Space shows it whole),
// then its two options are revealed one after the other. Relies on
// EventButton for the options, PlayerCtrl, Music and LanguageCtrl.
#pragma once
#include <array>
#include <string>

#include "platform/Behaviour.h"
#include "脚本/事件/Typewriter.h"

class Event : public Behaviour {
    MW_BEHAVIOUR(Event)
public:
    std::string eventName;  ///< the Chinese name: the entity's name without "(Clone)"
    std::string englishName;
    float delay = 0;          ///< seconds per typed character
    bool isPlay = false;      ///< the typing sound is playing
    std::string fullText;     ///< taken from child 1
    std::string currentText;  ///< typed so far

    void Describe(Fields& f) override;
    void OnEnable() override;
    void Start() override;

    void ShowText();
    Sequence GetText();
    Sequence _ShowText();
    Sequence PlayMusic();
    /// The two option buttons, in order.
    std::array<Entity*, 2> Options() const;

private:
    Typewriter m_typing;
};
