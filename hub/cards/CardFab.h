#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandler.h"

class Image;
class Label;
struct BoosterCard;

/// The view of a booster card, with its copies and its stars. A tap opens the card's details.
class CardFab : public Component, public PointerHandler {
public:
    /// What an upgrade needs to be held.
    static constexpr int kCopiesToUpgrade = 5;

    std::string cardIdent;
    /// It lies in a slot.
    bool isActiveCard = false;
    /// The slot, or for a card of the deck its place in the database.
    int slotIndex = 0;
    Handle<Image> icon;
    Handle<Label> countText;
    /// Five stars; child 0 of each is its filling.
    Handle<Node> starsContainer;
    /// Off for the card shown in the details.
    bool opensInfo = true;

    static bool HasCopiesToUpgrade(const BoosterCard& card);

    void InitializeFab(const BoosterCard& card, bool isActive, int index);
    void Show(const BoosterCard& card);

    void OnPointerClick(const PointerEvent& event) override;
    bool TakesPointer() const override { return opensInfo; }

    DESCRIBE(CardFab, FIELDS(icon, countText, starsContainer, opensInfo), STATE(cardIdent, isActiveCard, slotIndex))
};
