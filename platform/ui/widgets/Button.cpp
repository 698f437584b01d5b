#include "platform/ui/widgets/Button.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"

REGISTER(Button)

namespace {

/// Apart from the buttons, so that a click is heard to its end when it closes its window.
AudioSource& ClickSource() {
    constexpr const char* kName = "ButtonSounds";
    Node& root = Scene::Current().Root();
    const Node* existing = root.Find(kName);
    return existing ? existing->Require<AudioSource>() : root.AddChild(kName).Add<AudioSource>();
}

}  // namespace

void Button::PlayClick(const Asset<AudioClip>& clip) {
    if (clip) ClickSource().PlayOneShot(clip);
}

void Button::OnPointerClick(const PointerEvent&) {
    PlayClick(sound);
    onClick.Invoke();
}

void Button::Apply(Placement& placement) const {
    placement.greyed |= !interactable;
    if (!_pressed || !_under) return;
    // Everything goes down but the bottom edge.
    placement.matrix[3].y -= sink;
    placement.box.min.y += sink;
    placement.sunk += sink;
}
