// The two scenes of the game (0 the main menu, 1 the game scene), registered with the
// SceneManager together with the content, pictures and sounds they need.
#pragma once

struct GameOptions {
    bool english = false;  ///< the run's language (`isEnglish` of `LanguageCtrl`)
    bool touch = false;    ///< touch mode (`isMobile` of `MouseCtrl`)
};

/// Makes the pictures and sounds, loads the content and registers both scene builders.
/// Returns false (after logging why) when the content is damaged.
bool RegisterScenes(const GameOptions& options);

/// Starts making the music both scenes open with on a worker thread, so that it is ready by
/// their first frame instead of holding that frame up.
void MakeOpeningMusicAhead();

/// The options the scenes were registered with (what the wire functions read for touch mode).
const GameOptions& CurrentOptions();
