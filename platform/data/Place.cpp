/*
 * Forwards reading, writing and child look-up to the functions in the place's TypeInfo, and walks
 * whole paths one key at a time.
 */
#include "platform/data/Place.h"

#include "platform/core/Strings.h"

void Place::Read(const Data& data, Node* owner) const {
    type->read(address, data, owner);
}

Data Place::Write() const {
    return type->write(address);
}

Place Place::Child(std::string_view key) const {
    return address ? type->child(address, key) : Place{};
}

Place Place::Find(std::string_view path) const {
    // "worlds[2].bestSector" becomes "worlds.2.bestSector"; a failed step yields an empty Place,
    // which later steps keep.
    const std::string dotted = ReplaceAll(ReplaceAll(path, "[", "."), "]", "");
    Place place = *this;
    for (const std::string_view key : Split(dotted, ".")) {
        if (!key.empty()) place = place.Child(key);
    }
    return place;
}
