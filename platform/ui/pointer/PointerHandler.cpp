/*
 * Converts pointer positions and movements from pixels, and names a handler's default call.
 */
#include "platform/ui/pointer/PointerHandler.h"

#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

Vec2 PointerEvent::Point() const {
    return Canvas::FromPixels(position);
}

Vec2 PointerEvent::DeltaInUnits() const {
    return delta / Screen::PixelsPerUnit();
}

std::vector<std::string> PointerHandler::Calls() const {
    // The cast throws if the handler is not also a Component.
    return {fmt::format("{}.OnPointerClick", dynamic_cast<const Component&>(*this).Class().name)};
}
