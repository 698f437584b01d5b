#pragma once

#include "hub/HubPanel.h"
#include "state/database/Table.h"

class Label;
struct UpgradeAttribute;

/// Where gold buys lasting progress: leadership, the hero's skills, and the hero, escort and income parameters.
class HubUpgradesPanel : public HubPanel {
public:
    /// A tab for each category, named like its page: "ACTION", "HERO", "ESCORT" and "INCOME".
    Handle<Node> switcherMenu;
    Handle<Label> leadershipValueText;
    Handle<Node> leadershipContent;
    /// A row for each skill, named by its ident, and after them a row "LOCK0", "LOCK1"... for each.
    Handle<Node> actionContent;
    // A row for each parameter, in the database's order.
    Handle<Node> heroContent;
    Handle<Node> escortContent;
    Handle<Node> incomeContent;
    /// The hand with which the tutorial points the way out.
    Handle<Node> closeHelper;

    void ShowPanel() override;
    void HidePanel() override;
    void ButtonEscape() override { HidePanel(); }
    void SwitchCategory(const std::string& target);

    void ButtonUpgradeLeaderShip();
    void ButtonOpenSkill(int index);
    void ButtonUpgradeSkill(int index);
    void ButtonOpenHeroParam(int index) { OpenParam(HeroPage(), index); }
    void ButtonUpgradeHeroParam(int index) { UpgradeParam(HeroPage(), index); }
    void ButtonOpenEscortParam(int index) { OpenParam(EscortPage(), index); }
    void ButtonUpgradeEscortParam(int index) { UpgradeParam(EscortPage(), index); }
    void ButtonOpenIncomeParam(int index) { OpenParam(IncomePage(), index); }
    void ButtonUpgradeIncomeParam(int index) { UpgradeParam(IncomePage(), index); }

    float GetPlayerMaxEnergy() const;

    DESCRIBE(HubUpgradesPanel, BASE(HubPanel), FIELDS(switcherMenu, leadershipValueText, leadershipContent),
             FIELDS(actionContent, heroContent, escortContent, incomeContent, closeHelper), STATE(_currCategory),
             METHODS(SwitchCategory, ButtonUpgradeLeaderShip, ButtonOpenSkill, ButtonUpgradeSkill),
             METHODS(ButtonOpenHeroParam, ButtonUpgradeHeroParam, ButtonOpenEscortParam, ButtonUpgradeEscortParam),
             METHODS(ButtonOpenIncomeParam, ButtonUpgradeIncomeParam, GetPlayerMaxEnergy))

private:
    struct ParamPage {
        Node& content;
        Table<UpgradeAttribute>& params;
    };

    ParamPage HeroPage() const;
    ParamPage EscortPage() const;
    ParamPage IncomePage() const;

    bool IsLeadershipMax() const;
    bool IsSkillNextToOpen(int index) const;

    void OpenParam(ParamPage page, int index);
    void UpgradeParam(ParamPage page, int index);

    void UpdateCategory();
    void UpdateLeadership();
    void UpdateAction();
    void UpdateLockedSkill(Node& row, int index);
    void UpdateLearnedSkill(Node& row, int index);
    void UpdateParamsContent(ParamPage page);
    void UpdateAfterPurchase(ParamPage page);

    std::string _currCategory = "ACTION";
};
