#pragma once

#include <string>

class Diary;
class Person;

/// The player's way around the hub.
class HubScreen {
public:
    /// A window, and the menu's button that opens it.
    struct Panel {
        std::string path;
        std::string button;

        std::string operator/(const std::string& part) const { return path + "/" + part; }
    };

    static const Panel kUpgrades, kGuards, kEquipment, kCards, kResearch, kMines, kBuffs, kDaily, kFeats, kPass, kShop;
    static inline const std::string kMap = "HubUI/Map";

    HubScreen(Person& person, Diary& diary) : _person(person), _diary(diary) {}

    /// Answers the notices and lessons that wait for him, and ends in the courtyard.
    void Arrive();
    void GoHome();
    /// False while it is locked.
    bool Open(const Panel& panel);
    /// A window of the panel's own, behind a button of that panel. Both are paths within it.
    bool Open(const Panel& panel, const std::string& button, const std::string& window);
    void OpenMap();
    /// Whether the panel's button carries its dot. He goes home to look.
    bool Beckons(const Panel& panel);
    /// Waits out and dismisses whatever a purchase or a gift has put up.
    void Acknowledge();

private:
    bool IsHome() const;
    bool DismissOne();

    Person& _person;
    Diary& _diary;
    /// The button behind the window of a panel that he has open, if any.
    std::string _innerButton;
};
