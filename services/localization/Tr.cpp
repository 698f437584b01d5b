/*
 * Joins the look-up of a text with the filling of its placeholders. Upper-casing comes last, so
 * inserted values are upper-cased as well.
 */
#include "services/localization/Tr.h"

#include "platform/ui/text/Unicode.h"
#include "services/localization/VORNLocalizator.h"

std::string Tr(const TextId& id, std::initializer_list<Placeholder> placeholders) {
    return FillPlaceholders(VORNLocalizator::GetLocalizationText(id), placeholders);
}

std::string TrUpper(const TextId& id, std::initializer_list<Placeholder> placeholders) {
    return Unicode::ToUpper(Tr(id, placeholders));
}
