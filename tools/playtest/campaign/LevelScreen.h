#pragma once

#include <string>

class Person;

/// The player's way around the level's screen.
class LevelScreen {
public:
    static inline const std::string kEscort = "GameUI/Content/ESCORT";

    explicit LevelScreen(Person& person) : _person(person) {}

    /// "SKILLS", "ESCORT", "HERO" or "INCOME". Each is false when something has come in the way.
    bool Open(const std::string& panel);
    bool OpenFormation() { return OpenEscortTab("Formation", "EscortFormation"); }
    bool OpenEscortUpgrades() { return OpenEscortTab("Upgrades", "EscortUpgrade"); }
    /// Closes the hiring window or a guard's, which cover the menu.
    void CloseEscortWindow();

    int Coins() const;
    int Gold() const;
    int Health() const;
    int MaxHealth() const;
    int Wave() const;
    int WaveCount() const;

private:
    bool OpenEscortTab(const std::string& tab, const std::string& page);
    /// The bar rides on the open panel.
    std::string InInfoBar(const std::string& path) const;

    Person& _person;
};
