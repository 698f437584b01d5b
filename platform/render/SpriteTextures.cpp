/*
 * Turns sprite names into mipmapped textures and keeps the outcome of each first lookup, failures
 * included, so that a name is loaded at most once.
 */
#include "platform/render/SpriteTextures.h"

#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/ui/Sprite.h"

namespace {

std::optional<gl::Texture> Load(const std::string& name) {
    if (!SpriteTextures::Exists(name)) {
        Log::Error("There is no sprite {}", name);
        return std::nullopt;
    }
    const Asset<Sprite> sprite(name);
    const glm::ivec2 size = glm::ceil(sprite->Size() * Sprite::kBakedScale);
    gl::Texture texture(size, gl::Texture::Format::Rgba, sprite->Pixels(size).data());
    texture.BuildMipmaps();
    return texture;
}

}  // namespace

// A name that starts with an underscore is a slot to look up in the material. Without a material
// it becomes an empty name, for which Find returns null.
std::string SpriteTextures::NameFor(const std::string& texture, const Material* material) {
    if (!texture.starts_with('_')) return texture;
    return material ? material->GetTexture(texture) : "";
}

bool SpriteTextures::Exists(const std::string& sprite) {
    return Sprite::Exists(sprite);
}

const gl::Texture* SpriteTextures::Find(const std::string& sprite) {
    if (sprite.empty()) return nullptr;
    // A failed load stays in the map as an empty optional, which stops it from being tried again.
    // Map nodes do not move, so pointers handed out earlier outlive later insertions.
    const auto [entry, isNew] = _textures.try_emplace(sprite);
    if (isNew) entry->second = Load(sprite);
    return entry->second ? &*entry->second : nullptr;
}
