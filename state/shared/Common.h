#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Single.h"
#include "platform/scene/Template.h"
#include "platform/ui/Sprite.h"

class ApplicationCommonData;
class Material;

/// The assets that many screens share, the settings' start-up pass, and a few small utilities.
class Common : public Component, public Single<Common> {
public:
    Template<> guardArrow;
    Template<> guardSpawnFX;
    Template<> guardMergeFX;
    Template<> playerHitFX;
    Template<> enemyHitFX;
    Template<> enemyDeathFX;
    Template<> slashFab;
    Template<> goldCoinDrop;
    Template<> silverCoinDrop;
    Asset<Material> heroFlagMaterial;
    Asset<Sprite> iconMelee;
    Asset<Sprite> iconRanged;
    Asset<Sprite> commonFrame;
    Asset<Sprite> orangeFrame;
    Asset<Sprite> purpleFrame;
    Asset<Sprite> silverHeapSprite;
    Asset<Sprite> goldHeapSprite;
    Asset<Sprite> gemHeapSprite;
    Asset<Sprite> randomEquipSprite;
    /// Its child "_name" takes the perk's name.
    Handle<Node> unlockedPerkPopUp;
    std::vector<Color> gradeColors;
    Handle<ApplicationCommonData> applicationCommonData;

    /// Puts the player's chosen colour and emblem on every banner.
    void ApplyHeroFlag();

    // These apply what is stored; Settings.h changes it.
    static void LoadStartingSettings();
    static void LoadGameSettings();
    /// Draws the 3D picture at so many tenths of the screen's size.
    static void SetMobileResolution(int value);

    /// A roll that succeeds with this chance in percent.
    static bool IsSuccesfull(float value);
    static void RemoveAllChildsInParent(Node& parent) { parent.DestroyChildren(); }
    static void DisableAllChildsInParent(Node& parent);
    /// The point and the tangent of a cubic curve; `t` is clamped to 0..1.
    static Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
    static Vec3 GetBezierFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

    DESCRIBE(Common, FIELDS(guardArrow, guardSpawnFX, guardMergeFX, playerHitFX, enemyHitFX, enemyDeathFX, slashFab),
             FIELDS(goldCoinDrop, silverCoinDrop, heroFlagMaterial, iconMelee, iconRanged),
             FIELDS(commonFrame, orangeFrame, purpleFrame, silverHeapSprite, goldHeapSprite, gemHeapSprite),
             FIELDS(randomEquipSprite, unlockedPerkPopUp, gradeColors, applicationCommonData))

private:
    void OnWake() override;
    void OnStart() override;

    Routine LoadSettingsSoon();
};
