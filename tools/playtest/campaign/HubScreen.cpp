/*
 * Steers the player through the hub by looking for paths and tapping them through Person. Before
 * he opens or leaves anything, Acknowledge clears whatever lies on top, one DismissOne at a time,
 * because a notice can keep a button out of reach. Opening a panel goes by way of the courtyard
 * unless that panel already shows. _innerButton remembers which of a panel's own windows is open,
 * so that the next Open can reuse it or close it.
 */
#include "tools/playtest/campaign/HubScreen.h"

#include "tools/playtest/campaign/Diary.h"
#include "tools/playtest/campaign/Person.h"

namespace {

constexpr int kMostSteps = 100;
constexpr double kGlanceSeconds = 0.5;

HubScreen::Panel PanelBehind(const std::string& button, const std::string& name) {
    return {"HubUI/[WINDOWS]/" + name, "HubUI/" + button};
}

}  // namespace

const HubScreen::Panel HubScreen::kUpgrades = PanelBehind("Menu/BUTTONS/ButtonUpgrades", "UPGRADE");
const HubScreen::Panel HubScreen::kGuards = PanelBehind("Menu/ButtonGuards", "GUARDS");
const HubScreen::Panel HubScreen::kEquipment = PanelBehind("Menu/BUTTONS/ButtonEquipment", "EQUIPMENT");
const HubScreen::Panel HubScreen::kCards = PanelBehind("Menu/BUTTONS/ButtonCards", "CARDS");
const HubScreen::Panel HubScreen::kResearch = PanelBehind("Menu/BUTTONS/ButtonResearch", "RESEARCH");
const HubScreen::Panel HubScreen::kMines = PanelBehind("MiniMenu/ButtonMine", "MINES");
const HubScreen::Panel HubScreen::kBuffs = PanelBehind("MiniMenu/ButtonBuffs", "BUFFS");
const HubScreen::Panel HubScreen::kDaily = PanelBehind("MiniMenu/ButtonDaily", "DAILY");
const HubScreen::Panel HubScreen::kFeats = PanelBehind("MiniMenu/ButtonAchievements", "ACHIEVEMENTS");
const HubScreen::Panel HubScreen::kPass = PanelBehind("Menu/ButtonBattlePass", "BATTLE_PASS");
const HubScreen::Panel HubScreen::kShop = PanelBehind("Menu/BUTTONS/ButtonShop", "SHOP");

void HubScreen::Arrive() {
    _person.WaitFor("HubUI");
    _person.Wait(kGlanceSeconds);
    GoHome();
}

// The menu can show while a window is up, so the window list must be empty too.
bool HubScreen::IsHome() const {
    return _person.Sees("HubUI/Menu") && _person.Rows("HubUI/[WINDOWS]").empty();
}

void HubScreen::GoHome() {
    // The back key closes inner windows as well, so the memory of one must not outlive this.
    _innerButton.clear();
    Acknowledge();
    for (int step = 0; !IsHome(); ++step) {
        // Reached after 100 presses of the back key that did not bring him home.
        if (step == kMostSteps) throw PlaytestError("the back key does not lead to the courtyard");
        _person.GoBack();
        Acknowledge();
    }
}

void HubScreen::Acknowledge() {
    // Closing one notice may uncover another, so this goes on until a look finds nothing to do.
    for (int step = 0; DismissOne(); ++step) {
        if (step == kMostSteps) throw PlaytestError("a notice of the hub does not go away");
    }
}

bool HubScreen::DismissOne() {
    // Noted before the buttons are tried, as one of them closes this very dialogue.
    if (_person.Sees("HubUI/EndGame")) _diary.Note(Diary::kEndGame);
    static const std::string kButtons[] = {
        "HubUI/LevelComplete/Window/ButtonTake",
        "HubUI/EndGame/Dialogue/ButtonClose",
        "HubUI/Advice/Window/ButtonClose",
        "HubUI/PlaySelector/MAIN/MiniGames/Notice/Window/ButtonOK",
        kMap + "/Reward/Window/ButtonOk",
        kCards / "Reveal/ButtonReveal",
        kCards / "Reveal/ButtonClose",
        kEquipment / "FORGE/Taken/Window/ButtonOk",
        kEquipment / "MERGER/Complete/ButtonOk",
        kDaily / "ADD_NOTIFICATION",
        kFeats / "ADD_NOTIFICATION",
        kPass / "Received/Window/ButtonOk",
        kShop / "Received/Window/ButtonOk",
    };
    // any_of stops at the first button that takes the tap, so one call dismisses one notice.
    if (std::ranges::any_of(kButtons, [&](const std::string& button) { return _person.Tap(button); })) return true;

    if (!_person.Rows("HubUI/Tutorial").empty()) {
        _person.TapWhatIsOffered();
        return true;
    }
    // These shows have to play out. Waiting counts as progress, which keeps Acknowledge looking
    // until they end or its steps run out.
    const bool showGoesOn = _person.Sees(kCards / "Reveal") || _person.Sees(kGuards / "Roulette");
    if (showGoesOn) _person.Wait(kGlanceSeconds);
    return showGoesOn;
}

bool HubScreen::Open(const Panel& panel) {
    Acknowledge();
    if (!_person.Sees(panel.path)) {
        GoHome();
        // A locked panel carries a StopPanel. It is left untapped, and the last line then returns
        // false.
        if (!_person.Sees(panel.button + "/StopPanel")) _person.Tap(panel.button);
    } else if (!std::exchange(_innerButton, "").empty()) {
        // The panel shows, but one of its own windows is open over it; one step back leaves the
        // panel itself.
        _person.GoBack();
    }
    return _person.Sees(panel.path);
}

bool HubScreen::Open(const Panel& panel, const std::string& button, const std::string& window) {
    Acknowledge();
    if (_innerButton == button && _person.Sees(panel / window)) return true;
    // Opening the panel first also closes another inner window that was left open.
    if (!Open(panel) || !_person.Tap(panel / button) || !_person.Sees(panel / window)) return false;
    // Set only after the window was seen, so a failed attempt leaves no false memory.
    _innerButton = button;
    return true;
}

void HubScreen::OpenMap() {
    GoHome();
    _person.Tap("HubUI/Menu/ButtonSTART");
    // The tap on start can bring up a notice that would cover the campaign button.
    Acknowledge();
    _person.Tap("HubUI/PlaySelector/MAIN/ButtonCampaign");
    _person.WaitFor(kMap);
}

bool HubScreen::Beckons(const Panel& panel) {
    GoHome();
    return _person.Sees(panel.button + "/Indicator") || _person.Sees(panel.button + "/IndicatorNew");
}
