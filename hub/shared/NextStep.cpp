/*
 * Builds the localized effect text of one level, or of two with the next below.
 */
#include "hub/shared/NextStep.h"

#include "services/localization/Tr.h"

namespace {

constexpr int kEffectText = 104;
constexpr int kNextEffectText = 105;

}  // namespace

std::string EffectText(const std::string& value) {
    return fmt::format("{}: {}", Tr(kEffectText), value);
}

// The first line comes from the one-value overload, so both forms stay alike.
std::string EffectText(const std::string& value, const std::string& nextValue) {
    return fmt::format("{}\n<color=lime>{}: {}</color>", EffectText(value), Tr(kNextEffectText), nextValue);
}
