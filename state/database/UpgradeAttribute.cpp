#include "state/database/UpgradeAttribute.h"

#include "state/database/BD.h"
#include "state/numbers/Numbers.h"

namespace {

constexpr int kStaticStepsPerExtraCoin = 2;

}  // namespace

void UpgradeAttribute::RuntimeStepUp() {
    [[maybe_unused]] const float before = GetValue();
    ++runtimeStep;
    // PENDING: Player::UpdateDistanceZone() when ident == "Distance"
    // PENDING: Player::AddHP(GetValue() - before) when ident == "Health"
    // PENDING: Player::AddENERGY(GetValue() - before) when ident == "Energy"
}

int UpgradeAttribute::GetUpgradeCoinPrice() const {
    const int base = steps.at(runtimeStep + 1).coinPrice + staticStep / kStaticStepsPerExtraCoin;
    return Truncate(ReducedBy(base, BD::Instance()->GetUpgradeDiscount()));
}
