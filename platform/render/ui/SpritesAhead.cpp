#include "platform/render/ui/SpritesAhead.h"

#include <set>

#include "platform/render/ui/Atlas.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

namespace {

/// Each takes a few milliseconds to bake: a drawing of this many square units, or a picture of this many pixels. A
/// picture larger than the screen is left, since it would keep the room of several others.
constexpr float kLargeArea = 150000;
constexpr float kLargePixels = 40000;

float Area(Vec2 size) {
    return size.x * size.y;
}

bool IsLarge(const Sprite& sprite) {
    return Area(sprite.Size()) >= kLargeArea;
}

/// How much an image of a fixed size on the screen stretches its sprite; 0 when that is not known ahead.
float FixedStretch(const Image& image) {
    const Rect* rect = image.node->Get<Rect>();
    const Canvas* canvas = image.node->GetInParents<Canvas>();
    if (!image.sprite || image.sprite->IsSliced() || !rect || !canvas || canvas->world) return 0;
    if (rect->anchor.Stretches(0) || rect->anchor.Stretches(1)) return 0;
    // A side of 0 is the sprite's own.
    const Vec2 size = glm::mix(rect->size, image.sprite->Size(), glm::lessThanEqual(rect->size, Vec2(0)));
    const Vec2 stretch = image.ShownBox({-size / 2.f, size / 2.f}).Size() / image.sprite->Size();
    return std::max(stretch.x, stretch.y);
}

}  // namespace

bool SpritesAhead::PrepareNext(Scene& scene, Atlas& atlas, float scale) {
    if (!_waiting) {
        _waiting = Find(scene, scale);
        return true;
    }
    if (_waiting->empty()) return false;
    const auto& [sprite, stretch] = _waiting->back();
    if (sprite->IsSliced()) sprite->MiddleColor();
    if (stretch > 0) atlas.Prepare(*sprite, stretch * scale);
    _waiting->pop_back();
    return true;
}

std::vector<SpritesAhead::Step> SpritesAhead::Find(Scene& scene, float scale) const {
    std::vector<Step> steps;
    std::set<std::string> shown;
    scene.Root().ForEachNode([&](const Node& node) {
        const auto* image = node.Get<Image>();
        if (!image || !image->sprite) return;
        shown.insert(image->sprite->Name());
        const float stretch = FixedStretch(*image);
        const Vec2 units = stretch * image->sprite->Size();
        if (Area(units) * scale * scale >= kLargePixels && Area(units) <= Area(Screen::SizeInUnits())) {
            steps.emplace_back(image->sprite, stretch);
        }
    });
    // What only templates show is met at its own size.
    for (const std::string& name : Sprite::Names()) {
        const Asset<Sprite> sprite(name);
        const bool isLarge = IsLarge(*sprite) && !shown.contains(name);
        if (sprite->IsSliced() || isLarge) steps.emplace_back(sprite, isLarge ? 1 : 0);
    }
    return steps;
}
