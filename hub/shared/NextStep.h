#pragma once

#include <string>

#include "platform/ui/Label.h"
#include "state/items/PriceLabel.h"

/// "Effect: 5%", for an item or a card.
std::string EffectText(const std::string& value);
/// The same with a green line below it for the next level.
std::string EffectText(const std::string& value, const std::string& nextValue);

/// Draws a parameter's or a research's value and, below its top, the next one with its price, on a node made from the
/// template hub/next_step.
template <class Record>
void ShowNextStep(const Node& panel, const Record& record) {
    panel.At<Label>("_curr").SetText(record.GetValueInfo());
    panel.At("Max").SetActive(record.IsMax());
    panel.At("_next").SetActive(!record.IsMax());
    panel.At("ButtonUpgrade").SetActive(!record.IsMax());
    if (record.IsMax()) return;
    panel.At<Label>("_next").SetText("► " + record.GetNextValueInfo());
    ShowPrice(panel.At<Label>("ButtonUpgrade/_price"), Gold(record.GetUpgradeGoldPrice()));
}
