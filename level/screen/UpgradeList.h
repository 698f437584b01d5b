#pragma once

#include "platform/scene/Component.h"
#include "state/database/UpgradeAttribute.h"

/// The rows that sell one group's level-only upgrade steps for coins. They are the last children of its node.
class UpgradeList : public Component {
public:
    enum class Group { Hero, Formation, Income };

    Group group = Group::Hero;
    /// Stands before the next value.
    std::string nextPrefix;

    void Redraw();
    void TintPrices();
    /// Does nothing if there is no next step or the coins do not cover it.
    void Buy(int index);

    DESCRIBE(UpgradeList, FIELDS(group, nextPrefix))

private:
    Table<UpgradeAttribute>& Upgrades() const;
    Node& RowOf(int index) const;
    void RedrawRow(Node& row, const UpgradeAttribute& upgrade) const;
};
