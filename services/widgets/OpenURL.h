#pragma once

#include <string>

#include "services/analytics/CollectAnalytics.h"

/// Lets a button open a link, and report that it did.
class OpenURL : public Component {
public:
    std::string URL;
    std::string analyticEvent;
    std::string analyticParamName;
    std::string analyticParam;
    CollectAnalytics::CollectType collectType = CollectAnalytics::CollectType::Infinity;

    void GoToURL();

    DESCRIBE(OpenURL, FIELDS(URL, analyticEvent, analyticParamName, analyticParam, collectType), METHODS(GoToURL))
};
