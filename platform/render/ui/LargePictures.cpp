/*
 * Spreads the baking of big sprites over many calls: the first only gathers the list, and each
 * later one bakes the last entry and drops it, until none is left.
 */
#include "platform/render/ui/LargePictures.h"

#include "platform/render/ui/Atlas.h"

namespace {

/// In square interface units.
constexpr float kLeastArea = 150000;

}  // namespace

bool LargePictures::PrepareNext(Atlas& atlas, float scale) {
    if (!_waiting) {
        _waiting.emplace();
        for (const std::string& name : Sprite::Names()) {
            const Asset<Sprite> sprite(name);
            if (sprite->Size().x * sprite->Size().y >= kLeastArea) _waiting->push_back(sprite);
        }
        // True even if the list came out empty; the next call then returns false.
        return true;
    }
    if (_waiting->empty()) return false;
    atlas.Prepare(*_waiting->back(), scale);
    _waiting->pop_back();
    return true;
}
