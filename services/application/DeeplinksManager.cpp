/*
 * Records deep links from two sources, the one that launched the game and those that arrive while
 * it runs, and passes both through Open.
 */
#include "services/application/DeeplinksManager.h"

#include "hub/HubUI.h"
#include "platform/device/Device.h"
#include "platform/ui/Image.h"
#include "state/player/Provider.h"

REGISTER(DeeplinksManager)

namespace {

constexpr Color kPureBlue{0, 0, 1, 1};

void TintStartButton(Color color) {
    Provider::Instance()->hubUI->At<Image>("Menu/ButtonSTART").color = color;
}

}  // namespace

void DeeplinksManager::OnWake() {
    if (_instance) return;
    _instance = this;

    Device& device = Device::Current();
    // Looks up _instance when a link arrives instead of capturing `this`, so a link that finds no
    // instance is dropped.
    device.onDeepLink = [](const std::string& link) {
        if (_instance) Guarded([&] { _instance->Open(link); });
    };
    if (device.launch.link.empty()) {
        deeplinkURL = "[none]";
    } else {
        Open(device.launch.link);
    }
}

void DeeplinksManager::Open(const std::string& link) {
    deeplinkURL = link;
    if (link == "ksr://success_iap?test") TintStartButton(kRed);
    if (link == "ksr://rewarded_push?test") TintStartButton(kPureBlue);
}
