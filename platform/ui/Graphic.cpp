/*
 * Passes a change of content on to the rectangle that is sized by it.
 */
#include "platform/ui/Graphic.h"

#include "platform/ui/Rect.h"

REGISTER(Graphic)

void Graphic::InvalidateLayout() {
    if (!IsRunning()) return;
    Rect* rect = node->Get<Rect>();
    if (rect && rect->FitsContent()) rect->Invalidate();
}
