/*
 * Answers questions about the store and the addresses from the component that Common holds, so
 * Common must be ready before any call.
 */
#include "services/application/ApplicationCommonData.h"

#include "platform/device/Device.h"
#include "platform/ui/Sprite.h"
#include "services/console/DebuggerEngine.h"
#include "services/notifications/MobileNotificationsBD.h"
#include "state/shared/Common.h"

REGISTER(ApplicationCommonData)

namespace {

const ApplicationCommonData& Authored() {
    return *Common::Instance()->applicationCommonData;
}

}  // namespace

const StoreConfig& ApplicationCommonData::CurrentStoreConfig() {
    return Authored().storeGooglePlay;
}

std::string ApplicationCommonData::GetPrivacyPolicyURL() {
    return Authored().privacyPolicyUrl;
}

std::string ApplicationCommonData::GetGameDataURL() {
    // The authored address is used only when the option is absent; a present but empty option
    // still wins.
    return Device::Current().launch.gameDataUrl.value_or(Authored().gameDataUrl);
}
