// The names and paths of what the scene builders make: the contract between the scene trees
// and the wire functions, which look entities up by these (Scene::Find, FindTemplate).
// Under "Canvas" (scaled 1/100) every length is in hundredths of a world unit.
#pragma once
#include <string>

#include "scenes/Content.h"

namespace names {

// --- game scene: roots, in tree order ---
inline constexpr const char* camera = "Main Camera";
inline constexpr const char* languageCtrl = "LanguageCtrl";  ///< carries LanguageCtrl (set by the builder)
inline constexpr const char* music = "Music";          ///< children: one AudioSource each, sound 0 … 24 in order
inline constexpr const char* roundCtrl = "RoundCtrl";  ///< empty controller entities
inline constexpr const char* playerCtrl = "PlayerCtrl";
inline constexpr const char* emotionCtrl = "EmotionCtrl";
inline constexpr const char* cardCtrl = "CardCtrl";
inline constexpr const char* attackSense = "AttackSense";
inline constexpr const char* handManager = "HandManager";
inline constexpr const char* handCurve = "HandCurve";  ///< Spline with the three knots
inline constexpr const char* discardPoint = "DiscardPoint";
inline constexpr const char* background = "背景";      ///< the field's backdrop
inline constexpr const char* clock = "背景/钟";        ///< child 0 the hand, child 1 the text
inline constexpr const char* characterBox = "角色栏";  ///< children 0 and 1: the two slots
inline constexpr const char* grid = "GroundCtrl";      ///< children: the tiles in tile order, tag "ground"
inline constexpr const char* desk = "桌面事件";        ///< child 0 the picture (sprite), child 1 the result text
inline constexpr const char* eventCtrl = "EventCtrl";  ///< image backdrop (alpha 0) and group
inline constexpr const char* pointer = "Pointer";      ///< play-mode tag, sprite, circle trigger area
inline constexpr const char* cardArrow = "CardArrow";  ///< group alpha 0
/// The desk display's reward lines, under its result text.
inline constexpr const char* deskRewards = "桌面事件/奖励";
inline constexpr const char* glossary = "词汇";  ///< children: the boxes, inactive; child 0 of each its text

// --- game scene: the canvas ---
inline constexpr const char* canvas = "Canvas";
inline constexpr const char* canvasBackground = "Canvas/背景";
inline constexpr const char* hud = "Canvas/操作";  ///< carries the keys (Shortcuts)
inline constexpr const char* cardSlot = "Canvas/操作/卡牌位置";
inline constexpr const char* energy = "Canvas/操作/费用";          ///< child 0 the energy text
inline constexpr const char* drawPile = "Canvas/操作/抽牌";        ///< child 0 the pile's count (spawn point)
inline constexpr const char* heart = "Canvas/操作/精神";           ///< child 0 fill image, child 1 text
inline constexpr const char* endButton = "Canvas/操作/结束回合";   ///< animator, group, trigger area
inline constexpr const char* pileButton = "Canvas/操作/牌堆";      ///< opens the draw pile (isAll false)
inline constexpr const char* deckButton = "Canvas/操作/全部卡牌";  ///< opens the whole deck (isAll true)
inline constexpr const char* settingsButton = "Canvas/操作/设置";  ///< opens the settings panel
inline constexpr const char* speedBadge = "Canvas/操作/速度";      ///< the game speed while not normal

inline constexpr const char* turnShow = "Canvas/操作/时间";    ///< animator "show"; child 0 text
inline constexpr const char* dayShow = "Canvas/操作/星期";     ///< animator "show"; child 0 text
inline constexpr const char* sleepTimeUI = "Canvas/睡觉时间";  ///< group alpha 0
inline constexpr const char* hurtPanel = "Canvas/受伤";        ///< group alpha 0
/// Child 0 the morning screen (child 1 its title, 2 the day counter `DayShow`, 3 a hint,
/// 4 the determination text; child 0 four times down holds the twelve slots), child 1 the
/// composition area, child 2 the over-night button, child 3 the start-day button.
inline constexpr const char* sleepPanel = "Canvas/睡眠面板";
inline constexpr const char* characterPanel = "Canvas/角色面板";  ///< child 0/0 holds three slots
/// Child 0/0/0 holds the card slots, child 1 the close button (trigger area off).
inline constexpr const char* deckPanel = "Canvas/牌组面板";
/// Scale 0; child 0 the volume slider, child 1 the close button, child 2 the main-menu button.
inline constexpr const char* settingsPanel = "Canvas/设置面板";
/// Inactive; child 0 the pages, child 1 the next button, child 2 the previous button (alpha 0.3),
/// child 3 the start button (alpha 0, trigger area off).
inline constexpr const char* tutorial = "Canvas/教程";
inline constexpr const char* fade = "Canvas/黑白屏";  ///< child 0 the ending picture, child 1 the death picture

// --- game scene: templates ---
inline std::string Card(const CardData& c) { return c.id; }  ///< tag "card", children 0 … 3
inline constexpr const char* customCard = "customCard";
inline std::string Enchantment(const EnchantmentCard& e) { return "enchantment." + e.id; }
std::string Emotion(emotionType kind);      ///< "emotion.happy": the unit on a tile
std::string EmotionInfo(emotionType kind);  ///< "emotionInfo.happy": the hover card and card preview
inline std::string Character(int n) { return "character." + std::to_string(n); }  ///< sits in a slot
/// The choice card on the panel and, cloned with isShow, the character's detail card.
inline std::string CharacterShow(int n) { return "characterShow." + std::to_string(n); }
inline std::string Event(const EventData& e) { return e.eventName; }
inline constexpr const char* addNumber = "addNumber";  ///< text on the root
inline constexpr const char* posHurtNumber = "posHurtNumber";
inline constexpr const char* nagHurtNumber = "nagHurtNumber";
inline constexpr const char* emoLock = "emoLock";      ///< child 0 the count
inline constexpr const char* deathBone = "deathBone";  ///< child 0 the count
inline constexpr const char* posHeartBullet = "posHeartBullet";
inline constexpr const char* nagHeartBullet = "nagHeartBullet";
inline constexpr const char* emoParticle = "emoParticle";
inline constexpr const char* hurtParticle = "hurtParticle";
inline constexpr const char* UIParticle = "UIParticle";
inline constexpr const char* exciedBoomParticle = "exciedBoomParticle";
inline constexpr const char* anixousShadow = "anixousShadow";
inline constexpr const char* cardLight = "cardLight";
inline constexpr const char* edge = "edge";  ///< child 0 the frame's sprite (alpha 0)
inline constexpr const char* arrowNode = "ArrowNodeTemplate";
inline constexpr const char* arrowHead = "ArrowHeadTemplate";

// --- main menu ---
inline constexpr const char* menuBackground = "Canvas/背景";  ///< children: the pieces (scale 0)
inline constexpr const char* menuStart = "Canvas/开始";       ///< trigger area, group
inline constexpr const char* menuQuit = "Canvas/退出";
inline constexpr const char* menuTick = "Canvas/跳过教程";  ///< child 0/0 the tick label
inline constexpr const char* menuFade = "Canvas/黑白屏";

// --- both scenes ---
inline constexpr const char* openingMusic = "sound.20";  ///< the day music's clip, which both scenes open with

}  // namespace names
