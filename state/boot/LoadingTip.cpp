/*
 * Chooses a tip's text by the current language; languages without a case get English. The returned
 * reference lives only as long as the tip.
 */
#include "state/boot/LoadingTip.h"

#include "services/localization/VORNLocalizator.h"

const std::string& LoadingTip::GetTip() const {
    switch (VORNLocalizator::Instance()->currLanguage) {
        case GameLanguage::Russian: return ruText;
        case GameLanguage::German: return geText;
        case GameLanguage::Spanish: return spText;
        case GameLanguage::Korean: return koText;
        default: return enText;
    }
}
