#pragma once

#include "tools/playtest/campaign/HubScreen.h"

/// Takes everything that the hub gives away, doubled where an advertisement does that.
class Collector {
public:
    Collector(Person& person, HubScreen& hub) : _person(person), _hub(hub) {}

    void CollectGifts();
    /// The mines and the buffs, which are worth a look once in a sitting.
    void TendMinesAndBuffs();

private:
    /// Taps a button that brings up the window for claiming, and claims.
    bool Claim(const HubScreen::Panel& panel, const std::string& button);
    void ClaimFeats();
    void ClaimPass();
    void VisitShop();
    void ClaimPathRewards();

    Person& _person;
    HubScreen& _hub;
};
