// Every picture and sound of the game, made in code. RegisterArt() declares the pictures
// (painted lazily by the picture registry) and the sound clips (synthesized when first played).
//
// Pictures, by name, with the size in world units they are drawn for (the view is 21.4 x 12;
// shown at another shape they stretch):
//   card.frame, card.frame.arrow   1.6 x 2.2  card faces (arrow cards: blue rim, aiming marks);
//                                             title band at y 0.84, picture well at 0.16,
//                                             text area at -0.7 (from the card's centre, y up)
//   card.cost 0.46 (its number goes on the pale centre); card.pic.1 .. 33, card.pic.event
//                                  1.36 x 0.92 effect pictures and the record card
//   emotion.<kind>                 1.4        the fifteen faces (happy .. anxious)
//   tile, tile.edge                1.45 x 1.35 ground tile and its highlight frame
//   marker.lock 0.9, marker.death 0.42 (a number sits on the centre of each)
//   bullet.pos, bullet.nag 0.35; heart, heart.fill 1.2 (hollow heart and its fill, aligned)
//   energy 1.2, drawpile 1.0 x 1.3, clock 2 (face centred), clock.hand 0.16 x 0.8 (points up;
//     pivot at 91% of its height), desk 3.8 x 4.6 (picture area above, text lines below)
//   background 21.4 x 12 (a classroom and a wooden desk top)
//   banner.time 2.4 x 0.8, banner.day 4.6 x 1.4, button.endturn 2.4 x 0.95, button 2.8 x 0.82,
//   button.small 1.8 x 0.55, slider.track 4 x 0.35, slider.knob 0.5
//   panel.night, panel.morning, menu.bg  21.4 x 12 (full screen)
//   panel.death, panel.ending      12 x 7     fading to black at the edges, for the fade screen
//   panel.character 14 x 8.4, panel.deck 19.5 x 11, panel.settings 8 x 5.4, panel.tutorial
//     14 x 8.6 (a paper board; the band at the top holds the title)
//   menu.piece.1 .. menu.piece.4   square     floating pieces of the main menu
//   particle.spark, particle.heart 0.4; pointer 0.5 (tip at the centre); fade 21.4 x 12 black
//   glow 1.8                       a round warm halo with rays, behind offered and composed cards
//   event.<motif>.0 / .1           4.2 x 3.1  two frames; motifs classroom library canteen
//     playground exam rain friends homework music art sports night home bus festival final
//   character.1 .. character.9     2 x 2      companion portraits
//   lock.icon 0.5, arrow.node 0.3, arrow.head 0.55 (points up at rotation 0), tick 0.5,
//   tick.box 0.55
//
// Sounds: sound.0 .. sound.24 in the game's numbering, menu.1 (click) and menu.2 (hover).
// The four in `loopingSounds` are music made to loop without a seam; the rest play once.
#pragma once

/// Night (18), morning (19), the day (20) and day 5 (21).
inline constexpr const char* loopingSounds[] = {"sound.18", "sound.19", "sound.20", "sound.21"};

/// Registers all pictures and all sound clips; call once at start-up.
void RegisterArt();
