/*
 * Handles the level-only steps of a parameter: taking one, with its immediate effect on the hero,
 * and pricing the next.
 */
#include "state/database/UpgradeAttribute.h"

#include "level/hero/Player.h"
#include "state/database/BD.h"
#include "state/numbers/Numbers.h"

namespace {

constexpr int kStaticStepsPerExtraCoin = 2;

}  // namespace

void UpgradeAttribute::RuntimeStepUp() {
    // Must be read before the step changes. If health goes from 100 to 120, the hero gains just
    // the 20.
    const float before = GetValue();
    ++runtimeStep;
    if (ident == "Distance") Player::Instance()->UpdateDistanceZone();
    if (ident == "Health") Player::Instance()->AddHP(GetValue() - before);
    if (ident == "Energy") Player::Instance()->AddENERGY(GetValue() - before);
}

int UpgradeAttribute::GetUpgradeCoinPrice() const {
    // The row depends on level-only steps alone, while permanent steps add a surcharge in whole
    // coins: staticStep 5 adds 2. The discount applies to the sum.
    const int base = steps.at(runtimeStep + 1).coinPrice + staticStep / kStaticStepsPerExtraCoin;
    return Truncate(ReducedBy(base, BD::Instance()->GetUpgradeDiscount()));
}
