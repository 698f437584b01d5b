/*
 * Holds the application's authored data in one scene component and gives static access to part of
 * it. Callers of the static functions need no handle, because each call goes through Common to the
 * component. The store's name and address both go through CurrentStoreConfig, so they belong to
 * the same entry.
 */
#pragma once

#include <string>

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"
#include "services/application/StoreConfig.h"

class Sprite;

namespace VORN::Debugger {
class DebuggerEngine;
}
namespace VORN::MobileNotifications {
class MobileNotificationsBD;
}

/// The application's store entries and addresses. The static functions read the one that Common refers to.
class ApplicationCommonData : public Component {
public:
    Asset<Sprite> appIcon;
    // One entry per store. CurrentStoreConfig picks storeGooglePlay, and the getters for name and
    // address follow it.
    StoreConfig storeSteam, storeVkPlay, storeEpicGames, storeGog, storeGooglePlay, storeAppleAppStore, storeRuStore,
        storeHuaweiAppGallery, storeXiaomiGetApps, storeSamsungGalaxyStore, storeOneStore, storeAmazonAppStore;
    std::string privacyPolicyUrl;
    std::string gameDataUrl;
    Handle<VORN::MobileNotifications::MobileNotificationsBD> mobileNotificationsBD;
    Handle<VORN::Debugger::DebuggerEngine> vornDebugger;

    // The reference points into the component, so copy what has to outlive it.
    static const StoreConfig& CurrentStoreConfig();
    static std::string GetCurrentStoreName() { return CurrentStoreConfig().storeName; }
    static std::string GetCurrentStoreURL() { return CurrentStoreConfig().storeUrl; }
    static std::string GetPrivacyPolicyURL();
    /// The launch option takes the place of the authored address.
    static std::string GetGameDataURL();

    DESCRIBE(ApplicationCommonData,
             FIELDS(appIcon, storeSteam, storeVkPlay, storeEpicGames, storeGog, storeGooglePlay, storeAppleAppStore,
                    storeRuStore, storeHuaweiAppGallery, storeXiaomiGetApps, storeSamsungGalaxyStore, storeOneStore,
                    storeAmazonAppStore, privacyPolicyUrl, gameDataUrl, mobileNotificationsBD, vornDebugger))
};
