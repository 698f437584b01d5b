#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

/// Reads the save file, once, during start-up, and winds the game forward by the time it was closed.
class LoadGame : public Component, public Single<LoadGame> {
public:
    bool HaveSaveFile() const;
    /// False when nothing of the file could be used. A damaged file is kept beside itself as m.assets.damaged-N.
    bool LOAD();

    /// The inverse of SaveGame::ConvertColorToString.
    static Color GetColorFromString(std::string_view text, bool withAlpha);

    DESCRIBE(LoadGame)
};
