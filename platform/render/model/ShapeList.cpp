/*
 * Reads a mesh's shapes at once but builds their Geometry on first use. Trim may drop that again,
 * since the kept Shape tree can rebuild it. GetGeometry stamps the list with _round, and Trim
 * spares what carries the current stamp.
 */
#include "platform/render/model/ShapeList.h"

#include <algorithm>

#include "platform/core/Memory.h"
#include "platform/data/Codec.h"

namespace {

/// Smaller models are kept for good.
constexpr std::size_t kLargeBytes = 100'000;
/// Room for the hub and one world.
constexpr std::size_t kMostBytes = 12'000'000;

}  // namespace

std::shared_ptr<ShapeList> ShapeList::Load(const Data& source) {
    auto list = std::make_shared<ShapeList>();
    Shape& root = list->_root;
    root = Shape::Read(Data::Map({{source.IsScalar() ? "shape" : "group", source}}, source.Where()));
    // What no palette names has to be one of the theme's colours.
    for (const auto& [name, use] : root.openNames) root.palette[name] = {Decode<Color>(use)};
    return list;
}

void ShapeList::Trim() {
    std::erase_if(_large, [](const auto& list) { return list.expired(); });
    std::ranges::sort(_large, std::greater(), [](const auto& list) { return list.lock()->_lastUse; });
    std::size_t bytes = 0;
    for (const auto& entry : _large) {
        const std::shared_ptr<ShapeList> list = entry.lock();
        bytes += list->_geometry->Bytes();
        // The latest used come first and dropped sizes still count, so of 5, 6 and 4 million bytes
        // the third goes.
        if (bytes > kMostBytes && list->_lastUse != _round) list->_geometry.reset();
    }
    if (std::erase_if(_large, [](const auto& list) { return !list.lock()->_geometry; })) Memory::ReturnWhatIsFree();
    ++_round;
}

const Geometry& ShapeList::GetGeometry() {
    _lastUse = _round;
    // Only a fresh build adds the list, so it is never in _large twice.
    if (!_geometry && _geometry.emplace(_root).Bytes() >= kLargeBytes) _large.push_back(weak_from_this());
    return *_geometry;
}
