#pragma once

#include "hub/HubPanel.h"
#include "platform/scene/Single.h"
#include "platform/scene/Template.h"
#include "state/player/BattlePassBD.h"

class Label;
class Slider;

/// The battle pass: its level, a row of two rewards for each level, and the offer of the premium track.
class HubProgressPanel : public HubPanel, public Single<HubProgressPanel, WhenMissing::Silent> {
public:
    using RewardType = BattlePassReward::RewardType;

    Handle<Label> progressLevelText;
    Handle<Slider> progressSlider;
    /// One child for each pass level; the first lies lowest.
    Handle<Node> content;
    Handle<Node> buyPremiumPopUp;
    Handle<Node> getPopUp;
    /// The rows are part of the scene; nothing is made from this.
    Template<> contentFab;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override;
    void UpdatePanel();

    void GetRegularReward(const Node& fromPanel);
    void GetPremiumReward(const Node& fromPanel);
    /// Pays the reward as it shows it. An item reward is one item, whatever the count.
    void ShowGetPopUp(RewardType rewardType, int count, int grade);
    void BuyPremiumBattlePassForGem();
    bool ShowHubIndicator() const;

    DESCRIBE(HubProgressPanel, BASE(HubPanel),
             FIELDS(progressLevelText, progressSlider, content, buyPremiumPopUp, getPopUp, contentFab),
             METHODS(UpdatePanel, BuyPremiumBattlePassForGem, ShowHubIndicator))

private:
    enum class Track { Regular, Premium };
    struct Gift;

    static Gift GiftAt(int row, Track track, int level);
    static void DrawGift(const Node& tile, const Gift& gift);

    Routine FocusScreenOnCurrentLevel();
    void DrawProgress(int level);
    void DrawRow(int index, int level);
    void Claim(int row, Track track);
};
