#include "脚本/UI/PausePanel.h"

#include "platform/Time.h"

void PausePanel::Awake() { entity().runsInPause = true; }

void PausePanel::Update() { Time::SetPaused(entity().localScale.x > 0); }

// Leaving the scene while it shows must not leave the next one paused.
void PausePanel::OnDestroy() { Time::SetPaused(false); }
