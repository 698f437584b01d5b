/*
 * Fires the event at a given index; an index out of range is logged and nothing fires.
 */
#include "services/widgets/TriggerEvent.h"

REGISTER(TriggerEvent)

void TriggerEvent::CallEvent(int index) {
    if (index >= 0 && index < std::ssize(events)) {
        events[index].Invoke();
    } else {
        Log::Error("[TriggerEvent] '{}' has no event {}", node->Path(), index);
    }
}
