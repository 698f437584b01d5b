#pragma once

#include <vector>

#include "platform/scene/Event.h"

/// Lets a button or an animation fire one of several events.
class TriggerEvent : public Component {
public:
    std::vector<Event> events;

    void CallEvent(int index);

    DESCRIBE(TriggerEvent, FIELDS(events), METHODS(CallEvent))
};
