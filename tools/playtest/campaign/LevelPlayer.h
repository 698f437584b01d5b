#pragma once

#include "tools/playtest/campaign/Diary.h"
#include "tools/playtest/campaign/Recruiter.h"
#include "tools/playtest/campaign/SkillCaster.h"
#include "tools/playtest/campaign/WishList.h"

/// Plays one run of a level, from its start until he has pressed the button that leads home.
class LevelPlayer {
public:
    LevelPlayer(Person& person, Diary& diary);

    Diary::Run Play();

private:
    /// Each of these is true when it found something to do.
    bool AnswerWindow();
    bool FollowLesson();
    bool SpendCoins();
    bool ExchangeGold();
    bool March();

    void ChooseFromChest();
    /// Empty while the run goes on.
    std::string EndPanel() const;
    std::vector<WishList::Page> Pages();

    Person& _person;
    LevelScreen _screen{_person};
    Recruiter _recruiter;
    SkillCaster _caster{_person};
    WishList _upgrades;
    bool _knowsPrices = false;
    double _nextExchange = 0;
};
