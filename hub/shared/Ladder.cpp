/*
 * Draws one upgrade ladder on a row and sells its steps, moving the owner's step counter through a
 * reference.
 */
#include "hub/shared/Ladder.h"

#include "platform/animation/Animation.h"
#include "platform/ui/Label.h"
#include "state/items/Bag.h"
#include "state/items/PriceLabel.h"
#include "state/numbers/NumberText.h"

void Ladder::Show(Node& row, std::string_view unit) const {
    const auto valueAt = [&](int step) { return ShownNumber(steps.at(step).value).append(unit); };
    Label& text = row.At<Label>("Param/EffectPanel/_text");
    row.At("Param/Max").SetActive(IsAtTop());
    row.At("Param/ButtonUpgrade").SetActive(!IsAtTop());
    // No step follows the top, so the next value and price must not be read there.
    if (IsAtTop()) return text.SetText(valueAt(currStep));
    text.SetText(WithNextText(valueAt(currStep), valueAt(currStep + 1)));
    ShowPrice(row.At<Label>("Param/ButtonUpgrade/_price"), NextPrice());
}

// The top is checked first because NextPrice reads currStep + 1; a refused purchase leaves the
// counter alone.
bool Ladder::TryBuy(Node& row) const {
    if (IsAtTop() || !Bag::Instance()->TrySpend(NextPrice())) return false;
    ++currStep;
    row.Require<Animation>().Play();
    return true;
}
