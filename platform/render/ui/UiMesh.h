#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/core/Color.h"
#include "platform/core/Math.h"
#include "platform/render/ui/Polygon.h"

class Material;
namespace gl {
class Texture;
}

/// The triangles of one frame's interface, in pixels from the bottom left, in as few batches as their order allows.
/// Whatever lies under a large opaque rectangle is cut away, because blending is what a software renderer pays for.
class UiMesh {
public:
    /// How a polygon is filled.
    struct Paint {
        Color color;
        bool greyed = false;
        /// Null for a flat colour.
        const gl::Texture* texture = nullptr;
        /// The texture is white at (0, 0), so flat colours can join its batch.
        bool isAtlas = false;
        const Material* dissolve = nullptr;
    };

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        /// Premultiplied.
        std::uint32_t color;
        float grey;
    };

    struct Batch {
        const gl::Texture* texture;
        bool isAtlas;
        const Material* dissolve;
        bool blended;
        std::size_t firstIndex;
        std::size_t indexCount;
    };

    /// Starts a frame.
    void Clear(Vec2 screenSize);
    /// On top of what was added before.
    void Add(const Polygon& polygon, const Paint& paint, const std::optional<Box2>& clip);
    /// Makes the results below.
    void Finish();

    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }
    /// Around all that still shows of what is behind the interface; empty when nothing does.
    std::optional<Box2> Uncovered() const;

private:
    struct Piece {
        Polygon polygon;
        Paint paint;
        bool opaque;
    };

    /// Appends the parts of a piece that the covers from `firstCover` on leave in sight.
    void AddVisible(const Piece& piece, std::size_t firstCover, std::vector<Piece>& visible) const;
    void Emit(const Piece& piece);
    Batch& BatchFor(const Piece& piece);

    Box2 _screen;
    std::vector<Piece> _pieces;
    /// From the top down.
    std::vector<Piece> _visible;
    std::vector<Box2> _covers;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};
