/*
 * Groups one store's name, addresses and version-check policy into a plain value; the policy is
 * CheckIfPossible unless set otherwise.
 */
#pragma once

#include <string>

#include "platform/data/Describe.h"

/// The game's entry in one application store.
struct StoreConfig {
    enum class CheckVersionMethod { NoCheck, CheckIfPossible, MustCheck };

    std::string storeName;
    std::string storeUrl;
    CheckVersionMethod checkVersionMethod = CheckVersionMethod::CheckIfPossible;
    std::string storeAllGameCatalogueUrl;

    DESCRIBE(StoreConfig, FIELDS(storeName, storeUrl, checkVersionMethod, storeAllGameCatalogueUrl))
};
