#pragma once

#include "platform/render/model/Geometry.h"

/// The shapes of a mesh, shared by all its copies. They are checked when read, and merged when first needed.
class ShapeList : public std::enable_shared_from_this<ShapeList> {
public:
    /// A list of shapes, or the name of a file of them. Throws DataError.
    static std::shared_ptr<ShapeList> Load(const Data& source);

    /// Call between frames: once too many large models have gathered, those that have rested longest are let go.
    static void Trim();

    /// It lasts until the next Trim.
    const Geometry& GetGeometry();
    bool IsMerged() const { return _geometry.has_value(); }

private:
    static inline std::vector<std::weak_ptr<ShapeList>> _large;
    /// Counts the calls of Trim.
    static inline std::uint64_t _round = 0;

    Shape _root;
    std::uint64_t _lastUse = 0;
    std::optional<Geometry> _geometry;
};
