/*
 * Fills the victory or defeat panel from the level's counters and an EndGold, then makes it
 * visible. The constructor picks the panel once, and every later call works on that node through
 * fixed child paths, so renaming a child in the scene breaks the lookup here. ShowBonusTaken later
 * swaps the bonus button for the amount received.
 */
#include "level/run/EndPanel.h"

#include "level/GameLevel.h"
#include "level/hero/Player.h"
#include "level/run/EndGold.h"
#include "level/screen/GameUI.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "services/localization/Tr.h"
#include "state/numbers/NumberText.h"
#include "state/worlds/World.h"

namespace {

constexpr int kBonusText = 46;
constexpr int kNewRecordText = 358;

constexpr const char* kBonusButton = "Window/GoldPanel/ButtonGetGoldBonus";
constexpr const char* kBonusTaken = "Window/GoldPanel/_bonus";

}  // namespace

// Holds references only, so the level and its UI must outlive this object.
EndPanel::EndPanel(const GameLevel& level, bool isVictory)
    : _level(level), _isVictory(isVictory), _panel(isVictory ? *level.ui->victoryPanel : *level.ui->losePanel) {}

void EndPanel::Show(const EndGold& gold) const {
    ShowFigures();
    // Only the defeat panel is given progress figures.
    if (!_isVictory) ShowProgress();
    ShowGold(gold);
    UpdateEndPanelEscortContent(_panel.At("Window/EscortPanel/EscortFormation"));
    _level.endLevelPanelHeroAvatarObj->SetActive(true);
    _level.endLevelPanelHeroAvatarObj->At<Animator>("Hero").SetTrigger(_isVictory ? "Win" : "Lose");
    // Shown last, when all texts and icons are already in place.
    _panel.SetActive(true);
}

// Reads the node itself, so a new EndPanel for the same outcome gives the same answer.
bool EndPanel::IsShown() const {
    return _panel.IsActive();
}

void EndPanel::ShowBonusTaken(int amount) const {
    _panel.At(kBonusButton).SetActive(false);
    SetText(kBonusTaken, fmt::format("+{}", amount));
    _panel.At(kBonusTaken).SetActive(true);
}

void EndPanel::SetText(const std::string& path, std::string text) const {
    _panel.At<Label>(path).SetText(std::move(text));
}

void EndPanel::ShowFigures() const {
    const auto show = [this](const char* name, const auto& value) {
        SetText(fmt::format("Window/InfoPanel/{}/Icon/_value", name), fmt::to_string(value));
    };
    show("LevelTime", DurationText(_level.levelTime));
    // WaveIndex counts from 0. A defeat at index 4 shows 4 sectors, since the fifth was not
    // finished; a victory there shows 5.
    show("Sectors", _level.WaveIndex() + (_isVictory ? 1 : 0));
    show("Enemy", _level.totalEnemyDied);
    show("Chests", _level.chestsOpened);
    show("Gems", _level.gemsCollected);
    show("Items", _level.itemsCollected);
}

void EndPanel::ShowProgress() const {
    const int progress = _level.GetLevelProgressCount();
    const int record = _level.currWorld->maxCompleteProgress;
    const Node& path = _panel.At("Window/PathProgress");
    path.At<Slider>("PathSliderCurrProgress").SetValue(static_cast<float>(progress));
    path.At<Slider>("PathSliderMaxProgress").SetValue(static_cast<float>(record));
    path.At<Label>("PathSliderMaxProgress/_currProgress").SetText(fmt::format("{}%", progress));

    Label& newRecord = path.At<Label>("_newRecordText");
    newRecord.SetText(Tr(kNewRecordText, {{"value", progress - record}}));
    // A record of 0 means there is nothing to beat, so a first attempt announces no record. With a
    // record of 40, a progress of 55 shows a gain of 15, while 40 again shows nothing.
    newRecord.node->SetActive(record != 0 && progress > record);
}

void EndPanel::ShowGold(const EndGold& gold) const {
    SetText("Window/GoldPanel/_count", std::to_string(gold.Total()));
    Node& button = _panel.At(kBonusButton);
    button.At<Label>("Text").SetText(fmt::format("{} +{}", Tr(kBonusText), gold.AdBonus()));
    // Undoes the swap that ShowBonusTaken may have left on the same panel from an earlier level.
    button.SetActive(true);
    _panel.At(kBonusTaken).SetActive(false);
}

// The formation needs a child for each slot, in the order of the player's guards, with the icon as
// child 0 and the level plate as child 1. Empty slots hide both.
void EndPanel::UpdateEndPanelEscortContent(const Node& targetParent) const {
    for (int slot = 0; slot < Player::kSlotCount; ++slot) {
        const Guard* guard = _level.player->guards[slot];
        Node& icon = targetParent.Child(slot).Child(0);
        Node& plate = targetParent.Child(slot).Child(1);
        icon.SetActive(guard != nullptr);
        plate.SetActive(guard != nullptr);
        if (!guard) continue;
        icon.Require<Image>().sprite = guard->icon;
        plate.Child(0).Require<Label>().SetText(guard->LevelText());
    }
}
