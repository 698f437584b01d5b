/*
 * Casts skills when health has dropped since the previous call, with at least four seconds between
 * looks at the cards.
 */
#include "tools/playtest/campaign/SkillCaster.h"

#include "tools/playtest/campaign/Person.h"

namespace {

constexpr double kSecondsBetweenLooks = 4;
constexpr double kHealthToCure = 0.6;

}  // namespace

bool SkillCaster::CastIfHurt() {
    // Updated on every call, so a drop that comes too early for a look is not made up for later.
    const int before = std::exchange(_health, _screen.Health());
    if (_health >= before || _person.Now() < _nextLook || !_screen.Open("SKILLS")) return false;
    _nextLook = _person.Now() + kSecondsBetweenLooks;
    // Goes first, before the others can use up the energy. With a maximum of 200 it takes a health
    // below 120.
    if (_health < kHealthToCure * _screen.MaxHealth()) Cast("Cure");
    for (const char* skill : {"Slash", "Blessing", "Defence"}) Cast(skill);
    return true;
}

void SkillCaster::Cast(const std::string& skill) {
    const std::string card = "GameUI/Content/SKILLS/" + skill;
    if (_person.Affords(card + "/ENERGY/_value") && !_person.IsShaded(card + "/Cooldown")) _person.Tap(card);
}
