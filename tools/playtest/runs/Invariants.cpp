/*
 * Holds a table that pairs a text with a test of the running game, and returns the texts of the
 * tests that fail at this moment, in the order of the table.
 */
#include "tools/playtest/runs/Invariants.h"

#include "tools/playtest/Playtest.h"

namespace {

struct Invariant {
    const char* whenBroken;
    bool (*holds)(Playtest& game);
};

const Invariant kInvariants[] = {
    {"gold is below zero", [](Playtest& game) { return game.Get("Bag.gold") >= 0; }},
    {"gems are below zero", [](Playtest& game) { return game.Get("Bag.gem") >= 0; }},
    {"the game could not read its own save file",
     [](Playtest& game) { return !game.GetDevice().files.Exists("m.assets.damaged-1"); }},
};

}  // namespace

std::vector<std::string> BrokenInvariants(Playtest& game) {
    std::vector<std::string> broken;
    // A game that was opened on a single scene is not tested, and always gives an empty list.
    if (!game.options.scene.empty()) return broken;
    for (const Invariant& invariant : kInvariants) {
        if (!invariant.holds(game)) broken.emplace_back(invariant.whenBroken);
    }
    return broken;
}
