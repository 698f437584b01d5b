#pragma once

#include <map>
#include <string>

#include "platform/data/Asset.h"
#include "platform/data/Describe.h"

/// Named colours, numbers and pictures shared by everything drawn with them: a change shows on all users at once.
class Material {
public:
    static constexpr bool kPerScene = true;
    /// Multiplies the whole of a mesh.
    static constexpr const char* kColor = "_Color";
    /// Multiplies the shapes marked `tint`.
    static constexpr const char* kTintColor = "_TintColor";

    std::map<std::string, Color> colors;
    std::map<std::string, float> floats;
    /// Names of sprites.
    std::map<std::string, std::string> textures;

    void SetColor(const std::string& name, Color color) { colors[name] = color; }
    void SetFloat(const std::string& name, float value) { floats[name] = value; }
    void SetTexture(const std::string& name, std::string sprite) { textures[name] = std::move(sprite); }

    /// White, 0 and empty for what has not been set.
    Color GetColor(const std::string& name) const { return Find(colors, name); }
    float GetFloat(const std::string& name) const { return Find(floats, name); }
    std::string GetTexture(const std::string& name) const { return Find(textures, name); }

    DESCRIBE(Material, FIELDS(colors, floats, textures))

private:
    template <class T>
    static T Find(const std::map<std::string, T>& properties, const std::string& name) {
        const auto found = properties.find(name);
        return found == properties.end() ? T{} : found->second;
    }
};
