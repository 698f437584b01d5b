#pragma once

#include <string>

#include "platform/scene/Component.h"

/// A link to another of our games; it hides itself when there is none.
class AnotherGame : public Component {
public:
    std::string GameName;
    /// Only the first of the stores is in use.
    std::string androidLink, iOSLink, rustoreLink, huaweiLink, xiaomiLink, oneStoreLink;

    void GoToAnotherGame();

    DESCRIBE(AnotherGame, FIELDS(GameName, androidLink, iOSLink, rustoreLink, huaweiLink, xiaomiLink, oneStoreLink),
             METHODS(GoToAnotherGame))

private:
    void OnStart() override;
};
