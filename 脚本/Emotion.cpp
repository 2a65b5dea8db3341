#include "脚本/Emotion.h"

#include "脚本/EmotionKind.h"
#include "脚本/Ground.h"

void Emotion::Describe(Fields& f) {
    f("emotionShow", emotionShow);
    f("emoType", emoType);
    f("emoNum", emoNum);
    f("isNagtive", isNagtive);
    f("ground", ground);
    f("health", health);
    f("isDeath", isDeath);
    f("cd", cd);
    f("lockTime", lockTime);
    f("deathDamage", deathDamage);
    f("_deathBone", _deathBone);
    f("_lock", _lock);
    f("isQ", isQ);
    f("isHurt", isHurt);
    f("isInNoTarget", isInNoTarget);
    f("_emoShow", _emoShow);
}

void Emotion::Start() {}
void Emotion::Update() {}
void Emotion::OnTriggerEnter(Entity&) {}
void Emotion::OnTriggerStay(Entity&) {}
void Emotion::OnTriggerExit(Entity&) {}
void Emotion::OnDestroy() {}
void Emotion::Hurt(int, bool) {}
void Emotion::AngryHurt(int) {}
void Emotion::HurtBullet(Ref<Entity>, int) {}
void Emotion::AddBuff(int) {}
void Emotion::GetDeathDamage(int) {}
void Emotion::DeathDamage() {}
void Emotion::LockEmotion(int) {}
void Emotion::LockText() {}
void Emotion::HurtPlayer() {}
void Emotion::InsEmo(Ref<Entity>) {}
void Emotion::QScaleChange() {}
void Emotion::emoEffect() {}
void Emotion::FreeExcited() {}
void Emotion::fearChangePos() {}
Sequence Emotion::_Hurt(int, bool) { co_return; }
Sequence Emotion::_HurtBullet(Ref<Entity>, int) { co_return; }
Sequence Emotion::_HurtPlayer() { co_return; }
Sequence Emotion::_QScaleChange() { co_return; }
Sequence Emotion::NoTarget() { co_return; }
Sequence Emotion::ScaleChangeObj(Ref<Entity>, float) { co_return; }
const EmotionKind& Emotion::Kind() const { return EmotionKind::Of(emoType); }
Ground* Emotion::Tile() const { return ground ? ground->Get<Ground>() : nullptr; }
Entity* Emotion::Body() const { return entity().GetChild(0); }
Entity* Emotion::Plate() const { return entity().GetChild(1); }
Text* Emotion::Label() const { return Plate()->GetChild(0)->Get<Text>(); }
bool Emotion::MoveToFreeNeighbour() { return false; }
void Emotion::SideText(const std::string&) {}
Ref<Entity> Emotion::ProudOrRandomTarget() { return {}; }
void Emotion::BreakLock() {}
void Emotion::Die() {}
void Emotion::Hover() {}
