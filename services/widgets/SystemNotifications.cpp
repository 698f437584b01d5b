/*
 * Shows one toast at a time. The shorter overloads fill in defaults and end in the longest one,
 * which puts away the current toast, dresses the new one, sets the countdown and enables the
 * component. OnFrame then counts real seconds and calls HideNotification, which disables the
 * component again until the next toast.
 */
#include "services/widgets/SystemNotifications.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "services/widgets/RanOut.h"

namespace VORN {

REGISTER(SystemNotifications)

void SystemNotifications::ShowNotification(const std::string& text, Position position) {
    ShowNotification(text, defaultShowTime, position);
}

void SystemNotifications::ShowNotification(const std::string& text, float showTime, Position position) {
    ShowNotification(text, defaultTextColor, defaultBackgroundColor, showTime, position);
}

void SystemNotifications::ShowNotification(const std::string& text, Color textColor, Position position) {
    ShowNotification(text, textColor, defaultBackgroundColor, position);
}

void SystemNotifications::ShowNotification(const std::string& text, Color textColor, Color backColor,
                                           Position position) {
    ShowNotification(text, textColor, backColor, defaultShowTime, position);
}

void SystemNotifications::ShowNotification(const std::string& text, Color textColor, Color backColor, float showTime,
                                           Position position) {
    // Starts each toast from a hidden canvas and zero alpha, even when it replaces one still
    // showing.
    HideNotification();

    Image& background = fab->Child(0).Require<Image>();
    background.sprite = defaultBackgroundStyle == BackgroundStyle::Rounded ? roundedSprite : squaredSprite;
    background.color = backColor;
    Label& label = fab->Child(1).Require<Label>();
    label.color = textColor;
    label.SetText(text);

    _showTime = showTime;
    node->Child(0).SetActive(true);
    animator->SetFloat("AnimationSpeed", showSpeed);
    // A position left out is passed through the overloads as empty and gets its default here.
    animator->SetTrigger(position.value_or(defaultShowPosition) == ShowPosition::Bottom ? "ShowBottom" : "ShowTop");
    // Lets OnFrame run again after HideNotification above stopped it.
    SetEnabled(true);
}

void SystemNotifications::HideNotification() {
    SetEnabled(false);
    node->Child(0).SetActive(false);
    canvasGroup->alpha = 0;
}

void SystemNotifications::OnStart() {
    // On its side the screen counts as this many units wide, so that the toast keeps its size under the finger.
    constexpr float kLandscapeUnitsWide = 1280;
    // Decided once, at start; in portrait the scale stays as it was set.
    if (Screen::Width() > Screen::Height()) fab->SetLocalScale(Screen::kUnitsWide / kLandscapeUnitsWide);
}

void SystemNotifications::OnFrame(const Frame& frame) {
    // `_showTime` starts at 0, so if no toast has been asked for by the first frame, this hides
    // the canvas and disables the component.
    if (RanOut(_showTime, frame.realDelta)) HideNotification();
}

}  // namespace VORN
