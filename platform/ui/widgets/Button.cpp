#include "platform/ui/widgets/Button.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/Mixer.h"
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
    const int soundsBefore = Mixer::Current().TimesPlayed();
    PlayClick(sound);
    onClick.Invoke();
    // A button without calls is one to hold, as for steering.
    if (Mixer::Current().TimesPlayed() == soundsBefore && !Calls().empty()) PlayClick(fallbackSound);
}

void Button::Apply(Placement& placement) const {
    placement.greyed |= !interactable;
    if (!_pressed || !_under) return;
    // Everything goes down but the bottom edge.
    placement.matrix[3].y -= sink;
    placement.box.min.y += sink;
    placement.sunk += sink;
}
