/*
 * Gives tests of the running game short access to the singletons that hold the player's state, and
 * helpers that put items, worn equipment and running research in place. The accessors dereference
 * Instance() unchecked, so a test has to start the game before using them. Reload is the way to
 * see what survives from one run to the next.
 */
#pragma once

#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/Equipment.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Mining.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "tests/support/GameFixture.h"
#include "tools/playtest/Boot.h"

/// The real game, with short names for the objects that hold the player's state.
class StateFixture : public GameFixture {
protected:
    static constexpr double kHour = 3600;
    static constexpr double kDay = 24 * kHour;
    static constexpr const char* kSaveFile = "m.assets";

    static BD& Db() { return *BD::Instance(); }
    static Provider& State() { return *Provider::Instance(); }
    static Bag& Wallet() { return *Bag::Instance(); }
    static Mining& Mines() { return *Mining::Instance(); }
    static void Save() { SaveGame::Instance()->SAVE(); }
    static int PassPoints() { return BattlePassBD::Instance()->pointsEarned; }
    static float Counted(const char* statistic) { return GameStatistics::Instance()->GetStatisticData(statistic); }

    static GameItem& GiveItem(const char* ident, int grade = 0, int enchant = 0) {
        // The ident must exist in the database, since the result of FindItem is dereferenced
        // without a check.
        return Wallet().AddGameItem(*Db().FindItem(ident), grade, enchant);
    }
    static void Wear(GameItem& item) { Equipment::Instance()->GetSlotForEquip(item)->Put(item); }

    static ResearchItem& StartResearch(int slot, int index, double seconds) {
        ResearchItem& research = Db().researches[index];
        // A running research is recorded in two places, this flag and the slot, and both have to
        // agree. The slot points into the database's own list, and whatever it held before is
        // overwritten.
        research.nowStudying = true;
        State().researchSlots[slot] = {true, &research, seconds, static_cast<float>(seconds)};
        return research;
    }

    /// Starts again, and stops when the save file has been read and no clock has run yet.
    void Reload(double secondsLater = 0) {
        Restart(secondsLater);
        Wait(1);
    }
};
