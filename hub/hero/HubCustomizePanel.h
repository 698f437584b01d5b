#pragma once

#include "hub/HubPanel.h"

/// Where the player tries on, buys and chooses the colour and the emblem of the hero's flag.
class HubCustomizePanel : public HubPanel {
public:
    Handle<Node> flagParent;
    /// A cell for each entry: child 0 frames the selected one and child 2 marks the one in use.
    Handle<Node> colorsContent;
    Handle<Node> emblemsContent;

    /// Draws on a node made from the template hub/flag.
    static void ShowFlag(const Node& flag, int color, int emblem);

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override { HidePanel(); }

    void ClickOnColorButton(int index) { Select(Colors(), index); }
    void ClickOnEmblemButton(int index) { Select(Emblems(), index); }
    void ConfirmSelectColor() { Confirm(Colors()); }
    void ConfirmSelectEmblem() { Confirm(Emblems()); }
    void BuyColor() { Buy(Colors()); }
    void BuyEmblem() { Buy(Emblems()); }

    DESCRIBE(HubCustomizePanel, BASE(HubPanel), FIELDS(flagParent, colorsContent, emblemsContent),
             STATE(_selectedColor, _selectedEmblem), METHODS(ClickOnColorButton, ClickOnEmblemButton),
             METHODS(ConfirmSelectColor, ConfirmSelectEmblem, BuyColor, BuyEmblem))

private:
    /// The colours or the emblems, so that both share their code.
    struct Choice {
        /// How the names of its buttons end.
        const char* name;
        const char* boughtEvent;
        int gems;
        const Node& cells;
        std::vector<bool*> opened;
        int& current;
        int& selected;
    };

    Choice Colors();
    Choice Emblems();
    void ResetFlagToDefault();
    void Select(const Choice& choice, int index);
    void Confirm(const Choice& choice);
    void Buy(const Choice& choice);

    int _selectedColor = 0;
    int _selectedEmblem = 0;
};
