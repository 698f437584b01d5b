/*
 * Sells upgrades for gold in four categories, and leadership beside them. Each purchase follows
 * one path: check that the item can be bought, spend the gold, change the state in BD or Provider,
 * redraw, then play the clip, save and play a sound. A category update refreshes just the page
 * named by _currCategory, so switching sets that name first. The hero, escort and income pages
 * share their code through ParamPage, which pairs a page's rows with its table. Closing the panel
 * reports the total of upgrades to analytics.
 */
#include "hub/upgrades/HubUpgradesPanel.h"

#include "hub/HubUI.h"
#include "hub/shared/NextStep.h"
#include "hub/shared/ReportedTotal.h"
#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "state/database/BD.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(HubUpgradesPanel)

namespace {

/// Parameters open in the order of their list.
bool IsNextToOpen(const Table<UpgradeAttribute>& params, int index) {
    // The first can open at once; parameter 3 needs parameter 2 open, and an opened one is not
    // offered again.
    return !params.at(index).opened && (index == 0 || params.at(index - 1).opened);
}

void ShowClosedParam(Node& panel, const UpgradeAttribute& param, bool offered) {
    panel.At("NeedOpenText").SetActive(!offered);
    panel.At("ButtonOpen").SetActive(offered);
    if (offered) ShowPrice(panel.At<Label>("ButtonOpen/_price"), Gold(param.GetUpgradeGoldPrice()));
}

void CompleteOpening(Node& row, const char* clip) {
    row.Require<Animation>().Play(clip);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUnlockSound();
}

// Achievement progress is added before the save so that the save includes it; CompleteOpening adds
// none.
void CompleteUpgrade(Node& row, const char* clip) {
    BD::Instance()->AddAchievementProgress(AchievementIndex::Upgrades);
    row.Require<Animation>().Play(clip);
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayUpgradeSound();
}

}  // namespace

void HubUpgradesPanel::ShowPanel() {
    HubPanel::ShowPanel();
    UpdateLeadership();
    UpdateCategory();
    node->SetActive(true);
}

void HubUpgradesPanel::HidePanel() {
    // A second call on a closed panel stops here, so it neither repeats the base class's closing
    // nor reports.
    if (!node->IsActiveSelf()) return;
    HubPanel::HidePanel();
    node->SetActive(false);
    closeHelper->SetActive(false);
    ReportTotal("Upgrades Buyed", provider->totalUpgradesBuyed, provider->GetTotalStaticParamUpgradesCount());
}

// The name must be set before UpdateCategory, which reads it. A target that matches no tab or page
// leaves them all unmarked and hidden.
void HubUpgradesPanel::SwitchCategory(const std::string& target) {
    _currCategory = target;
    for (Node* tab : switcherMenu->Children()) tab->At("Background/active").SetActive(tab->name == target);
    UpdateCategory();
    for (Node* content : {actionContent, heroContent, escortContent, incomeContent}) {
        // The page is two levels above its list of rows, and its name is the category.
        Node& page = content->At("../..");
        page.SetActive(page.name == target);
    }
    AudioSounds::Instance()->PlayClick3Sound();
}

// TrySpend comes last in the condition, so gold is taken only when leadership can still rise, and
// at() stays within the price list.
void HubUpgradesPanel::ButtonUpgradeLeaderShip() {
    if (IsLeadershipMax() || !bag->TrySpend(Gold(bd->leadershipPrice.at(provider->leadership)))) return;
    // Written before the increment, so the animation's label holds the old value: going from 4 to
    // 5, it shows 4.
    leadershipContent->At<Label>("_valueForAnim").SetText(std::to_string(provider->leadership));
    ++provider->leadership;
    HubUI::Instance()->UpdateStatsPanel();
    UpdateLeadership();
    UpdateCategory();
    CompleteUpgrade(*leadershipContent, "UpgradeLeadership");
}

void HubUpgradesPanel::ButtonOpenSkill(int index) {
    Skill& skill = bd->skills.at(index);
    if (!IsSkillNextToOpen(index) || !bag->TrySpend(Gold(skill.GetUpgradeGoldPrice()))) return;
    ++skill.currLevel;
    // Redraws all the rows, as learning one skill can make the next one available.
    UpdateAction();
    UpdateLeadership();
    // Child(index) is the skill's own row, not its LOCK row, since the skills' rows come first.
    CompleteOpening(actionContent->Child(index), "BuySkill");
}

void HubUpgradesPanel::ButtonUpgradeSkill(int index) {
    Skill& skill = bd->skills.at(index);
    if (!skill.IsLearned() || skill.IsMax() || !bag->TrySpend(Gold(skill.GetUpgradeGoldPrice()))) return;
    ++skill.currLevel;
    UpdateAction();
    UpdateLeadership();
    CompleteUpgrade(actionContent->Child(index), "UpgradeSkill");
}

// Sets the flag without raising the step, though the price comes from the same method as an
// upgrade's.
void HubUpgradesPanel::OpenParam(ParamPage page, int index) {
    UpgradeAttribute& param = page.params.at(index);
    if (!IsNextToOpen(page.params, index) || !bag->TrySpend(Gold(param.GetUpgradeGoldPrice()))) return;
    param.opened = true;
    UpdateAfterPurchase(page);
    CompleteOpening(page.content.Child(index), "BuyParam");
}

void HubUpgradesPanel::UpgradeParam(ParamPage page, int index) {
    UpgradeAttribute& param = page.params.at(index);
    if (!param.opened || param.IsMax() || !bag->TrySpend(Gold(param.GetUpgradeGoldPrice()))) return;
    param.StaticStepUp();
    UpdateAfterPurchase(page);
    CompleteUpgrade(page.content.Child(index), "UpgradeParam");
}

float HubUpgradesPanel::GetPlayerMaxEnergy() const {
    return BD::Instance()->GetHeroMaxEnergy();
}

HubUpgradesPanel::ParamPage HubUpgradesPanel::HeroPage() const {
    return {*heroContent, bd->heroUpgrades};
}

HubUpgradesPanel::ParamPage HubUpgradesPanel::EscortPage() const {
    return {*escortContent, bd->formationUpgrades};
}

HubUpgradesPanel::ParamPage HubUpgradesPanel::IncomePage() const {
    return {*incomeContent, bd->incomeUpgrades};
}

// leadership is also the index of the next price: with 3 prices it can be bought at 0, 1 and 2,
// and 3 is the top.
bool HubUpgradesPanel::IsLeadershipMax() const {
    return provider->leadership >= std::ssize(bd->leadershipPrice);
}

bool HubUpgradesPanel::IsSkillNextToOpen(int index) const {
    return !bd->skills.at(index).IsLearned() && (index == 0 || bd->skills.at(index - 1).IsLearned());
}

void HubUpgradesPanel::UpdateCategory() {
    if (_currCategory == "ACTION") UpdateAction();
    if (_currCategory == "HERO") UpdateParamsContent(HeroPage());
    if (_currCategory == "ESCORT") UpdateParamsContent(EscortPage());
    if (_currCategory == "INCOME") UpdateParamsContent(IncomePage());
}

void HubUpgradesPanel::UpdateLeadership() {
    leadershipValueText->SetText(std::to_string(provider->leadership));
    leadershipContent->At("Max").SetActive(IsLeadershipMax());
    leadershipContent->At("UpgradeLeadership").SetActive(!IsLeadershipMax());
    if (IsLeadershipMax()) return;
    ShowPrice(leadershipContent->At<Label>("UpgradeLeadership/Param/ButtonUpgrade/_price"),
              Gold(bd->leadershipPrice.at(provider->leadership)));
}

// Each skill has two rows, found by name, and exactly one of them is shown. Only that one is
// filled in.
void HubUpgradesPanel::UpdateAction() {
    for (int i = 0; i < std::ssize(bd->skills); ++i) {
        const Skill& skill = bd->skills.at(i);
        Node& learnedRow = actionContent->At(skill.skillIdent);
        Node& lockedRow = actionContent->At(fmt::format("LOCK{}", i));
        learnedRow.SetActive(skill.IsLearned());
        lockedRow.SetActive(!skill.IsLearned());
        if (skill.IsLearned()) {
            UpdateLearnedSkill(learnedRow, i);
        } else {
            UpdateLockedSkill(lockedRow, i);
        }
    }
}

void HubUpgradesPanel::UpdateLockedSkill(Node& row, int index) {
    const bool offered = IsSkillNextToOpen(index);
    row.At("OPEN_PANEL").SetActive(offered);
    row.At("REQUIRED_PANEL").SetActive(!offered);
    ShowPrice(row.At<Label>("OPEN_PANEL/ButtonUpgrade/_price"), Gold(bd->skills.at(index).GetUpgradeGoldPrice()));
}

void HubUpgradesPanel::UpdateLearnedSkill(Node& row, int index) {
    const Skill& skill = bd->skills.at(index);
    row.At<Label>("_descr").SetText(skill.IsMax() ? skill.GetDescr() : skill.GetDescrWithNextValue());
    ShowPrice(row.At<Label>("ENERGY/_value"), skill.GetEnergyRequired(), GetPlayerMaxEnergy());
    row.At("Max").SetActive(skill.IsMax());
    row.At("UPGRADE_PANEL").SetActive(!skill.IsMax());
    if (skill.IsMax()) return;
    ShowPrice(row.At<Label>("UPGRADE_PANEL/ButtonUpgrade/_price"), Gold(skill.GetUpgradeGoldPrice()));
}

// Matches rows to parameters by position, so the page needs a child for each table entry, in the
// same order.
void HubUpgradesPanel::UpdateParamsContent(ParamPage page) {
    for (int i = 0; i < std::ssize(page.params); ++i) {
        const UpgradeAttribute& param = page.params.at(i);
        Node& row = page.content.Child(i);
        row.At("Param").SetActive(param.opened);
        row.At("Open").SetActive(!param.opened);
        // Unopened parameters all use Open, whose contents tell whether this one is next.
        row.At("Lock").SetActive(false);
        if (param.opened) {
            ShowNextStep(row.At("Param/Panel"), param);
        } else {
            ShowClosedParam(row.At("Open"), param, IsNextToOpen(page.params, i));
        }
    }
}

void HubUpgradesPanel::UpdateAfterPurchase(ParamPage page) {
    UpdateParamsContent(page);
    // Tells the page by its node's address; income purchases leave the leadership block as it is.
    if (&page.content != incomeContent) UpdateLeadership();
}
