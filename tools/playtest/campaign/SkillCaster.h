#pragma once

#include "tools/playtest/campaign/LevelScreen.h"

/// Keeps the energy for when the hero is being hurt, and then casts whatever is ready.
class SkillCaster {
public:
    explicit SkillCaster(Person& person) : _person(person) {}

    bool CastIfHurt();

private:
    void Cast(const std::string& skill);

    Person& _person;
    LevelScreen _screen{_person};
    int _health = 0;
    double _nextLook = 0;
};
