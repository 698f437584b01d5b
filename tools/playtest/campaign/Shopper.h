#pragma once

#include "tools/playtest/campaign/HubScreen.h"
#include "tools/playtest/campaign/WishList.h"

/// Spends the gold and the gems in the hub.
class Shopper {
public:
    Shopper(Person& person, Diary& diary, HubScreen& hub);

    void Shop();

private:
    using Page = WishList::Page;
    using Wishes = std::vector<WishList::Wish>;

    void Spend(WishList& wishes, const std::string& counter);

    std::vector<Page> GoldPages();
    std::vector<Page> GemPages();
    // The wishes that these take are paths within the panel.
    Page PanelPage(const HubScreen::Panel& panel, Wishes wishes);
    Page WindowPage(const HubScreen::Panel& panel, const std::string& button, const std::string& window, Wishes wishes);
    Page UpgradesPage(const std::string& tab, Wishes wishes);
    Page GuardPage(const std::string& line, Wishes wishes);
    Page TrainingPage(const std::string& line, Wishes wishes);
    Page ResearchPage(Wishes wishes);

    Person& _person;
    Diary& _diary;
    HubScreen& _hub;
    WishList _forGold;
    WishList _forGems;
    /// The line whose training window he opened last.
    std::string _trainee;
};
