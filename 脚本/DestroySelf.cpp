/*
 * Ends its entity through one delayed Destroy, without a per-frame countdown.
 */
#include "脚本/DestroySelf.h"

void DestroySelf::Describe(Fields&) {}

void DestroySelf::Start() { Destroy(&entity(), 2); }
