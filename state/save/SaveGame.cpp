/*
 * Turns the game's state into text and swaps it in for the save file in one step. A protected file
 * is put aside first; if that fails, the save is given up and the present file stays.
 */
#include "state/save/SaveGame.h"

#include "platform/device/Device.h"
#include "state/numbers/NumberText.h"
#include "state/player/Provider.h"
#include "state/save/SaveFormat.h"

REGISTER(SaveGame)

using SaveFormat::kFileName;

void SaveGame::SAVE() {
    if (!_allowed) return;
    const Provider& provider = *Provider::Instance();
    const std::string text = SaveFormat::Write({provider.loginTime, provider.GetCurrentDateTime()});
    Files& files = Device::Current().files;
    if (KeepPresentFile() && files.Replace(kFileName, text)) return;
    Log::Error("[SaveGame] The game could not be saved: {}", files.LastError());
}

bool SaveGame::KeepPresentFile() {
    Files& files = Device::Current().files;
    if (_presentFileProtected && files.Exists(kFileName)) {
        // A copy where it can be read: once moved, a save that then fails would leave no file at all.
        const std::optional<std::string> text = files.Read(kFileName);
        // Text that cannot be read leaves nothing to copy, so the file itself is moved to a free
        // name.
        const bool kept = text ? files.KeepDamaged(kFileName, *text).has_value()
                               : files.Rename(kFileName, files.FreeDamagedName(kFileName));
        if (!kept) return false;
    }
    // Reached only when the file is kept, absent or unprotected, so a failed attempt is repeated
    // at the next save.
    _presentFileProtected = false;
    return true;
}

std::string SaveGame::ConvertColorToString(Color color, bool withAlpha) {
    const std::string text = fmt::format("{}|{}|{}", NumberText(color.r), NumberText(color.g), NumberText(color.b));
    return withAlpha ? text + "|" + NumberText(color.a) : text;
}
