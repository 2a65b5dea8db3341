#include "脚本/HoverClick.h"

#include "platform/Input.h"

bool HoverClicked(bool isOn, bool isMobile) { return isOn && (isMobile || Input::GetButtonDown()); }
