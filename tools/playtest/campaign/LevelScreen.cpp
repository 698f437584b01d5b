/*
 * Opens the level's panels and reads its counters. Opening taps a button only if the panel is not
 * up yet, then looks again, so the answer tells what really shows.
 */
#include "tools/playtest/campaign/LevelScreen.h"

#include "tools/playtest/campaign/Person.h"

namespace {

constexpr const char* kWaveLabel = "GameUI/Header/Wave/_wave";

}  // namespace

bool LevelScreen::Open(const std::string& panel) {
    // Has to come first, because these windows would catch the tap on the menu. Where none is
    // open, the taps do nothing.
    CloseEscortWindow();
    const std::string content = "GameUI/Content/" + panel;
    if (!_person.Sees(content)) _person.Tap("GameUI/Menu/" + panel);
    return _person.Sees(content);
}

bool LevelScreen::OpenEscortTab(const std::string& tab, const std::string& page) {
    if (Open("ESCORT") && !_person.Sees(kEscort + "/" + page)) _person.Tap(kEscort + "/Switcher/" + tab);
    return _person.Sees(kEscort + "/" + page);
}

void LevelScreen::CloseEscortWindow() {
    for (const char* window : {"/BuyPanel", "/GuardInfo"}) _person.Tap(kEscort + window + "/ButtonClose");
}

std::string LevelScreen::InInfoBar(const std::string& path) const {
    // The bar has two possible homes, so the path is worked out at each reading.
    return (_person.Sees("GameUI/InfoBar") ? "GameUI/InfoBar/" : "GameUI/Content/InfoBar/") + path;
}

int LevelScreen::Coins() const {
    return _person.Number(InInfoBar("Counters/Coins/_value"));
}

int LevelScreen::Gold() const {
    return _person.Number(InInfoBar("Counters/Gold/_value"));
}

int LevelScreen::Health() const {
    return _person.Number(InInfoBar("Health/_value"));
}

int LevelScreen::MaxHealth() const {
    // The label holds health and its maximum; position 1 is the second number.
    return _person.Number(InInfoBar("Health/_value"), 1);
}

int LevelScreen::Wave() const {
    return _person.Number(kWaveLabel);
}

int LevelScreen::WaveCount() const {
    return _person.Number(kWaveLabel, 1);
}
