#include "platform/render/ui/SpritesAhead.h"

#include "platform/render/ui/Atlas.h"

namespace {

/// In square interface units: each takes several milliseconds to bake.
constexpr float kLargeArea = 150000;

bool IsLarge(const Sprite& sprite) {
    return sprite.Size().x * sprite.Size().y >= kLargeArea;
}

}  // namespace

bool SpritesAhead::PrepareNext(Atlas& atlas, float scale) {
    if (!_waiting) {
        _waiting.emplace();
        for (const std::string& name : Sprite::Names()) {
            const Asset<Sprite> sprite(name);
            if (sprite->IsSliced() || IsLarge(*sprite)) _waiting->push_back(sprite);
        }
        return true;
    }
    if (_waiting->empty()) return false;
    const Sprite& sprite = *_waiting->back();
    if (sprite.IsSliced()) sprite.MiddleColor();
    if (IsLarge(sprite)) atlas.Prepare(sprite, scale);
    _waiting->pop_back();
    return true;
}
