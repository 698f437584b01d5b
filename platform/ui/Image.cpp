/*
 * Gives a picture's natural size, the texture's before the sprite's, and the centred part of a box
 * it takes with its proportions kept.
 */
#include "platform/ui/Image.h"

#include "platform/render/Material.h"
#include "platform/render/RenderTexture.h"

REGISTER(Image)

Box2 Image::ShownBox(const Box2& box) const {
    if (!keepAspect || (!sprite && !texture)) return box;
    const Vec2 size = PreferredSize(0);
    const Vec2 stretch = box.Size() / size;
    // The smaller ratio fits both ways: 100 by 50 in a box of 200 by 200 has ratios 2 and 4, and
    // takes 200 by 100.
    const Vec2 half = size * std::min(stretch.x, stretch.y) / 2.f;
    return {box.Centre() - half, box.Centre() + half};
}

Vec2 Image::PreferredSize(float) const {
    if (texture) return texture->size;
    return sprite ? sprite->Size() : Vec2(0);
}
