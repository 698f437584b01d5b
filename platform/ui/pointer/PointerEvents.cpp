/*
 * Answers from the bindings whether a drag is wanted and which calls to report.
 */
#include "platform/ui/pointer/PointerEvents.h"

REGISTER(PointerEvents)

bool PointerEvents::TakesDrag(Vec2) const {
    // With none of the three bound, the drag is left to a handler above.
    return !onBeginDrag.IsEmpty() || !onDrag.IsEmpty() || !onEndDrag.IsEmpty();
}

std::vector<std::string> PointerEvents::Calls() const {
    std::vector<std::string> calls;
    for (const Event* event : {&onClick, &onDown, &onUp, &onBeginDrag}) {
        std::ranges::copy(event->Calls(), std::back_inserter(calls));
    }
    return calls;
}
