/*
 * Builds the skill's description by putting level, effect and duration into a text template,
 * either as they are now or as a change to the next level.
 */
#include "state/database/Skill.h"

#include "services/localization/Tr.h"
#include "services/localization/VORNLocalizator.h"
#include "state/numbers/NumberText.h"

std::string Skill::GetDescr() const {
    // Levels count from 0 but are shown from 1, so currLevel 0 reads as 1.
    return FillDescr(ShownNumber(currLevel + 1), ShownNumber(GetEffectValue()), ShownNumber(GetDurationValue()));
}

std::string Skill::GetDescrWithNextValue() const {
    const auto change = [](float now, float next) { return WithNextText(ShownNumber(now), ShownNumber(next)); };
    // Needs a learned skill below its top level, or at() throws.
    const SkillLevel& next = levels.at(currLevel + 1);
    return FillDescr(change(currLevel + 1, currLevel + 2), change(GetEffectValue(), next.effect),
                     change(GetDurationValue(), next.duration));
}

std::string Skill::FillDescr(const std::string& level, const std::string& effect, const std::string& duration) const {
    // Every language other than Russian gets the English text.
    const bool russian = VORNLocalizator::Instance()->currLanguage == GameLanguage::Russian;
    return FillPlaceholders(russian ? ruDescr : enDescr, {{"lvl", level}, {"effect", effect}, {"duration", duration}});
}
