#include "platform/render/model/ShapeList.h"

#include "platform/data/Codec.h"

std::shared_ptr<ShapeList> ShapeList::Load(const Data& source) {
    auto list = std::make_shared<ShapeList>();
    Shape& root = list->_root;
    root = Shape::Read(Data::Map({{source.IsScalar() ? "shape" : "group", source}}, source.Where()));
    // What no palette names has to be one of the theme's colours.
    for (const auto& [name, use] : root.openNames) root.palette[name] = {Decode<Color>(use)};
    return list;
}

const Geometry& ShapeList::GetGeometry() {
    if (!_geometry) _geometry.emplace(_root);
    return *_geometry;
}
