#include "services/widgets/Switcher.h"

namespace VORN {

REGISTER(Switcher)

void Switcher::Set(bool on, bool invokeEvent) {
    node->Child(0).SetActive(!on);
    node->Child(1).SetActive(on);
    isOn = on;
    if (invokeEvent) OnSwitch.Invoke(on);
}

}  // namespace VORN
