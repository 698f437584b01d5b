/*
 * Gathers polygons until Flush uploads and draws them together, then empties the lists but keeps
 * the vertex memory. SetOrder splits the indices into runs, and Flush sorts these when there are
 * several.
 */
#include "platform/render/passes/Batch.h"

#include <algorithm>

Batch::Batch()
    : _buffer(sizeof(Vertex), {{gl::Attribute::Floats, 3, offsetof(Vertex, position)},
                               {gl::Attribute::Bytes, 4, offsetof(Vertex, color)},
                               {gl::Attribute::Bytes, 4, offsetof(Vertex, torchlight)},
                               {gl::Attribute::Floats, 2, offsetof(Vertex, uv)}}) {}

void Batch::SetOrder(float order) {
    if (!_runs.empty()) {
        if (_runs.back().order == order) return;
        _runs.back().end = _indices.size();
    }
    _runs.push_back({order, _indices.size(), _indices.size()});
}

void Batch::Flush() {
    if (!IsEmpty()) {
        if (_runs.size() > 1) SortRuns();
        _buffer.Upload(std::as_bytes(std::span(_vertices.data(), _count)), _indices);
        _buffer.Draw(0, _indices.size());
    }
    _count = 0;
    _indices.clear();
    _runs.clear();
}

void Batch::SortRuns() {
    _runs.back().end = _indices.size();
    // Stable, so runs of equal order stay as they were added.
    std::ranges::stable_sort(_runs, {}, &Run::order);
    std::vector<std::uint32_t> sorted;
    sorted.reserve(_indices.size());
    // Indices from before the first run would be left out, hence SetOrder comes first.
    for (const Run& run : _runs) sorted.insert(sorted.end(), _indices.begin() + run.begin, _indices.begin() + run.end);
    _indices.swap(sorted);
}
