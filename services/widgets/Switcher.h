#pragma once

#include "platform/data/Asset.h"
#include "platform/scene/Event.h"
#include "platform/ui/pointer/PointerHandler.h"

class AudioClip;

namespace VORN {

/// An on/off control. Child 0 of its node is the view for off, child 1 the view for on.
class Switcher : public Component, public PointerHandler {
public:
    bool isOn = true;
    Asset<AudioClip> switchSound;
    /// Sends the new state.
    Event OnSwitch;

    void Switch() { Set(!isOn, true); }
    void SetOn(bool InvokeEvent) { Set(true, InvokeEvent); }
    void SetOff(bool InvokeEvent) { Set(false, InvokeEvent); }
    /// Shows a stored setting, with no event.
    void Show(bool on) { Set(on, false); }

    void OnPointerClick(const PointerEvent&) override;

    DESCRIBE(Switcher, FIELDS(isOn, switchSound, OnSwitch), METHODS(Switch, SetOn, SetOff))

private:
    void OnWake() override { Show(isOn); }

    void Set(bool on, bool invokeEvent);
};

}  // namespace VORN
