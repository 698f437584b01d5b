/*
 * Drives the campaign map by two indexes, currRegion and currLevel, which WorldAt turns into a
 * world's record. SwitchRegion changes the scenery and the level buttons and then selects the
 * region's first level. ButtonSelectLevel brings the camera, horse, rewards, progress and start
 * button in line with one level. Taking a reward goes through the same redraw, and a trip hands
 * the chosen world's index to the loading panel.
 */
#include "hub/map/PreStartScreen.h"

#include "hub/HubCamera.h"
#include "hub/HubScene.h"
#include "hub/HubUI.h"
#include "hub/shared/PrizeView.h"
#include "platform/animation/SplineFollower.h"
#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/text/Unicode.h"
#include "platform/ui/widgets/Slider.h"
#include "services/localization/Tr.h"
#include "state/boot/LoadingPanel.h"
#include "state/database/BD.h"
#include "state/database/Reward.h"
#include "state/player/Provider.h"
#include "state/save/SaveGame.h"
#include "state/shared/AudioSounds.h"

REGISTER(PreStartScreen)

namespace {

constexpr int kSectorText = 39;
constexpr int kPlayedCountText = 163;
constexpr float kTakenRewardAlpha = 0.7f;

// The children of a level's button, and of a reward's row.
enum LevelPart { kSelectionMarker, kLevelNumber, kLevelName };
// The values are child indexes, so their order must follow the order of the nodes in the scene.
enum RewardPart { kTakeMarker, kRewardIcon, kRewardCount, kRewardLabel, kTakenMarker };

Reward AsReward(const SectorReward& reward) {
    // Whatever is not gold is paid in gems.
    const bool isGold = reward.sectorRewardType == SectorReward::SectorRewardType::Gold;
    return {isGold ? Reward::Type::Gold : Reward::Type::Gem, reward.rewardCount};
}

int FirstWorldToWin() {
    const auto& worlds = BD::Instance()->worlds;
    // Worlds before the campaign are skipped. The loop's bound keeps the index on the last entry
    // when every world is won, so it can be used without a further test.
    int index = WorldIndex::FirstCampaign;
    while (index + 1 < std::ssize(worlds) && worlds[index]->isCompleted) ++index;
    return index;
}

}  // namespace

void PreStartScreen::ShowScreen() {
    // Counted from 0 within the campaign. If a region held 5 levels, position 7 would open region
    // 7 / 5 = 1 at level 7 % 5 = 2.
    const int position = FirstWorldToWin() - WorldIndex::FirstCampaign;
    SwitchRegion(position / WorldIndex::kLevelsPerRegion);
    screenCamera->node->SetLocalPosition(startCameraPosition);
    screenCamera->node->SetLocalEuler(startCameraEuler);
    // SwitchRegion returns early when the region is the same as last time, so the buttons are
    // refreshed here to show levels won since then.
    UpdateLevelsButton();
    Graphics::Current().ambient = preStartAmbienceColor;
    node->SetActive(true);
    // Must follow SwitchRegion, which selects level 0 when the region changes, and the camera's
    // reset, so that the move to the level begins from the start position.
    ButtonSelectLevel(position % WorldIndex::kLevelsPerRegion);
}

void PreStartScreen::HideScreen() {
    HubScene& scene = *Provider::Instance()->hubScene;
    scene.ShowMap(false);
    HubUI::Instance()->SetMenusActive(true);
    // ShowScreen replaced the ambient light, so the hub's own is put back.
    Graphics::Current().ambient = scene.ambienceColor;
    node->SetActive(false);
}

void PreStartScreen::SwitchRegion(int index) {
    // Choosing the region already shown keeps the selected level. As currRegion begins at 0, the
    // scene itself has to start out with region 0 on the table.
    if (index == currRegion) return;
    tableMap->material = mapMaterials.at(index);
    tableMap->node->Child(0).SetActive(true);
    // Set before the calls below, because WorldAt and the level names are worked out from it.
    currRegion = index;
    UpdateLevelsButton();
    for (int region = 0; region < regionContent->ChildCount(); ++region) {
        regionContent->Child(region).Require<Image>().SetEnabled(region == index);
        landscapes.at(region)->SetActive(region == index);
    }
    ButtonSelectLevel(0);
}

void PreStartScreen::ButtonSelectLevel(int index) {
    // Set first, because the horse's path, the level's name and the start button read currLevel
    // and not the argument.
    currLevel = index;
    const World& world = WorldAt(index);
    for (int level = 0; level < levelsContent->ChildCount(); ++level) {
        levelsContent->Child(level).Child(kSelectionMarker).SetActive(level == index);
    }
    screenCamera->MovePreStartCamera(world.cameraPosition, world.cameraEuler);
    horse->SetPath(&horsePathsContent->Child(currRegion).Child(currLevel).Require<SplinePath>());
    UpdateRewards(world);
    UpdateProgress(world);
    UpdateStartButton(world);
}

void PreStartScreen::ButtonGetPathReward(int index) {
    World& world = WorldAt(currLevel);
    SectorReward& reward = world.sectorRewards.at(index);
    // Asked again at the click, so a reward that can't be taken pays nothing even if its row is
    // pressed.
    if (!world.CanTake(reward)) return;
    const Reward prize = AsReward(reward);
    prize.SendRewardToPlayer(false);
    ShowGetRewardPopUp(prize.GetRewardIcon(), prize.count);
    reward.taken = true;
    // Taking the last waiting reward can turn off the level's indicator, so the buttons are
    // redrawn as well as the reward rows.
    UpdateLevelsButton();
    ButtonSelectLevel(currLevel);
    // Saved after the reward is marked as taken, so the payment and the mark are stored together.
    SaveGame::Instance()->SAVE();
    AudioSounds::Instance()->PlayClick4Sound();
}

void PreStartScreen::ClickToTrip() {
    if (!WorldAt(currLevel).isCompleted) return StartTrip();
    // The name is read back from the level's button, where UpdateLevelsButton has already put it
    // in the player's language.
    repeatLevelNotification->At<Label>("Window/Path/Text").SetText(NameLabel(currLevel).text);
    repeatLevelNotification->SetActive(true);
}

void PreStartScreen::StartTrip() {
    Provider::Instance()->hubScene->musicSource->Stop();
    HubUI::Instance()->loadingPanel->StartTransition(false, WorldIndex::Of(currRegion, currLevel));
    repeatLevelNotification->SetActive(false);
}

World& PreStartScreen::WorldAt(int level) const {
    return *BD::Instance()->worlds.at(WorldIndex::Of(currRegion, level));
}

Label& PreStartScreen::NameLabel(int level) const {
    return levelsContent->Child(level).Child(kLevelName).Require<Label>();
}

void PreStartScreen::UpdateLevelsButton() {
    for (int level = 0; level < levelsContent->ChildCount(); ++level) {
        const World& world = WorldAt(level);
        // Counts on through the regions from 0 to index levelNames; the player sees it counted
        // from 1.
        const int position = currRegion * WorldIndex::kLevelsPerRegion + level;
        Node& button = levelsContent->Child(level);
        button.Child(kLevelNumber).Require<Label>().SetText(std::to_string(position + 1));
        NameLabel(level).SetText(Tr(levelNames.at(position)));
        button.At("complete").SetActive(world.isCompleted);
        button.Require<Image>().color = world.isCompleted ? completeLevelColor : nonCompleteLevelColor;
        button.At("Indicator").SetActive(world.HaveReadyToTakeRewards());
    }
}

void PreStartScreen::UpdateRewards(const World& world) {
    // The loop follows the world's rewards, so the scene needs at least as many rows as a level
    // has rewards.
    for (int i = 0; i < std::ssize(world.sectorRewards); ++i) {
        const SectorReward& reward = world.sectorRewards[i];
        Node& row = rewardsContent->Child(i);
        row.Child(kRewardIcon).Require<Image>().sprite = AsReward(reward).GetRewardIcon();
        ShowPrizeCount(row, reward.rewardCount);
        row.Child(kRewardLabel).Require<Label>().SetText(fmt::format("{} {}", Tr(kSectorText), reward.targetSector));
        row.Require<CanvasGroup>().alpha = reward.taken ? kTakenRewardAlpha : 1;
        row.Child(kTakeMarker).SetActive(world.CanTake(reward));
        row.Child(kTakenMarker).SetActive(reward.taken);
    }
}

void PreStartScreen::UpdateProgress(const World& world) {
    const int sectors = static_cast<int>(world.waves.size());
    // Cast to float, as whole numbers would drop the fraction. With 10 waves and a best sector of
    // 4 the slider stands at 0.4 and the text reads 4/10; for a level that is won the text reads
    // 10/10.
    pathSlider->SetValue(static_cast<float>(world.bestSector) / static_cast<float>(sectors));
    pathSlider->At<Label>("_pathName").SetText(Unicode::ToUpper(NameLabel(currLevel).text));
    pathSlider->At<Label>("_sectors")
        .SetText(fmt::format("{}/{}", world.isCompleted ? sectors : world.bestSector, sectors));
}

void PreStartScreen::UpdateStartButton(const World& world) {
    const bool first = WorldIndex::Of(currRegion, currLevel) == WorldIndex::FirstCampaign;
    // The campaign's first level has none before it, so it skips the lookup. At level 0 of a later
    // region this passes -1, and WorldIndex::Of has to turn that into the last level of the region
    // before.
    const bool reached = first || WorldAt(currLevel - 1).isCompleted;
    buttonStart->SetActive(reached);
    lockedNote->SetActive(!reached);
    buttonStart->At<Label>("_info").SetText(fmt::format("{}: {}", TrUpper(kPlayedCountText), world.playedCount));
}

void PreStartScreen::ShowGetRewardPopUp(const Asset<Sprite>& icon, int count) {
    ShowReceived(*getRewardPopUp, icon, count);
}
