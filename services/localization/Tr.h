#pragma once

#include "services/localization/Placeholder.h"
#include "services/localization/TextId.h"

/// The text in the player's language: `Tr(39)`, `Tr("shop.title")`, `Tr(358, {{"value", gain}})`. An id that has no
/// text is logged as an error and shown as it is.
std::string Tr(const TextId& id, std::initializer_list<Placeholder> placeholders = {});

/// `Tr` in upper case.
std::string TrUpper(const TextId& id, std::initializer_list<Placeholder> placeholders = {});
