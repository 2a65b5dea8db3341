// Where everything is drawn. The field (tiles, emotions, desk) lies under the hand and the
// HUD; panels lie over both, with their shown cards at the orders the card code gives them
// (100, 110); events and the arrow come next; the fade screen covers everything but the
// settings panel and the pointer.
#pragma once
#include "scenes/build/Builder.h"

namespace build::layers {
inline constexpr Layer backdrop{SortLayer::Background, 0};
inline constexpr Layer tile{SortLayer::Field, 0};
inline constexpr Layer edge{SortLayer::Field, 1};
inline constexpr Layer desk{SortLayer::Field, 2};
inline constexpr Layer deskPicture{SortLayer::Field, 3};
inline constexpr Layer deskText{SortLayer::Field, 4};
inline constexpr Layer character{SortLayer::Field, 5};
inline constexpr Layer emotionBody{SortLayer::Field, 10};
inline constexpr Layer emotionPlate{SortLayer::Field, 11};
inline constexpr Layer emotionLabel{SortLayer::Field, 12};
inline constexpr Layer marker{SortLayer::Field, 14};
inline constexpr Layer markerText{SortLayer::Field, 15};
inline constexpr Layer bullet{SortLayer::Field, 20};
inline constexpr Layer particle{SortLayer::Field, 30};
inline constexpr Layer card{SortLayer::Ui, 5};  // the card code re-sorts cards and their children
inline constexpr Layer hud{SortLayer::Ui, 40};
inline constexpr Layer hudText{SortLayer::Ui, 42};
// Over the field and the HUD alike: numbers rise from emotions and from the heart.
inline constexpr Layer number{SortLayer::Ui, 45};
inline constexpr Layer preview{SortLayer::Ui, 60};  // children sort +1 and +2
inline constexpr Layer banner{SortLayer::Ui, 70};
inline constexpr Layer bannerText{SortLayer::Ui, 71};
inline constexpr Layer panel{SortLayer::Ui, 80};
inline constexpr Layer hurt{SortLayer::Ui, 85};
// Under the panels' texts and under a composed card resting at 100; a companion's choice card
// lifts its own glow to 100, under the card at 110.
inline constexpr Layer glow{SortLayer::Ui, 90};
inline constexpr Layer panelText{SortLayer::Ui, 92};
inline constexpr Layer panelButton{SortLayer::Ui, 93};
inline constexpr Layer panelButtonText{SortLayer::Ui, 94};
inline constexpr Layer sleepBanner{SortLayer::Ui, 95};
inline constexpr Layer sleepBannerText{SortLayer::Ui, 96};
inline constexpr Layer eventBackdrop{SortLayer::Ui, 120};
inline constexpr Layer eventPanel{SortLayer::Ui, 121};
inline constexpr Layer eventPicture{SortLayer::Ui, 122};
inline constexpr Layer eventText{SortLayer::Ui, 123};
inline constexpr Layer eventButton{SortLayer::Ui, 123};
inline constexpr Layer eventFill{SortLayer::Ui, 124};
inline constexpr Layer eventLabel{SortLayer::Ui, 125};
// The settings button and the speed shown beside it work over events and the night too.
inline constexpr Layer settingsButton{SortLayer::Ui, 126};
inline constexpr Layer settingsButtonText{SortLayer::Ui, 127};
// The rule words' boxes, over every panel, card and event they explain.
inline constexpr Layer glossary{SortLayer::Ui, 140};
inline constexpr Layer glossaryText{SortLayer::Ui, 141};
inline constexpr Layer arrow{SortLayer::Ui, 150};
inline constexpr Layer fade{SortLayer::Overlay, 0};
inline constexpr Layer fadePicture{SortLayer::Overlay, 1};
inline constexpr Layer fadeText{SortLayer::Overlay, 2};
// Over the fade screen too: the panel pauses the week, so a fade it stops half way would
// otherwise cover its buttons for good.
inline constexpr Layer settings{SortLayer::Overlay, 4};
inline constexpr Layer settingsText{SortLayer::Overlay, 6};
// The question before leaving the week, over the settings panel.
inline constexpr Layer question{SortLayer::Overlay, 8};
inline constexpr Layer pointer{SortLayer::Overlay, 10};
}  // namespace build::layers
