#include "platform/render/SpriteTextures.h"

#include <stb_image.h>

#include "platform/core/Log.h"
#include "platform/render/Material.h"

namespace {

std::string PathOf(const std::string& sprite) {
    return Assets::BakedPath("sprites/" + sprite + ".png");
}

std::optional<gl::Texture> Load(const std::string& sprite) {
    glm::ivec2 size;
    stbi_uc* pixels = stbi_load(PathOf(sprite).c_str(), &size.x, &size.y, nullptr, STBI_rgb_alpha);
    if (!pixels) {
        Log::Error("There is no sprite {}", sprite);
        return std::nullopt;
    }
    for (stbi_uc* pixel = pixels; pixel != pixels + size.x * size.y * 4; pixel += 4) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = pixel[channel] * pixel[3] / 255;
    }
    gl::Texture texture(size, gl::Texture::Format::Rgba, pixels);
    stbi_image_free(pixels);
    texture.BuildMipmaps();
    return texture;
}

}  // namespace

std::string SpriteTextures::NameFor(const std::string& texture, const Material* material) {
    if (!texture.starts_with('_')) return texture;
    return material ? material->GetTexture(texture) : "";
}

bool SpriteTextures::Exists(const std::string& sprite) {
    return stbi_info(PathOf(sprite).c_str(), nullptr, nullptr, nullptr);
}

const gl::Texture* SpriteTextures::Find(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    const auto [entry, isNew] = _textures.try_emplace(sprite);
    if (isNew) entry->second = Load(sprite);
    return entry->second ? &*entry->second : nullptr;
}
