#include "tools/playtest/runs/Invariants.h"

#include "tools/playtest/Playtest.h"

namespace {

struct Invariant {
    const char* whenBroken;
    bool (*holds)(Playtest& game);
};

const Invariant kInvariants[] = {
    {"gold is below zero", [](Playtest& game) { return game.Get("Bag.gold") >= 0; }},
};

}  // namespace

std::vector<std::string> BrokenInvariants(Playtest& game) {
    std::vector<std::string> broken;
    if (!game.options.scene.empty()) return broken;
    for (const Invariant& invariant : kInvariants) {
        if (!invariant.holds(game)) broken.emplace_back(invariant.whenBroken);
    }
    return broken;
}
