#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"
#include "services/localization/TextId.h"

class HubCamera;
class Label;
class Material;
class Mesh;
class Slider;
class SplineFollower;
class Sprite;
class World;

/// The campaign map: picks a level of a region, pays its sector rewards and starts it.
class PreStartScreen : public Component {
public:
    Handle<Node> buttonStart;
    /// Stands in for the start button while the level before is not won.
    Handle<Node> lockedNote;
    Handle<Node> buttonMiniGames;
    Handle<HubCamera> screenCamera;
    Handle<SplineFollower> horse;
    /// A child for each region, and in it a path for each level.
    Handle<Node> horsePathsContent;
    /// Its first child is the effect of a change of region.
    Handle<Mesh> tableMap;
    // By region: the table's material and the landscape that lies on it.
    std::vector<Asset<Material>> mapMaterials;
    std::vector<Handle<Node>> landscapes;
    Handle<Slider> pathSlider;
    Handle<Node> rewardsContent;
    Handle<Node> regionContent;
    Handle<Node> levelsContent;
    /// In the campaign's order.
    std::vector<TextId> levelNames;
    Handle<Node> getRewardPopUp;
    Handle<Node> repeatLevelNotification;
    Vec3 startCameraPosition;
    Vec3 startCameraEuler;
    Color preStartAmbienceColor;
    Color nonCompleteLevelColor;
    Color completeLevelColor;

    /// Opens on the first level that is not won, or else on the last.
    void ShowScreen();
    void HideScreen();
    void SwitchRegion(int index);
    void ButtonSelectLevel(int index);
    void ButtonGetPathReward(int index);
    /// Asks first when the level is already won.
    void ClickToTrip();
    void StartTrip();

    DESCRIBE(PreStartScreen, FIELDS(buttonStart, lockedNote, buttonMiniGames, screenCamera, horse, horsePathsContent),
             FIELDS(tableMap, mapMaterials, landscapes, pathSlider, rewardsContent, regionContent, levelsContent),
             FIELDS(levelNames, getRewardPopUp, repeatLevelNotification, startCameraPosition, startCameraEuler),
             FIELDS(preStartAmbienceColor, nonCompleteLevelColor, completeLevelColor), STATE(currRegion, currLevel),
             METHODS(HideScreen, SwitchRegion, ButtonSelectLevel, ButtonGetPathReward, ClickToTrip, StartTrip))

private:
    World& WorldAt(int level) const;
    Label& NameLabel(int level) const;

    void UpdateLevelsButton();
    void UpdateRewards(const World& world);
    void UpdateProgress(const World& world);
    void UpdateStartButton(const World& world);
    void ShowGetRewardPopUp(const Asset<Sprite>& icon, int count);

    int currRegion = 0;
    int currLevel = 0;
};
