/*
 * Defines which state goes into the save file, with one function for each kind of element. Write
 * and Read both hand a SaveDocument to Progress, which goes through the elements in a fixed order;
 * most functions serve both directions, while items and equipment have a separate reader because
 * reading creates objects. When writing, values go out at once; when reading, they reach the
 * game's singletons as the element is committed. Those singletons must therefore hold their
 * records before a load, since elements are matched to existing ones.
 */
#include "state/save/SaveFormat.h"

#include <sstream>

#include "platform/device/Device.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/Equipment.h"
#include "state/player/BattlePassBD.h"
#include "state/player/GameStatistics.h"
#include "state/player/Mining.h"
#include "state/player/Provider.h"
#include "state/save/SaveDocument.h"

namespace {

constexpr int kMaxCount = SaveElement::kMaxCount;

/// A slot's content as its ident, or "null"; `find` gives the record of an ident.
template <class Pointer, class Find>
void Reference(SaveElement& e, const char* name, Pointer& field, Find find) {
    // The ident is turned into a std::string so that both branches have one type and the text
    // overload is chosen.
    if (e.IsWriting()) return e.Write(name, field ? field->ident : std::string(SaveElement::kNothing));
    const std::optional<std::string> ident = e.Read<std::string>(name);
    // "null" leaves the field as it was, so a slot is empty after loading only if it was empty
    // before.
    if (!ident || ident == SaveElement::kNothing) return;
    auto* record = find(*ident);
    // An ident without a record rejects the whole element, so the slot's other fields stay
    // unchanged too.
    if (!record) return e.Reject(name);
    e.OnCommit([&field, record] { field = record; });
}

// A missing Optional attribute leaves the field's present value, while a missing Required one
// discards the whole element. The two dates go to the session and not to the provider, because the
// offline progress compares them with the provider's new date.
void Main(SaveElement& e, Provider& provider, SavedSession& session) {
    // Written for information: reading does not ask for it.
    e.Write("GameVersion", Device::Version());
    e.Optional("PlayerName", provider.playerName);
    // IndexIn demands its attribute, so the check makes it optional while keeping the range: with
    // five avatars, 0 to 4.
    if (e.Has("PlayerAvatar")) e.IndexIn("PlayerAvatar", provider.playerAvatar, BD::Instance()->heroAvatars);
    e.Within("Leadership", provider.leadership, 0, kMaxCount);
    e.Optional("ReservSlots", provider.reservSlotsAvailable);
    e.Required("ShowADS", provider.showAds);
    e.Optional("PremiumBattlePass", provider.premiumBattlePass);
    e.Count("StepsToInterstitial", provider.stepsToShowInterstitial);
    e.Count("TotalWatchedADS", provider.totalWatchedAds);
    e.Optional("SnakeTimer", provider.miniGameSnakeTimer);
    e.Optional("RiderTimer", provider.miniGameRiderTimer);
    e.Optional("SentryTimer", provider.miniGameSentryTimer);
    e.Optional("TotalUpgradesBuyed", provider.totalUpgradesBuyed);
    e.Optional("TotalGuardUpgradesBuyed", provider.totalGuardUpgradesBuyed);
    e.Optional("TotalResearchesBuyed", provider.totalResearchesBuyed);
    e.Optional("TotalCardsBuyed", provider.totalCardsBuyed);
    e.Optional("HubResearchesUnlockIndicatorShowed", provider.hubResearchesUnlockIndicatorShowed);
    e.Optional("HubCardsUnlockIndicatorShowed", provider.hubCardsUnlockIndicatorShowed);
    e.Optional("TotalGameTime", provider.totalGameTime);
    e.Required("LoginDateTime", session.login);
    e.Required("EndSessionDateTime", session.end);
}

// The counts are restored as they were saved, even from an earlier day; StartNewDay replaces them
// afterwards if the date has changed. It leaves the reward number alone.
void Daily(SaveElement& e) {
    Provider& provider = *Provider::Instance();
    e.Optional("Daily_Gold_Free", provider.dailyGoldBonusForFreeCount);
    e.Optional("Daily_Gold_Ads", provider.dailyGoldBonusForAdsCount);
    e.Optional("Daily_Diamonds_Ads", provider.dailyDiamondsBonusForAdsCount);
    e.Required("DailyRewardGet", provider.dailyRewardGet);
    e.Within("DailyRewardNumber", provider.dailyRewardNumber, 0, kMaxCount);
}

void GuardKind(SaveElement& e, EscortGuard& guard) {
    e.Required("Opened", guard.opened);
    // CriticalChance serves as the highest value, so an enumerator added after it would be refused
    // on reading until this bound is moved.
    e.Within("Booster", guard.activeBooster, 0, static_cast<int>(EscortGuard::Booster::CriticalChance));
    e.Required("CanColoring", guard.canColoring);
    e.Within("CurrBodyColorIndex", guard.currBodyColorIndex, 0, EscortGuard::kBodyColorCount - 1);
    if (e.Has("PowerUpgrade")) e.Count("PowerUpgrade", guard.powerUpgrade);
    if (e.Has("SpeedUpgrade")) e.Count("SpeedUpgrade", guard.speedUpgrade);
    if (e.Has("CritChanceUpgrade")) e.Count("CritChanceUpgrade", guard.critChanceUpgrade);
    if (e.Has("CritDamageUpgrade")) e.Count("CritDamageUpgrade", guard.critDamageUpgrade);
}

// Gold and gems share an element, so if one of them is unreadable neither is loaded.
void Wallet(SaveElement& e) {
    e.Required("Gold", Bag::Instance()->gold);
    e.Required("Gem", Bag::Instance()->gem);
}

// Three values are enough, because the reader gets the rest from the database item with this
// ident.
void WriteItem(SaveElement& e, const GameItem& item) {
    e.Write("Ident", item.ident);
    e.Write("Grade", item.gradeLevel);
    e.Write("Enchant", item.enchantLevel);
}

/// Adds the element's item to the bag when it is committed, and hands it to `then`.
void ReadItem(SaveElement& e, const std::function<void(GameItem&)>& then) {
    // The kind must be found first, as it sets the range of the grade: four attribute values allow
    // grades 0 to 3.
    const GameItem* kind = BD::Instance()->FindItem(e.Read<std::string>("Ident").value_or(""));
    if (!kind) return e.Reject("Ident");
    const std::optional<int> grade = e.ReadWithin("Grade", 0, static_cast<int>(kind->attributeValues.size()) - 1);
    const std::optional<int> enchant = e.ReadWithin("Enchant", -kMaxCount, kMaxCount);
    // Everything is captured by copy because this runs after the function has returned. The
    // optionals can be dereferenced, since a failed read leaves a fault and a faulty element is
    // not committed.
    e.OnCommit([=] { then(Bag::Instance()->AddGameItem(*kind, *grade, *enchant)); });
}

void BagItems(SaveDocument& document) {
    if (!document.IsWriting()) {
        return document.Element("BagGameItem", [](SaveElement& e) {
            // The flag is read while the callback is being built, before the commit, so a missing
            // one rejects the item instead of leaving the callback without a value.
            ReadItem(e, [isNew = e.Read<bool>("IsNew")](GameItem& item) { item.isNew = *isNew; });
        });
    }
    for (const GameItem* item : Bag::Instance()->Items()) {
        document.Element("BagGameItem", [item](SaveElement& e) {
            WriteItem(e, *item);
            e.Write("IsNew", item->isNew);
        });
    }
}

void WriteEquipSlot(SaveElement& e, const EquipSlot& slot) {
    // The std::string is needed: a bare character pointer would convert to bool and be written as
    // "True". An empty slot has no other attribute, not even its name.
    if (!slot.item) return e.Write("Ident", std::string(SaveElement::kNothing));
    WriteItem(e, *slot.item);
    e.Write("SlotName", slot.slot->name);
}

void ReadEquipSlot(SaveElement& e) {
    // An empty slot has nothing to restore and must leave before the name is asked for.
    if (e.Read<std::string>("Ident") == SaveElement::kNothing) return;
    EquipSlot* slot = Equipment::Instance()->FindSlot(e.Read<std::string>("SlotName").value_or(""));
    // Earlier elements are already committed here, so a second one for the same slot finds it
    // filled and is refused. Its item is not added to the bag either.
    if (!slot || slot->item) return e.Reject("SlotName");
    ReadItem(e, [slot](GameItem& item) {
        // This element has no "IsNew", so an equipped item is set to be not new.
        item.isNew = false;
        slot->Put(item);
    });
}

void EquipSlots(SaveDocument& document) {
    // Slots are written in list order but found again by name, so a load does not depend on that
    // order.
    if (!document.IsWriting()) return document.Element("EquipSlot", ReadEquipSlot);
    document.ByPosition("EquipSlot", Equipment::Instance()->equipSlots, WriteEquipSlot);
}

// The level held before loading sets the lower bound. A skill at -1 may be read as -1, whereas one
// at 0 or 2 has 0 as its least level.
void SkillState(SaveElement& e, Skill& skill) {
    // A skill that is known from the start cannot be unlearned, and the rules rely on that.
    e.IndexIn("CurrLevel", skill.currLevel, skill.levels, std::min(skill.currLevel, 0));
}

// The step must exist in the list: with ten steps, 0 to 9 are accepted, and with an empty list no
// value is.
void Upgrade(SaveElement& e, UpgradeAttribute& upgrade) {
    e.Required("Opened", upgrade.opened);
    e.IndexIn("StaticStep", upgrade.staticStep, upgrade.steps);
}

// The research and its remaining time are applied together. A research restored without its time
// could have a timer of 0, and StepResearch would complete it on the first counted frame.
void ResearchSlotState(SaveElement& e, ResearchSlot& slot) {
    Reference(e, "CurrResearch", slot.currentResearch, [](auto& ident) { return BD::Instance()->FindResearch(ident); });
    e.Required("Opened", slot.opened);
    e.Required("TimeToLeft", slot.timeToLeft);
    e.Required("MaxTime", slot.maxTimeToUpgrade);
}

// A step of -1 is allowed for a research that has none yet.
void ResearchState(SaveElement& e, ResearchItem& research) {
    e.Required("NowStudy", research.nowStudying);
    e.IndexIn("currStep", research.currStep, research.steps, -1);
}

void CardSlotState(SaveElement& e, BoosterCardSlot& slot) {
    Reference(e, "CurrCard", slot.currCard, [](auto& ident) { return BD::Instance()->FindCard(ident); });
    e.Required("Open", slot.open);
}

void CardState(SaveElement& e, BoosterCard& card) {
    e.Required("IsActive", card.isActive);
    // The top level itself is included in the range.
    e.Within("Level", card.cardLevel, 0, BoosterCard::kTopLevel);
    e.Count("Count", card.cardCount);
}

// The prefix "Gold" makes "GoldMiningTime" and so on. The joined names are temporaries, which is
// enough because the stored changes do not keep them. The fields refer to the mining state itself,
// so they can still be set at commit, when `mine` is gone.
void MineProduction(SaveElement& e, const std::string& prefix, const MineState& mine) {
    e.Required((prefix + "MiningTime").c_str(), mine.progress);
    e.Required((prefix + "Mined").c_str(), mine.mined);
    e.Required((prefix + "MineCapacity").c_str(), mine.capacity);
    e.Required((prefix + "MineSpeed").c_str(), mine.speed);
    e.Required((prefix + "MineBonusSpeed").c_str(), mine.bonusActive);
    e.Required((prefix + "MineBonusTimer").c_str(), mine.bonusTimer);
}

void Production(SaveElement& e) {
    Mining& mining = *Mining::Instance();
    MineProduction(e, "Gold", mining.StateOf(MineIndex::Gold));
    MineProduction(e, "Gem", mining.StateOf(MineIndex::Gem));
    // Without "CraftTime" the forge keeps its present state, but the mines are still loaded. With
    // it, the other five attributes become required.
    if (!e.Has("CraftTime")) return;
    e.Required("CraftTime", mining._craftTime);
    e.Required("CraftMined", mining.craftMined);
    e.Required("CraftCapacity", mining.craftCapacity);
    e.Required("CraftSpeed", mining.craftSpeed);
    Reference(e, "CraftedItem", Provider::Instance()->craftedItem,
              [](auto& ident) { return BD::Instance()->FindItem(ident); });
}

void MineSteps(SaveElement& e, Mine& mine) {
    e.IndexIn("CurrSpeedStep", mine.currSpeedStep, mine.speedSteps);
    e.IndexIn("CurrCapacityStep", mine.currCapacityStep, mine.capacitySteps);
}

// A buff's flag and timer stay together in one element, so a buff is not switched on with a timer
// from elsewhere.
void BuffTimers(SaveElement& e) {
    Provider& provider = *Provider::Instance();
    e.Required("BuffGoldActive", provider.buffGold);
    e.Required("BuffGoldTimer", provider.buffGoldTimer);
    e.Required("BuffChestsActive", provider.buffChests);
    e.Required("BuffChestsTimer", provider.buffChestsTimer);
}

void BuffSteps(SaveElement& e, Buff& buff) {
    e.IndexIn("CurrEffectStep", buff.currEffectStep, buff.effectSteps);
    e.IndexIn("CurrDurationStep", buff.currDurationStep, buff.durationSteps);
}

void AchievementState(SaveElement& e, Achievement& achievement) {
    e.Required("Progress", achievement.currProgress);
    // The bound is the number of steps, not the last index: with three steps 3 is accepted too,
    // where IndexIn would stop at 2.
    e.Within("CurrCompleteStep", achievement.currStep, 0, static_cast<int>(achievement.progressStep.size()));
}

void Flag(SaveElement& e) {
    // The colour and the emblem are positions in the database's lists, so reordering those lists
    // changes the flag a save shows.
    e.IndexIn("CurrFlagColor", Provider::Instance()->currFlagColorIndex, BD::Instance()->flagColors);
    e.IndexIn("CurrFlagEmblem", Provider::Instance()->currFlagEmblemIndex, BD::Instance()->flagEmblems);
}

void WorldRecords(SaveElement& e, const Handle<World>& world) {
    e.Required("IsCompleted", world->isCompleted);
    e.Optional("MaxCompleteProgress", world->maxCompleteProgress);
    e.Required("BestSector", world->bestSector);
    e.Required("BestTime", world->bestTime);
    e.Count("PlayerCount", world->playedCount);
    e.Count("WavesCleared", world->wavesCleared);
    // The rewards are written out one by one, so a world needs at least three of them.
    e.Optional("TakeReward1", world->sectorRewards[0].taken);
    e.Optional("TakeReward2", world->sectorRewards[1].taken);
    e.Optional("TakeReward3", world->sectorRewards[2].taken);
}

void PerkState(SaveElement& e, Perk& perk) {
    e.Required("IsComplete", perk.isCompleted);
    e.Required("CurrProgress", perk.currProgress);
    e.Required("NewIndicator", perk.newIndicator);
}

void PassRow(SaveElement& e, BattlePassReward& row) {
    e.Required("RegularComplete", row.regularComplete);
    e.Required("PremiumComplete", row.premiumComplete);
}

/// Every element of the file, in the file's order.
void Progress(SaveDocument& document, SavedSession& session) {
    Provider& provider = *Provider::Instance();
    BD& bd = *BD::Instance();
    BattlePassBD& pass = *BattlePassBD::Instance();
    // Works for any record with an `opened` flag; the flag colours and emblems share it.
    const auto opened = [](SaveElement& e, auto& record) { e.Required("Opened", record.opened); };

    document.Element("Main", [&](SaveElement& e) { Main(e, provider, session); });
    document.Element("Daily_IAP", Daily);
    document.ByIdent("EscortGuard", bd.guards, &EscortGuard::ident, GuardKind);
    document.Element("BagData", Wallet);
    BagItems(document);
    EquipSlots(document);
    document.ByIdent("Skill", bd.skills, &Skill::skillIdent, SkillState);
    // The three upgrade lists share one function, and the element's name tells them apart, so an
    // ident has to be unique only within its list.
    document.ByIdent("HeroUpgrade", bd.heroUpgrades, &UpgradeAttribute::ident, Upgrade);
    document.ByIdent("FormationUpgrade", bd.formationUpgrades, &UpgradeAttribute::ident, Upgrade);
    document.ByIdent("IncomeUpgrade", bd.incomeUpgrades, &UpgradeAttribute::ident, Upgrade);
    // The elements are named ActiveResearchSlot0 to ActiveResearchSlot2.
    document.Numbered("ActiveResearchSlot", provider.researchSlots, ResearchSlotState);
    document.ByIdent("ResearchBD", bd.researches, &ResearchItem::ident, ResearchState);
    document.Numbered("ActiveCardSlot", provider.cardSlots, CardSlotState);
    document.ByIdent("CardBD", bd.boosterCards, &BoosterCard::ident, CardState);
    document.Element("MinerData", Production);
    document.ByIdent("MineBD", bd.mines, &Mine::ident, MineSteps);
    document.Element("BuffData", BuffTimers);
    document.ByIdent("BuffBD", bd.buffs, &Buff::ident, BuffSteps);
    document.ByIdent("Achievement", bd.achievements, &Achievement::ident, AchievementState);
    document.Element("FlagData", Flag);
    // Colours are matched by order alone. One added at the end has no element in an older save and
    // keeps its default without a fault, while one inserted earlier would shift the flags after
    // it.
    document.ByPosition("FlagColorBD", bd.flagColors, opened);
    document.ByPosition("FlagEmblemBD", bd.flagEmblems, opened);
    document.ByIdent(
        "World", bd.worlds, [](const Handle<World>& world) { return world->ident; }, WorldRecords);
    document.ByIdent("Perk", bd.perks, &Perk::ident, PerkState);
    document.Element("BattlePassData", [&](SaveElement& e) { e.Required("EarnedPoints", pass.pointsEarned); });
    // The row's index is its key, so an inserted row would take over the claims saved for the row
    // that stood there.
    document.ByIndex("BattlePassBD", pass.rewards, PassRow);
    document.ByIdent("GameStatisticData", GameStatistics::Instance()->statisticsItems, &StatisticsItem::ident,
                     [](SaveElement& e, StatisticsItem& item) { e.Required("Data", item.data); });
}

}  // namespace

// The session is a copy because Progress takes a changeable reference for both directions. Writing
// does not alter it.
std::string SaveFormat::Write(SavedSession session) {
    pugi::xml_document xml;
    SaveDocument document(xml.append_child("GameData"), SaveElement::Direction::Write);
    Progress(document, session);
    std::ostringstream text;
    xml.save(text, "  ");
    return text.str();
}

SaveFormat::ReadResult SaveFormat::Read(const std::string& text, SavedSession& session) {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(text.data(), text.size());
    // Malformed XML ends the load before Progress runs, so the game's state is untouched.
    if (!parsed) return {.wellFormed = false, .faults = {parsed.description()}};
    SaveDocument document(xml.document_element(), SaveElement::Direction::Read);
    Progress(document, session);
    // Well-formed speaks of the XML alone: the faults name the skipped elements, and the others
    // have been applied by now.
    return {.wellFormed = true, .faults = document.Faults()};
}
