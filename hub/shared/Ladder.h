#pragma once

#include <string_view>

#include "state/database/UpgradeStep.h"
#include "state/items/Price.h"

class Node;

/// One ladder of a mine, a buff or the forge as its panel sells it, on a row made from the template hub/ladder_row.
struct Ladder {
    const Table<UpgradeStep>& steps;
    int& currStep;
    Price::Currency currency;

    /// Writes the value and, below the top, the next one with its price. `unit` follows each value.
    void Show(Node& row, std::string_view unit = "") const;
    /// Buys the next step, if there is one and the wallet covers it.
    [[nodiscard]] bool TryBuy(Node& row) const;

private:
    bool IsAtTop() const { return currStep >= steps.LastIndex(); }
    Price NextPrice() const { return {currency, steps.at(currStep + 1).goldPrice}; }
};
