#pragma once

#include "tools/playtest/campaign/HubScreen.h"

/// Puts to use what the player owns: the hero's items and the cards.
class Outfitter {
public:
    Outfitter(Person& person, Diary& diary, HubScreen& hub) : _person(person), _diary(diary), _hub(hub) {}

    /// When there is something new: empties the forge, merges what can be merged and wears the best.
    void Dress();
    /// Fills the open slots with the cards he likes best.
    void PlayCards();

private:
    void TakeOffEverything();
    void MergeItems();
    void Wear(const std::string& picture);
    /// The path of the first cell of a list that shows this picture at `picturePath`; empty for none.
    std::string Find(const std::string& list, const std::string& picturePath, const std::string& picture) const;
    void UseCard(const std::string& card, const std::string& button);

    Person& _person;
    Diary& _diary;
    HubScreen& _hub;
    /// How many slots and kinds of card he had when he last chose.
    size_t _cardChoices = 0;
};
