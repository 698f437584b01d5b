/*
 * Keeps two child views in step with an on/off state; a click plays the sound, flips the state and
 * fires the event.
 */
#include "services/widgets/Switcher.h"

#include "platform/audio/AudioClip.h"
#include "platform/ui/widgets/Button.h"

namespace VORN {

REGISTER(Switcher)

void Switcher::OnPointerClick(const PointerEvent&) {
    Button::PlayClick(switchSound);
    Switch();
}

void Switcher::Set(bool on, bool invokeEvent) {
    node->Child(0).SetActive(!on);
    node->Child(1).SetActive(on);
    isOn = on;
    // Fired last, so that listeners find the new state and view in place.
    if (invokeEvent) OnSwitch.Invoke(on);
}

}  // namespace VORN
