// One registration function per area of the art; RegisterArt() calls them all.
#pragma once

void RegisterEmotionPictures();
void RegisterCardPictures();
void RegisterBoardPictures();
void RegisterHudPictures();
void RegisterPanelPictures();
void RegisterEventPictures();
void RegisterCharacterPictures();
void RegisterSounds();
void RegisterMusic();
