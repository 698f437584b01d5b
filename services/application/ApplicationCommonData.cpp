#include "services/application/ApplicationCommonData.h"

#include "platform/device/Device.h"

REGISTER(ApplicationCommonData)

const StoreConfig& ApplicationCommonData::CurrentStoreConfig() {
    return Instance()->storeGooglePlay;
}

std::string ApplicationCommonData::GetPrivacyPolicyURL() {
    return Instance()->privacyPolicyUrl;
}

std::string ApplicationCommonData::GetGameDataURL() {
    return Device::Current().launch.gameDataUrl.value_or(Instance()->gameDataUrl);
}
