#pragma once

#include <string>

#include "platform/desktop/Descriptor.h"

class Host;

/// Makes the player's folder and keeps other copies of the game out of it, until this one ends in any way.
class ProfileLock {
public:
    /// Throws, with a line for the player, when the folder is unusable or taken. A copy that finds it taken also says
    /// so in a message box, since a game started from a desktop has no terminal to show the line.
    ProfileLock(const std::string& folder, Host& host);

private:
    Descriptor _folder;
};
