#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

/// Writes the save file. Whatever changes saved state calls SAVE right after; there is no timed save.
class SaveGame : public Component, public Single<SaveGame, WhenMissing::Silent> {
public:
    /// Replaces the whole file, or logs an error and leaves the old one. Does nothing before AllowSaving.
    void SAVE();

    /// Start-up has read the file or found none, so a save no longer replaces progress with defaults.
    void AllowSaving() { _allowed = true; }
    /// The present file is damaged or unreadable and there is no copy of it: it must be kept before it is replaced.
    void ProtectPresentFile() { _presentFileProtected = true; }

    /// "1|0.5|0", or with the alpha "1|0.5|0|1".
    static std::string ConvertColorToString(Color color, bool withAlpha);

    DESCRIBE(SaveGame, METHODS(SAVE))

private:
    bool KeepPresentFile();

    bool _allowed = false;
    bool _presentFileProtected = false;
};
