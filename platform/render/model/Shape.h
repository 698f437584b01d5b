#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/data/Data.h"
#include "platform/render/model/Solid.h"

/// One entry of a model as it was written: a primitive or a group of shapes, with its place and paint.
struct Shape {
    using Colors = std::vector<Color>;

    /// How a shape is drawn. A group passes it on to what is in it.
    struct Style {
        bool tint = false;
        bool glow = false;
        bool ground = false;
        bool shadow = true;
    };

    /// Strews random picks of the children over an area.
    struct Scatter {
        bool IsFree(Vec2 point) const;

        int count = 0;
        int seed = 0;
        Box2 area;
        std::vector<Box2> keepOutBoxes;
        std::vector<Vec3> keepOutCircles;  // x, z, radius
        Vec2 size{1, 1};
        float turn = 360;
        float spacing = 0;
        /// How far to keep from the clearings of the shapes written before it. Without one it ignores them.
        std::optional<float> clearance;
    };

    /// The ground that a shape claims for itself: all within `radius` of `area`.
    struct Clearing {
        float DistanceTo(Vec2 point) const;

        Box2 area;
        float radius = 0;
    };

    /// Throws DataError.
    static Shape Read(const Data& data);

    Solid solid;
    std::vector<std::shared_ptr<const Shape>> children;
    std::optional<Scatter> scatter;
    std::optional<Clearing> clearing;

    Mat4 placement{1};
    int copies = 1;
    Mat4 copyStep{1};
    bool mirror = false;

    Colors colors;
    std::string colorName;
    std::map<std::string, Colors> palette;
    /// Names used in here that an outer palette has to supply, each with a place that uses it.
    std::map<std::string, Data> openNames;
    Style style;
    std::string texture;
};
