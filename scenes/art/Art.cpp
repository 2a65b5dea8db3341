// Registers the game's pictures and sounds.
#include "scenes/art/Art.h"

#include "scenes/art/Registrars.h"

// RegisterScenes runs this before it loads the content, so the names are known by the time a scene
// is built.
void RegisterArt() {
    RegisterEmotionPictures();
    RegisterCardPictures();
    RegisterBoardPictures();
    RegisterHudPictures();
    RegisterPanelPictures();
    RegisterEventPictures();
    RegisterCharacterPictures();
    RegisterSounds();
    RegisterMusic();
}
