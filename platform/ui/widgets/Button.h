#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/Event.h"
#include "platform/ui/Placement.h"
#include "platform/ui/pointer/PointerHandler.h"

/// Fires an event when its rectangle is tapped. It sinks under the finger and loses its colour while it cannot be used.
class Button : public Component, public PointerHandler, public CanvasEffect {
public:
    Event onClick;
    bool interactable = true;
    /// How far its top edge and its children go down while it is pressed.
    float sink = 0;
    /// For a button whose calls make no sound of their own.
    Asset<AudioClip> sound;
    /// Answers a tap that made no sound at all, such as a purchase that was refused.
    Asset<AudioClip> fallbackSound;

    /// For other controls that click. No clip is no sound.
    static void PlayClick(const Asset<AudioClip>& clip);

    void SetInteractable(bool value) { interactable = value; }

    void OnPointerEnter(const PointerEvent&) override { _under = true; }
    void OnPointerExit(const PointerEvent&) override { _under = false; }
    void OnPointerDown(const PointerEvent&) override { _pressed = true; }
    void OnPointerUp(const PointerEvent&) override { _pressed = false; }
    void OnPointerClick(const PointerEvent&) override;
    bool IsInteractable() const override { return interactable; }
    std::vector<std::string> Calls() const override { return onClick.Calls(); }
    void Apply(Placement& placement) const override;

    DESCRIBE(Button, FIELDS(onClick, interactable, sink, sound, fallbackSound), METHODS(SetInteractable))

private:
    bool _pressed = false;
    bool _under = false;
};
