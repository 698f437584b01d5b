#pragma once

#include "platform/render/model/Geometry.h"

/// The shapes of a mesh, shared by all its copies. They are checked when read, and merged when first needed.
class ShapeList {
public:
    /// A list of shapes, or the name of a file of them. Throws DataError.
    static std::shared_ptr<ShapeList> Load(const Data& source);

    const Geometry& GetGeometry();

private:
    Shape _root;
    std::optional<Geometry> _geometry;
};
