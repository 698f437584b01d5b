/*
 * Restores the game from the save file and brings it up to the present. LOAD reads the text, has
 * SaveFormat apply what it can, repairs the links between slots and records after faults, then
 * adds the offline time and last the looks, which depend on loaded values. Faults in single
 * elements do not stop the load; an unreadable file or malformed XML does.
 */
#include "state/save/LoadGame.h"

#include <algorithm>

#include "hub/GuardModel.h"
#include "platform/device/Device.h"
#include "state/database/BD.h"
#include "state/player/Provider.h"
#include "state/save/OfflineProgress.h"
#include "state/save/SaveFormat.h"
#include "state/save/SaveGame.h"
#include "state/shared/Common.h"

REGISTER(LoadGame)

using SaveFormat::kFileName;

namespace {

// If no copy could be made, SaveGame is told to protect the present file, as it is then the sole
// one.
void KeepDamagedFile(const std::string& text, const std::vector<std::string>& faults) {
    const std::optional<std::string> copy = Device::Current().files.KeepDamaged(kFileName, text);
    if (!copy) SaveGame::Instance()->ProtectPresentFile();
    Log::Error("[LoadGame] The save file is damaged ({}): {}", copy ? "kept as " + *copy : "not yet copied",
               fmt::join(faults, "; "));
}

/// A slot and its record are separate elements. When one of them was skipped, the record must not stay stuck.
void MatchRecordsToSlots() {
    // The slots decide: a record is marked as running or active exactly when some slot points to
    // it, whatever its own element said.
    const Provider& provider = *Provider::Instance();
    for (ResearchItem& research : BD::Instance()->researches) {
        research.nowStudying = std::ranges::count(provider.researchSlots, &research, &ResearchSlot::currentResearch);
    }
    for (BoosterCard& card : BD::Instance()->boosterCards) {
        card.isActive = std::ranges::count(provider.cardSlots, &card, &BoosterCardSlot::currCard);
    }
}

void ApplyLooks() {
    Common::Instance()->ApplyHeroFlag();
    for (const EscortGuard& guard : BD::Instance()->guards) {
        for (const Template<>* model : {&guard.model1, &guard.model2, &guard.model3}) {
            auto* figure = *model ? (*model)->GetInChildren<GuardModel>() : nullptr;
            if (figure) figure->SetBodyColor(guard.currBodyColorIndex);
        }
    }
}

}  // namespace

bool LoadGame::HaveSaveFile() const {
    return Device::Current().files.Exists(kFileName);
}

bool LoadGame::LOAD() {
    Log::Message("LOAD SAVE FILE");
    Device& device = Device::Current();
    const std::optional<std::string> text = device.files.Read(kFileName);
    if (!text) {
        SaveGame::Instance()->ProtectPresentFile();
        Log::Error("[LoadGame] The save file could not be read: {}", device.files.LastError());
        return false;
    }

    // Both dates start as the present, so if the element holding them is skipped, the absence is
    // measured from now and not from an unset date.
    SavedSession session{device.clock.UtcNow(), device.clock.UtcNow()};
    const SaveFormat::ReadResult result = SaveFormat::Read(*text, session);
    if (!result.faults.empty()) {
        KeepDamagedFile(*text, result.faults);
        MatchRecordsToSlots();
    }
    if (!result.wellFormed) return false;

    ApplyOfflineProgress(session);
    ApplyLooks();
    return true;
}

// "1|0.5|0|0.3" gives an alpha of 0.3, or 1 without `withAlpha`. A missing part or one that is no
// number throws.
Color LoadGame::GetColorFromString(std::string_view text, bool withAlpha) {
    const std::vector<std::string_view> parts = Split(text, "|");
    const auto channel = [&](size_t i) { return ParseNumber<float>(parts.at(i)).value(); };
    return {channel(0), channel(1), channel(2), withAlpha ? channel(3) : 1};
}
