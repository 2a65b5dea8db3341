#include "脚本/CardBase.h"

#include "脚本/DumpValues.h"

void CardBase::Describe(Fields& f) {
    f("isShow", isShow);
    f("isInCreatCard", isInCreatCard);
    f("isUse", isUse);
    f("startSort", startSort);
    f("isFollowMouse", isFollowMouse);
    f("isOnHand", isOnHand);
    f("isDiscard", isDiscard);
    f("startPos", startPos);
    f("startQuater", startQuater);
    auto tweens = TweenIds(tweenerList);
    f("tweenerList", tweens);
    f("startText", startText);
    f("target", target);
    auto follow = TweenIds(t0);
    f("t0", follow);
    f("isConsume", isConsume);
    f("_isConsume", _isConsume);
    f("isDamage", isDamage);
    f("isInsist", isInsist);
    f("isDraw", isDraw);
    f("emotionShow", emotionShow);
    f("arrowType", arrowType);
    f("isArrow", isArrow);
    f("energy", energy);
    f("cardNum", cardNum);
    f("currentEnergy", currentEnergy);
    f("buff", buff);
    f("debuff", debuff);
    f("damage", damage);
    f("InsHealth", InsHealth);
    f("extraCardNum", extraCardNum);
    f("buff1", buff1);
    f("debuff1", debuff1);
    f("damage1", damage1);
    f("InsHealth1", InsHealth1);
    f("showCard", showCard);
    f("isChange", isChange);
    f("cd", cd);
    f("_emoShow", _emoShow);
    f("isOn", isOn);
}

void CardBase::Awake() {}
void CardBase::OnEnable() {}
void CardBase::Start() {}
void CardBase::Update() {}
void CardBase::OnDestroy() {}
void CardBase::UpdateCardText() {}
void CardBase::ChangeCard() {}
