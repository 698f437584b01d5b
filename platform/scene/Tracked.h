#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

/// Something that handles can point to: a node or a component.
class Tracked {
public:
    /// Names one object for ever: a slot is used again, but under a new generation.
    struct Id {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool IsAlive() const { return generation != 0 && _generations[slot] == generation; }
    };

    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Id GetId() const { return _id; }
    /// How many nodes and components exist.
    static std::size_t LiveCount() { return _generations.size() - _freeSlots.size(); }

protected:
    Tracked();
    ~Tracked();

private:
    static inline std::vector<uint32_t> _generations;
    static inline std::vector<uint32_t> _freeSlots;

    Id _id;
};
