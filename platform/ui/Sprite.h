#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/data/Asset.h"

/// A picture drawn as an SVG file under data/sprites and named by its path there: "icons/gold". Its baked pixels are
/// read only when something is to be drawn with them.
class Sprite {
public:
    /// Baked pixels to an interface unit.
    static constexpr float kBakedScale = 2;

    static std::shared_ptr<Sprite> Load(const Data& name);
    static bool Exists(const std::string& name);
    /// Of every drawing, sorted.
    static std::vector<std::string> Names();

    const std::string& Name() const { return _name; }
    /// In interface units.
    Vec2 Size() const { return _size; }

    /// It has borders that keep their size when it is stretched.
    bool IsSliced() const { return _middle.Size() != _size; }
    /// What lies inside the borders, from the bottom left corner.
    Box2 Middle() const { return _middle; }
    /// Empty unless the middle is of one colour.
    std::optional<Color> MiddleColor() const;

    /// The picture at any size: red, green, blue and alpha, premultiplied, top row first. Reads the baked file.
    std::vector<std::uint8_t> Pixels(glm::ivec2 size) const;

private:
    std::optional<Color> FindMiddleColor() const;

    std::string _name;
    Vec2 _size;
    Box2 _middle;
    mutable std::optional<std::optional<Color>> _middleColor;
};
