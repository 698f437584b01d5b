#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/model/Bounds.h"
#include "platform/render/model/Shape.h"

/// A model with its groups, copies and scatterings worked out: flat lists that are quick to cull and draw.
struct Geometry {
    struct Face {
        Vec3 normal;
        float distance;  // of its plane from the origin
        std::uint32_t firstCorner;
        std::uint32_t cornerCount;
    };

    /// Stretches a sprite or a material's texture over a piece: u and v are planes to measure a corner against.
    struct Picture {
        Vec2 UvAt(Vec3 corner) const { return {glm::dot(u, Vec4(corner, 1)), glm::dot(v, Vec4(corner, 1))}; }

        std::string texture;
        Vec4 u;
        Vec4 v;
    };

    /// One placed primitive.
    struct Piece {
        Vec3 centre;
        float radius;
        float top;
        Color color;
        Shape::Style style;
        int picture = -1;
        std::uint32_t firstFace;
        std::uint32_t faceCount;
    };

    explicit Geometry(const Shape& shape);

    /// The memory it takes.
    std::size_t Bytes() const;
    std::span<const Face> Faces(const Piece& piece) const { return {faces.data() + piece.firstFace, piece.faceCount}; }
    std::span<const Vec3> Corners(const Face& face) const {
        return {corners.data() + face.firstCorner, face.cornerCount};
    }

    std::vector<Piece> pieces;
    std::vector<Face> faces;
    std::vector<Vec3> corners;
    std::vector<Picture> pictures;
    Bounds bounds;
};
