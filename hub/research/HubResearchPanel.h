#pragma once

#include "hub/HubPanel.h"

class Label;
class Slider;
struct ResearchSlot;

/// Starts research for gold, and sells further slots and the instant finish for gems. Provider runs the slots' clocks.
class HubResearchPanel : public HubPanel {
public:
    /// One child to a slot.
    Handle<Node> researchSlots;
    /// One child to a research, named with its ident.
    Handle<Node> content;
    // By slot.
    std::vector<Handle<Slider>> leftTimeSliders;
    std::vector<Handle<Label>> leftTimeTexts;
    std::vector<Handle<Label>> leftGemTexts;

    void ShowPanel() override;
    void HidePanel() override;
    void UpdatePanel();

    /// `panel` is the research's child of `content`.
    void StartResearch(Node* panel);
    void UnlockSlot(int index);
    void InstantTeach(int slot);

    /// A gem for every whole minute left, and at least one.
    static int GetGemCountToInstantTeach(const ResearchSlot& slot);
    int GetTotalResearchesBuyedCount() const;

    DESCRIBE(HubResearchPanel, BASE(HubPanel),
             FIELDS(researchSlots, content, leftTimeSliders, leftTimeTexts, leftGemTexts),
             METHODS(UpdatePanel, StartResearch, UnlockSlot, InstantTeach, GetTotalResearchesBuyedCount))

private:
    void OnFrame(const Frame&) override { ShowTimesLeft(); }

    void ShowTimesLeft();
};
