#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A developer's tool: Space writes what the Camera of its node sees to NAME_INDEX.png in the player's folder.
class CreateScreenshotForIcon : public Component {
public:
    std::string screenName;
    int index = 0;

    void MakeScreenshot();

    DESCRIBE(CreateScreenshotForIcon, FIELDS(screenName, index), METHODS(MakeScreenshot))

private:
    void OnFrame(const Frame& frame) override;
};
