#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/playtest/Playtest.h"
#include "tools/playtest/campaign/Habits.h"

/// The eyes and the finger of the campaign's player, and his only way to the game. He reads nothing that is switched
/// off, and taps at a human pace. Paths start at the scene's root.
class Person {
public:
    Person(Playtest& game, const Habits& habits) : habits(habits), _game(game) {}

    const Habits habits;

    bool Sees(std::string_view path) const { return Shown(path) != nullptr; }
    /// The paths of the children that show.
    std::vector<std::string> Rows(const std::string& path) const;
    /// Empty when it does not show; likewise the picture's name.
    std::string Text(std::string_view path) const;
    std::string Picture(std::string_view path) const;
    /// The whole number at that position in a text: "Wave 3 / 10" holds 3 and 10. 0 when there is none.
    int Number(std::string_view path, int position = 0) const;
    /// 0 when the button does not show.
    int PriceOn(const std::string& button) const { return Number(PriceLabelOf(button)); }
    /// Whether a price shows there, and not in red.
    bool Affords(std::string_view priceLabel) const;
    /// Whether a cooldown's shade still lies over something.
    bool IsShaded(std::string_view path) const;

    /// False when a finger cannot reach it, which a window that has just come up can cause at any time.
    bool Tap(std::string_view path);
    /// Taps a price button if he can pay.
    bool Buy(const std::string& button);
    /// Taps an offer and sits through its advertisement, if he is one who does.
    bool WatchAd(std::string_view button);
    /// Taps the one control that a lesson leaves within reach.
    void TapWhatIsOffered();
    bool TapChest();
    void DragGuard(int fromSlot, int toSlot);
    void GoBack();

    void Wait(double seconds) { _game.Wait(seconds); }
    /// Waits for something to show, and closes the advertisements that come first.
    void WaitFor(const std::string& path);
    /// Seconds by the device's clock.
    double Now() const;

private:
    const Node* Shown(std::string_view path) const;
    std::string PriceLabelOf(const std::string& button) const;
    bool CloseAd();

    Playtest& _game;
    const DateTime _began = _game.options.now;
};
