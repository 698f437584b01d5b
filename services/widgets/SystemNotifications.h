#pragma once

#include <optional>
#include <string>

#include "platform/data/Asset.h"
#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

class Animator;
class CanvasGroup;
class Sprite;

namespace VORN {

/// The toast: a short message that slides in and leaves after a few real seconds. Child 0 of its node is the canvas.
class SystemNotifications : public Component, public Single<SystemNotifications, WhenMissing::Silent> {
public:
    enum class ShowPosition { Top, Bottom };
    enum class BackgroundStyle { Squared, Rounded };
    /// The default one when left out.
    using Position = std::optional<ShowPosition>;

    float showSpeed = 1;
    float defaultShowTime = 2.5f;
    ShowPosition defaultShowPosition = ShowPosition::Bottom;
    BackgroundStyle defaultBackgroundStyle = BackgroundStyle::Rounded;
    Color defaultBackgroundColor;
    Color defaultTextColor;
    Asset<Sprite> squaredSprite;
    Asset<Sprite> roundedSprite;
    /// Child 0 is the background, child 1 the text.
    Handle<Node> fab;
    Handle<CanvasGroup> canvasGroup;
    Handle<Animator> animator;

    /// Each replaces the toast that is showing.
    void ShowNotification(const std::string& text, Position position = {});
    void ShowNotification(const std::string& text, float showTime, Position position = {});
    void ShowNotification(const std::string& text, Color textColor, Position position = {});
    void ShowNotification(const std::string& text, Color textColor, Color backColor, Position position = {});
    void ShowNotification(const std::string& text, Color textColor, Color backColor, float showTime, Position position);
    void HideNotification();

    DESCRIBE(SystemNotifications,
             FIELDS(showSpeed, defaultShowTime, defaultShowPosition, defaultBackgroundStyle, defaultBackgroundColor,
                    defaultTextColor, squaredSprite, roundedSprite, fab, canvasGroup, animator),
             STATE(_showTime), METHODS(HideNotification),
             described.template Method<PlainShow{&SystemNotifications::ShowNotification}>("ShowNotification"))

private:
    /// The overload that data can call.
    using PlainShow = void (SystemNotifications::*)(const std::string&, Position);

    void OnStart() override;
    void OnFrame(const Frame& frame) override;

    float _showTime = 0;
};

}  // namespace VORN
