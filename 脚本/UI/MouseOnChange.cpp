#include "脚本/UI/MouseOnChange.h"

void MouseOnChange::Describe(Fields&) {}
void MouseOnChange::Update() {}
void MouseOnChange::OnTriggerEnter(Entity&) {}
void MouseOnChange::OnTriggerExit(Entity&) {}
void MouseOnChange::EndTurn() {}
