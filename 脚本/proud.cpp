/*
 * Its growth is a plain AddBuff(1), with no lock tested here.
 */
#include "脚本/proud.h"

#include "脚本/Emotion.h"

void proud::Act(Emotion& self) const { self.AddBuff(1); }
