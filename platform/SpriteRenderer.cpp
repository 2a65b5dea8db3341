// The material floats of a sprite renderer, by name.
#include "platform/Components.h"

namespace {
constexpr const char* FlashAmount = "_FlashAmount";
}

void SpriteRenderer::SetFloat(const std::string& property, float value) {
    if (property == FlashAmount) flashAmount = value;
}

float SpriteRenderer::GetFloat(const std::string& property) const { return property == FlashAmount ? flashAmount : 0; }
