#pragma once

#include <string>

#include "platform/desktop/Descriptor.h"

/// Makes the player's folder and keeps other copies of the game out of it, until this one ends in any way.
class ProfileLock {
public:
    /// Throws, with a line for the player, when the folder is unusable or taken.
    explicit ProfileLock(const std::string& folder);

private:
    Descriptor _folder;
};
