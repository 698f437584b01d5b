/*
 * Tests the save file as text: its layout, a full round trip, and what loading and saving do when
 * the file is damaged or the disk fails. SetUp starts with 100 gold and 7 gems, so lost progress
 * shows in those numbers. Tests edit the file through ReadXml and WriteXml or replace it whole,
 * then load it with Reload, or with Restart and Wait when they must act while loading is under
 * way. A damaged file has to be kept under a numbered name before a save replaces it.
 */
#include <pugixml.hpp>

#include <sstream>

#include "platform/render/Material.h"
#include "state/save/LoadGame.h"
#include "state/shared/Common.h"
#include "tests/state/StateFixture.h"

using testing::HasSubstr;

class SaveFile : public StateFixture {
protected:
    void SetUp() override { StartInHub(*this, {.gold = 100, .gems = 7}); }

    pugi::xml_node ReadXml() {
        // Loading replaces the document, so nodes from an earlier call must not be used after
        // this.
        EXPECT_TRUE(_xml.load_string(ReadFile(kSaveFile).c_str()));
        return _xml.child("GameData");
    }

    /// Writes back what ReadXml gave, with the test's changes.
    std::string WriteXml() {
        std::ostringstream text;
        _xml.save(text, "  ");
        WriteFile(kSaveFile, text.str());
        return text.str();
    }

    /// Gives every list and slot something to save.
    void FillSlots() {
        StartResearch(2, Research::WaveHeal, 500);
        // The slot points into the database and the card carries its own active flag; both are
        // saved and have to agree.
        State().cardSlots[3].currCard = &Db().boosterCards[Card::Evasion];
        State().cardSlots[3].currCard->isActive = true;
        State().craftedItem = Db().FindItem(ItemIdent::kSpyglass);
        Wallet().AddGameItem(*Db().FindItem(ItemIdent::kWindWand));
        Wallet().AddGameItem(*Db().FindItem(ItemIdent::kGoldenBowl));
        Equipment::Instance()->equipSlots[2].Put(Wallet().AddGameItem(*Db().FindItem(ItemIdent::kHealersRobe)));
        Save();
    }

private:
    pugi::xml_document _xml;
};

TEST_F(SaveFile, HasItsElementsAndAttributesInTheirOrder) {
    FillSlots();
    std::string outline;
    std::set<std::string> seen;
    for (const pugi::xml_node element : ReadXml()) {
        std::string line = element.name();
        for (const pugi::xml_attribute attribute : element.attributes()) line += std::string(" ") + attribute.name();
        // Numbered slots would repeat the same attributes, so a name that starts with Active is
        // kept just for index 0. The set drops other repeats, and EquipSlot still shows twice
        // because an empty slot has fewer attributes.
        const bool laterSlot = line.starts_with("Active") && line.find("0 ") == line.npos;
        if (!laterSlot && seen.insert(line).second) outline += line + "\n";
    }
    EXPECT_EQ(outline,
              "Main GameVersion PlayerName PlayerAvatar Leadership ReservSlots ShowADS PremiumBattlePass "
              "StepsToInterstitial TotalWatchedADS SnakeTimer RiderTimer SentryTimer TotalUpgradesBuyed "
              "TotalGuardUpgradesBuyed TotalResearchesBuyed TotalCardsBuyed HubResearchesUnlockIndicatorShowed "
              "HubCardsUnlockIndicatorShowed TotalGameTime LoginDateTime EndSessionDateTime\n"
              "Daily_IAP Daily_Gold_Free Daily_Gold_Ads Daily_Diamonds_Ads DailyRewardGet DailyRewardNumber\n"
              "EscortGuard Ident Opened Booster CanColoring CurrBodyColorIndex PowerUpgrade SpeedUpgrade "
              "CritChanceUpgrade CritDamageUpgrade\n"
              "BagData Gold Gem\n"
              "BagGameItem Ident Grade Enchant IsNew\n"
              "EquipSlot Ident\n"
              "EquipSlot Ident Grade Enchant SlotName\n"
              "Skill Ident CurrLevel\n"
              "HeroUpgrade Ident Opened StaticStep\n"
              "FormationUpgrade Ident Opened StaticStep\n"
              "IncomeUpgrade Ident Opened StaticStep\n"
              "ActiveResearchSlot0 CurrResearch Opened TimeToLeft MaxTime\n"
              "ResearchBD Ident NowStudy currStep\n"
              "ActiveCardSlot0 CurrCard Open\n"
              "CardBD Ident IsActive Level Count\n"
              "MinerData GoldMiningTime GoldMined GoldMineCapacity GoldMineSpeed GoldMineBonusSpeed GoldMineBonusTimer "
              "GemMiningTime GemMined GemMineCapacity GemMineSpeed GemMineBonusSpeed GemMineBonusTimer "
              "CraftTime CraftMined CraftCapacity CraftSpeed CraftedItem\n"
              "MineBD Ident CurrSpeedStep CurrCapacityStep\n"
              "BuffData BuffGoldActive BuffGoldTimer BuffChestsActive BuffChestsTimer\n"
              "BuffBD Ident CurrEffectStep CurrDurationStep\n"
              "Achievement Ident Progress CurrCompleteStep\n"
              "FlagData CurrFlagColor CurrFlagEmblem\n"
              "FlagColorBD Opened\n"
              "FlagEmblemBD Opened\n"
              "World Ident IsCompleted MaxCompleteProgress BestSector BestTime PlayerCount WavesCleared "
              "TakeReward1 TakeReward2 TakeReward3\n"
              "Perk Ident IsComplete CurrProgress NewIndicator\n"
              "BattlePassData EarnedPoints\n"
              "BattlePassBD Index RegularComplete PremiumComplete\n"
              "GameStatisticData Ident Data\n");
    EXPECT_THAT(ReadFile(kSaveFile), HasSubstr(R"(LoginDateTime="03/01/2027 12:00:00")"));
}

TEST_F(SaveFile, EveryValueSurvivesARoundTrip) {
    FillSlots();
    const pugi::xml_node root = ReadXml();
    for (const pugi::xml_node element : root) {
        int step = 0;
        for (pugi::xml_attribute attribute : element.attributes()) {
            const std::string name = attribute.name(), value = attribute.value();
            // Index tells which entry the element belongs to, so changing it would move the data
            // rather than test it.
            if (name == "Index" || (name == "CurrCapacityStep" && element.attribute("Ident").value()[0] == 'F'))
                continue;
            if (value == "True" || value == "False") attribute = value == "True" ? "False" : "True";
            // Neighbours change by different amounts, so that two attributes on one field would show.
            if (const auto number = ParseNumber<double>(value)) attribute = static_cast<int>(*number) + 1 + step++ % 3;
        }
    }
    // Holds characters that XML must escape, and a tab, which a parser turns into a space unless
    // it is written as a reference.
    root.child("Main").attribute("PlayerName") = "<Zoë & \"co\">\t";
    // In the future, so that no offline progress applies.
    const auto withFixedDates = [&](pugi::xml_node main) {
        // Saving writes its own dates, so both texts get the same ones before they are compared.
        for (const char* date : {"LoginDateTime", "EndSessionDateTime"}) main.attribute(date) = "01/01/2030 00:00:00";
        return WriteXml();
    };
    const std::string changed = withFixedDates(root.child("Main"));

    // What loading ignores or puts in the wrong field comes back different in the second save.
    Reload();
    Save();
    EXPECT_EQ(withFixedDates(ReadXml().child("Main")), changed);
    EXPECT_EQ(State().playerName, "<Zoë & \"co\">\t");
    // EquipSlot has no IsNew attribute, so a worn item must load as not new.
    EXPECT_FALSE(Equipment::Instance()->equipSlots[2].item->isNew);
    // CurrFlagEmblem is its element's second number, so the loop raised it by 2, from 0 to 2.
    EXPECT_EQ(Common::Instance()->heroFlagMaterial->GetTexture("_EmblemTex"), Db().flagEmblems[2].texture.Name());
}

TEST_F(SaveFile, OptionalAttributesAndUnknownElementsAreNoDamage) {
    WriteFile(kSaveFile, R"(<Any><Future A="1"/>
        <Main Leadership="5" ShowADS="False" StepsToInterstitial="0" TotalWatchedADS="2"
              LoginDateTime="03/01/2027 12:00:00" EndSessionDateTime="03/02/2027 12:00:00"/>
        <World Ident="Level1_1" IsCompleted="True" BestSector="4" BestTime="1.5E+02" PlayerCount="1" WavesCleared="3"/>
    </Any>)");
    Reload();
    EXPECT_EQ(State().leadership, 5);
    EXPECT_EQ(State().playerName, "Player12345");
    EXPECT_EQ(Db().worlds[2]->bestTime, 150);
    // A numbered copy would mean that loading took the file for damaged.
    EXPECT_FALSE(HasFile("m.assets.damaged-1"));
}

TEST_F(SaveFile, TheNameLosesWhatXmlCannotHold) {
    // The length of 4 keeps the zero byte in the string. It, the control character, the lone 0xFF,
    // U+FFFE and the cut-off sequence at the end must go, while the accented letter and the emoji
    // stay.
    State().playerName = std::string("A\0\x01\xFF", 4) + "é\uFFFE😀\xE2\x82";
    Save();
    Reload();
    EXPECT_EQ(State().playerName, "Aé😀");
}

TEST_F(SaveFile, AFailedOperationLeavesTheOldProgressOrTheNew) {
    ExpectError("could not be saved");
    int failures = 0;
    // Fails the first file operation of a save, then the second and so on, until a save ends
    // without reaching the one set to fail. A failed save must leave the old gold, the last one
    // the new.
    for (bool failed = true; failed;) {
        const int old = Wallet().gold;
        Wallet().gold = old + 1;
        GetDevice().files.FailOperation(++failures);
        Save();
        failed = !GetDevice().files.IsFailurePending();
        // Clears a failure that is still pending, or it would strike during Reload.
        GetDevice().files.FailOperation(0);
        Reload();
        EXPECT_EQ(Wallet().gold, failed ? old : old + 1) << "operation " << failures;
    }
    // Shows that the loop broke at least three different operations.
    EXPECT_GT(failures, 3);
}

TEST_F(SaveFile, NothingIsSavedBeforeTheFileHasBeenRead) {
    const std::string before = ReadFile(kSaveFile);
    Restart();
    Wait(0.5);
    // Loading has not read the file yet, so a save now would replace real progress with starting
    // values.
    Save();
    EXPECT_EQ(ReadFile(kSaveFile), before);
    EXPECT_EQ(Execute("controls").size(), 0u) << "the boot screen covers the hub";
}

TEST_F(SaveFile, AFileThatIsNotWellFormedIsKeptAndTheGameStartsAfresh) {
    ExpectError("damaged");
    const std::string whole = ReadFile(kSaveFile);
    int copies = 0;
    // Half a file lacks its closing tags, and an empty one has no root element.
    for (const std::string& broken : {whole.substr(0, whole.size() / 2), std::string()}) {
        WriteFile(kSaveFile, broken);
        RestartGame(*this);
        EXPECT_EQ(Wallet().gem, 0);
        EXPECT_TRUE(State().IsLevelShown());
        Save();
        // The number rises with each copy, so the second leaves the first in place.
        const std::string copy = fmt::format("m.assets.damaged-{}", ++copies);
        EXPECT_TRUE(HasFile(copy));
        EXPECT_EQ(ReadFile(copy), broken);
    }
}

TEST_F(SaveFile, AFileThatCannotBeReadOrCopiedIsStillNotOverwritten) {
    ExpectError("[LoadGame]");
    // Operation 1 is the read and 2 the copy. The failure is set half a second into the start,
    // before loading touches the file; Save then has to make the missing copy before it replaces
    // the file.
    for (const int failingOperation : {1, 2}) {
        WriteFile(kSaveFile, "<precious");
        Restart();
        Wait(0.5);
        GetDevice().files.FailOperation(failingOperation);
        Wait(0.5);
        Save();
        EXPECT_EQ(ReadFile(fmt::format("m.assets.damaged-{}", failingOperation)), "<precious");
        EXPECT_THAT(ReadFile(kSaveFile), HasSubstr("<GameData>"));
    }
}

TEST_F(SaveFile, ADamagedFileStaysInPlaceWhileTheDiskFails) {
    ExpectError("damaged");
    ExpectError("could not be saved");
    // A Skill without attributes keeps the file well formed but cannot be applied.
    const std::string damaged = ReplaceAll(ReadFile(kSaveFile), "</GameData>", "<Skill/></GameData>");
    constexpr int kCopyAtStartUp = 2;
    for (int operation = 2; operation <= 7; ++operation) {
        WriteFile(kSaveFile, damaged);
        Restart();
        Wait(0.5);
        // With no copy from the start, the save must make one first. Whichever of the tried
        // operations fails next, the damaged file must stay as it was.
        GetDevice().files.FailOperation(kCopyAtStartUp);
        Wait(0.5);
        GetDevice().files.FailOperation(operation);
        Save();
        EXPECT_EQ(ReadFile(kSaveFile), damaged) << "operation " << operation;
    }
}

TEST_F(SaveFile, AClockBeyondTheFilesNumbersCanStillBeRead) {
    // Beyond the largest float, about 3.4E+38; what Save writes for it must be something that
    // loading accepts.
    Mines()._goldMiningTime = 1e40;
    Save();
    Reload();
    EXPECT_FALSE(HasFile("m.assets.damaged-1"));
}

TEST_F(SaveFile, AnElementThatCannotBeAppliedIsSkippedWholeAndTheRestKept) {
    ExpectError("damaged");
    const std::string intact = ReadFile(kSaveFile);
    // The faults include a missing Gem, a number past int, unknown names and a step past the end.
    // The elements follow the valid ones, so a half-applied one would overwrite good data: the
    // first must leave gold at 100, not 5.
    const char* const unusable[] = {
        R"(<BagData Gold="5"/>)",
        R"(<BagData Gold="5" Gem="99999999999"/>)",
        R"(<Skill Ident="Juggle" CurrLevel="1"/>)",
        R"(<Skill Ident="Slash" CurrLevel="-1"/>)",
        R"(<HeroUpgrade Ident="Evasion" Opened="True" StaticStep="9999"/>)",
        R"(<HeroUpgrade Ident="Evasion" Opened="yes" StaticStep="1"/>)",
        R"(<BagGameItem Ident="spyglass" Grade="4" Enchant="0" IsNew="True"/>)",
        R"(<BagGameItem Ident="spyglass" Grade="0" Enchant="2147483647" IsNew="True"/>)",
        R"(<BagGameItem Ident="spoon" Grade="0" Enchant="0" IsNew="True"/>)",
        R"(<EquipSlot Ident="spyglass" Grade="0" Enchant="0" SlotName="Tail"/>)",
        R"(<ActiveCardSlot5 CurrCard="null" Open="True"/>)",
        R"(<FlagData CurrFlagColor="1" CurrFlagEmblem="-1"/>)",
        R"(<FlagColorBD Opened="True"/>)",
        R"(<BattlePassBD Index="40" RegularComplete="True" PremiumComplete="True"/>)",
        R"(<GameStatisticData Ident="TotalKills" Data="NaN"/>)",
        R"(<BuffData BuffGoldActive="True" BuffGoldTimer="1E+39" BuffChestsActive="False" BuffChestsTimer="0"/>)",
    };
    const std::string damaged =
        ReplaceAll(intact, "</GameData>", fmt::format("{}</GameData>", fmt::join(unusable, "")));
    WriteFile(kSaveFile, damaged);
    // The clock goes an hour back, so no offline progress changes the values.
    Reload(-kHour);
    Save();

    // Main holds the session's dates, which differ between saves, so the comparison starts after
    // it.
    const auto afterMain = [](const std::string& text) { return text.substr(text.find("<Daily_IAP")); };
    EXPECT_EQ(afterMain(ReadFile(kSaveFile)), afterMain(intact));
    EXPECT_EQ(ReadFile("m.assets.damaged-1"), damaged);
}

TEST_F(SaveFile, ASkippedSlotLeavesNoResearchOrCardStuck) {
    ExpectError("damaged");
    FillSlots();
    const pugi::xml_node root = ReadXml();
    // The slots become unusable while ResearchBD and CardBD still say that they are in use.
    // Loading has to clear those flags, or the research and the card would stay taken with no slot
    // to free them.
    root.child("ActiveResearchSlot2").attribute("TimeToLeft") = "soon";
    root.child("ActiveCardSlot3").attribute("CurrCard") = "Joker";
    WriteXml();
    Reload();
    EXPECT_FALSE(Db().researches[Research::WaveHeal].nowStudying);
    EXPECT_FALSE(Db().boosterCards[Card::Evasion].isActive);
}

TEST(SavedColor, TextAndBack) {
    const Color color{1, 0.5f, 0.1f, 0.25f};
    // The second argument decides whether alpha is written; the way back needs it to give an equal
    // color.
    EXPECT_EQ(SaveGame::ConvertColorToString(color, false), "1|0.5|0.1");
    EXPECT_EQ(LoadGame::GetColorFromString(SaveGame::ConvertColorToString(color, true), true), color);
}
