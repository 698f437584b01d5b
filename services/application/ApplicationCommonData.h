#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "services/application/StoreConfig.h"

/// The application's store entries and addresses.
class ApplicationCommonData : public Component, public Single<ApplicationCommonData> {
public:
    StoreConfig storeSteam, storeVkPlay, storeEpicGames, storeGog, storeGooglePlay, storeAppleAppStore, storeRuStore,
        storeHuaweiAppGallery, storeXiaomiGetApps, storeSamsungGalaxyStore, storeOneStore, storeAmazonAppStore;
    std::string privacyPolicyUrl;
    std::string gameDataUrl;

    static const StoreConfig& CurrentStoreConfig();
    static std::string GetCurrentStoreName() { return CurrentStoreConfig().storeName; }
    static std::string GetCurrentStoreURL() { return CurrentStoreConfig().storeUrl; }
    static std::string GetPrivacyPolicyURL();
    /// The launch option takes the place of the authored address.
    static std::string GetGameDataURL();

    DESCRIBE(ApplicationCommonData,
             FIELDS(storeSteam, storeVkPlay, storeEpicGames, storeGog, storeGooglePlay, storeAppleAppStore,
                    storeRuStore, storeHuaweiAppGallery, storeXiaomiGetApps, storeSamsungGalaxyStore, storeOneStore,
                    storeAmazonAppStore, privacyPolicyUrl, gameDataUrl))
};
