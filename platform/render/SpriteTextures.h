#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/render/gl/Texture.h"

class Material;

/// The sprites that meshes wear, loaded on first use.
class SpriteTextures {
public:
    /// The sprite that a shape's `texture` stands for: itself, or what the material has in that slot.
    static std::string NameFor(const std::string& texture, const Material* material);
    static bool Exists(const std::string& sprite);

    /// Premultiplied by its alpha, top row at v = 0. Null for no name, or one that cannot be read (logged once).
    const gl::Texture* Find(const std::string& sprite);

private:
    std::map<std::string, std::optional<gl::Texture>> _textures;
};
