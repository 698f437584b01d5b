#pragma once

#include <string>

#include "platform/data/Describe.h"

/// A name and value from the game-data document.
struct CustomGameData {
    std::string dataName;
    std::string dataValue;

    DESCRIBE(CustomGameData, FIELDS(dataName, dataValue))
};
