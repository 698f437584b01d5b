#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/Buffer.h"

/// Polygons in world space, already lit, collected over a frame to be drawn in one call.
class Batch {
public:
    using PackedColor = std::uint32_t;

    struct Vertex {
        Vec3 position;
        PackedColor color;           // premultiplied by its alpha
        PackedColor torchlight = 0;  // what the point light adds right next to it
        Vec2 uv{0, 0};
    };

    static PackedColor Pack(Vec3 rgb, float alpha) {
        const glm::uvec4 bytes(glm::ivec4(glm::clamp(Vec4(rgb, alpha), 0.0f, 1.0f) * 255.0f + 0.5f));
        return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
    }

    /// At half strength, since a torch may be brighter than white.
    static PackedColor PackTorchlight(Vec3 rgb) { return Pack(rgb / 2.0f, 0); }

    Batch();

    /// Adds a convex polygon, or a fan around its first corner, and returns its corners for the caller to fill.
    Vertex* AddPolygon(std::uint32_t corners) {
        if (_count + corners > _vertices.size()) _vertices.resize(2 * (_count + corners));
        for (std::uint32_t i = 2; i < corners; ++i) {
            _indices.push_back(_count);
            _indices.push_back(_count + i - 1);
            _indices.push_back(_count + i);
        }
        _count += corners;
        return &_vertices[_count - corners];
    }

    /// What is added from here on is drawn after everything of a lower order. Call it first or not at all.
    void SetOrder(float order);
    bool IsEmpty() const { return _indices.empty(); }
    /// Draws with the shader in use, and starts afresh.
    void Flush();

private:
    struct Run {
        float order;
        std::size_t begin;
        std::size_t end;
    };

    void SortRuns();

    gl::Buffer _buffer;
    std::vector<Vertex> _vertices;  // only grows; the first _count are in use
    std::uint32_t _count = 0;
    std::vector<std::uint32_t> _indices;
    std::vector<Run> _runs;
};
