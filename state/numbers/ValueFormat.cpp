/*
 * Joins sign, digits and percent mark around a value rounded to the chosen number of decimals.
 */
#include "state/numbers/ValueFormat.h"

#include <cmath>

#include "state/numbers/NumberText.h"

namespace {

std::string Digits(float value, int decimalCount) {
    switch (decimalCount) {
        // Under the default rounding mode halves go to the even neighbour: 2.5 shows as "2".
        case 0: return ShownNumber(std::nearbyint(value));
        case 1:
        case 2: return FixedText(value, decimalCount);
        default: return {};
    }
}

}  // namespace

std::string ValueFormat::ValueText(float value) const {
    return (isPlus ? "+" : "") + Digits(value, decimalCount) + (isPercent ? "%" : "");
}
