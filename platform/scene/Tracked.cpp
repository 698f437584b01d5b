/*
 * Gives each object a reusable slot, with a generation that outdates old Ids.
 */
#include "platform/scene/Tracked.h"

Tracked::Tracked() {
    if (_freeSlots.empty()) {
        _freeSlots.push_back(static_cast<uint32_t>(_generations.size()));
        // Starts at 1, because generation 0 means no object.
        _generations.push_back(1);
    }
    _id = {_freeSlots.back(), _generations[_freeSlots.back()]};
    _freeSlots.pop_back();
}

Tracked::~Tracked() {
    ++_generations[_id.slot];
    _freeSlots.push_back(_id.slot);
}
