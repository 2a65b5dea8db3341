// Every picture and sound of the game, made in code. RegisterArt() declares the pictures
// (painted lazily by the picture registry) and synthesizes the sound clips (about 0.05 s).
//
// Pictures, by name, with their size in world units (the view is 21.4 x 12):
//   card.frame, card.frame.arrow   2.0 x 2.8  card faces (arrow cards: blue rim, target mark)
//   card.cost                      0.62       cost badge; its number goes on the pale centre
//   card.pic.1 .. card.pic.33      1.6 x 0.95 effect pictures; card.pic.event the record card
//   emotion.<kind>                 1.4        the fifteen faces (happy .. anxious)
//   tile, tile.edge                1.6        ground tile and its highlight frame
//   marker.lock, marker.death      0.8        lock and death-damage markers; number at the centre
//   bullet.pos, bullet.nag         0.5        heart bullets
//   heart, heart.fill              1.8        the player's heart (hollow) and its fill, aligned
//   energy 1.3, clock 2.2, clock.hand 2.2 (pointing up at rotation 0, pivot at the centre)
//   drawpile 1.4 x 1.9, desk 6.6 x 5.6, background 21.4 x 12
//   banner.time 8 x 1.6, banner.day 6 x 1.4, button.endturn 3.2 x 1.2, button 3.2 x 1.1,
//   button.small 1.1, slider.track 6 x 0.5, slider.knob 0.75
//   panel.night, panel.morning, panel.death, panel.ending, menu.bg  21.4 x 12 (full screen)
//   panel.character 16 x 9, panel.deck 18 x 10.5, panel.settings 9 x 6, panel.tutorial 16 x 10
//     (a paper board; the band at the top holds the title)
//   menu.piece.1 .. menu.piece.4   4          floating pieces of the main menu
//   particle.spark, particle.heart 0.4; pointer 0.9 (tip at the centre); fade 21.4 x 12 black
//   event.<motif>.0 / .1           4.4 x 3    two frames; motifs classroom library canteen
//     playground exam rain friends homework music art sports night home bus festival final
//   character.1 .. character.9     2.0 x 2.4  companion portraits
//   lock.icon 0.6, arrow.node 0.35, arrow.head 0.7 (points up at rotation 0), tick 0.6,
//   tick.box 0.7
//
// Sounds: sound.0 .. sound.24 in the game's numbering, menu.1 (click) and menu.2 (hover).
// The four in `loopingSounds` are music made to loop without a seam; the rest play once.
#pragma once

#include "platform/Math.h"

/// Where a card's parts sit, relative to the card's centre, in world units (y up).
namespace cardLayout {
constexpr Vec2 title{0, 1.04f};
constexpr Vec2 picture{0, 0.32f};
constexpr Vec2 description{0, -0.64f};  ///< an area of 1.52 x 0.8
constexpr Vec2 cost{-0.8f, 1.2f};
}  // namespace cardLayout

/// Night (18), morning (19), the day (20) and day 5 (21).
inline constexpr const char* loopingSounds[] = {"sound.18", "sound.19", "sound.20", "sound.21"};

/// Registers all pictures and all sound clips; call once at start-up.
void RegisterArt();
