/*
 * Turns the scene into what a player could see, and his intentions into presses on the game. Every
 * look goes through Shown, so a node that is missing or switched off reads as an empty text, a
 * zero or a false. Actions end with a short wait, which sets his pace and gives the game time to
 * respond before the next look.
 */
#include "tools/playtest/campaign/Person.h"

#include "platform/physics/Picking.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tools/playtest/Controls.h"
#include "tools/playtest/Lessons.h"

namespace {

constexpr double kSecondsPerTap = 0.3;
constexpr const char* kDigits = "0123456789";
constexpr const char* kChest = "Chest.OnPointerClick";

const std::string kAd = "Services/Ads/Provider/FullScreen";
const std::string kAdLoading = "Services/Ads/LoadAd";

}  // namespace

const Node* Person::Shown(std::string_view path) const {
    const Node* node = _game.GetScene().Root().Find(path);
    return node && node->IsActive() ? node : nullptr;
}

std::vector<std::string> Person::Rows(const std::string& path) const {
    std::vector<std::string> rows;
    const Node* list = Shown(path);
    for (int i = 0; list && i < list->ChildCount(); ++i) {
        // The number is the child's place among all children, hidden ones included. With the
        // middle one of three hidden, the paths end in #0 and #2. They hold only until the list
        // changes.
        if (list->Child(i).IsActive()) rows.push_back(fmt::format("{}/#{}", path, i));
    }
    return rows;
}

std::string Person::Text(std::string_view path) const {
    const Node* node = Shown(path);
    return node ? node->Require<Label>().PlainText() : "";
}

std::string Person::Picture(std::string_view path) const {
    const Node* node = Shown(path);
    return node ? node->Require<Image>().sprite.Name() : "";
}

int Person::Number(std::string_view path, int position) const {
    const std::string text = Text(path);
    size_t start = text.find_first_of(kDigits);
    // Each round skips the rest of the current number and finds the next. In "Wave 3 / 10"
    // position 1 moves start from 5 over the gap at 6 to 9, and stoi reads 10. With no further
    // number start becomes npos.
    for (; position > 0; --position) start = text.find_first_of(kDigits, text.find_first_not_of(kDigits, start));
    return start == std::string::npos ? 0 : std::stoi(text.substr(start));
}

std::string Person::PriceLabelOf(const std::string& button) const {
    // If neither label shows, the second path is returned, which reads as a price of 0 and as not
    // affordable.
    return button + (Sees(button + "/_price") ? "/_price" : "/Icon/_price");
}

bool Person::Affords(std::string_view priceLabel) const {
    const Node* node = Shown(priceLabel);
    // The game's own colouring is trusted here; no sum is compared with the price.
    return node && node->Require<Label>().color != kRed;
}

bool Person::IsShaded(std::string_view path) const {
    const Node* node = Shown(path);
    return node && node->Require<Image>().fillAmount > 0;
}

bool Person::Tap(std::string_view path) {
    const Node* node = Shown(path);
    // A failed tap costs no time, so callers can try a row of buttons in one go.
    if (!node || !TryPressControl(_game, *node)) return false;
    Wait(kSecondsPerTap);
    return true;
}

bool Person::Buy(const std::string& button) {
    return Affords(PriceLabelOf(button)) && Tap(button);
}

bool Person::WatchAd(std::string_view button) {
    if (!habits.watchesAds || !Tap(button)) return false;
    // Waits until an advertisement is up or nothing is loading any more. In the latter case
    // CloseAd finds none and the answer is false, although the button was tapped.
    _game.WaitUntil([&] { return Sees(kAd) || !Sees(kAdLoading); }, Playtest::kPatienceSeconds,
                    "an advertisement to load");
    return CloseAd();
}

bool Person::CloseAd() {
    if (!Sees(kAd)) return false;
    // The close button is pressed only after the countdown has gone.
    _game.WaitUntil([&] { return !Sees(kAd + "/Countdown"); }, Playtest::kPatienceSeconds, "an advertisement to end");
    _game.WaitAndPress("AdStandIn.Close");
    Wait(kSecondsPerTap);
    return true;
}

void Person::TapWhatIsOffered() {
    if (!ListControls().empty()) PressControlAt(_game, 0);
    // Waits even if there was nothing to press, so a caller that repeats this lets the game move
    // on.
    Wait(kSecondsPerTap);
}

bool Person::TapChest() {
    if (Picking::Targets().empty() || !_game.CanPress(kChest)) return false;
    _game.Press(kChest);
    Wait(kSecondsPerTap);
    return true;
}

void Person::DragGuard(int fromSlot, int toSlot) {
    ::DragGuard(_game, fromSlot, toSlot);
    Wait(kSecondsPerTap);
}

void Person::GoBack() {
    _game.PressKey("Escape");
    Wait(kSecondsPerTap);
}

void Person::WaitFor(const std::string& path) {
    // The condition also acts: it closes an advertisement, then reports failure for that look, so
    // the scene is judged afresh at the next. A path behind a loading screen does not count yet.
    const auto shows = [&] { return !CloseAd() && Sees(path) && !Sees("LoadingPanel") && !Sees("Boot"); };
    _game.WaitUntil(shows, Playtest::kPatienceSeconds, path);
    Wait(kSecondsPerTap);
}

double Person::Now() const {
    return _game.GetDevice().clock.UtcNow() - _began;
}
