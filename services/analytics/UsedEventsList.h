#pragma once

#include <string>
#include <vector>

#include "platform/data/Describe.h"

/// The names of the once-only events already sent, kept in the preferences.
struct UsedEventsList {
    std::vector<std::string> EventsName;

    /// A damaged list counts as empty.
    static UsedEventsList Load();
    /// Adds the name and stores the list; false if it was there already.
    bool Add(const std::string& eventName);

    DESCRIBE(UsedEventsList, FIELDS(EventsName))
};
