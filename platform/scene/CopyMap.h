#pragma once

#include <unordered_map>

#include "platform/scene/Tracked.h"

/// Pairs the nodes and components of a tree with their copies.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { _copies[&original] = &copy; }

    /// The copy of something inside the tree; anything else stays itself.
    template <class T>
    T* Map(T* original) const {
        const auto found = _copies.find(original);
        return found == _copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> _copies;
};
