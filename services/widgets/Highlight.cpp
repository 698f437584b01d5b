/*
 * Late in the frame it settles the layout, scrolls the target into view once, and then copies its
 * bounds.
 */
#include "services/widgets/Highlight.h"

#include "platform/ui/Rect.h"
#include "platform/ui/widgets/ScrollList.h"

REGISTER(Highlight)

void Highlight::OnLateFrame(const Frame&) {
    Rect::UpdateLayout();
    // The flag is set even when there is no list, so the search runs once for each enable.
    if (!std::exchange(_scrolled, true)) {
        if (auto* list = target->Parent()->GetInParents<ScrollList>()) list->CentreOn(*target);
    }
    const Box2 bounds = Rect::BoundsOf(*target);
    // Padding counts twice, once for each side: a width of 100 with padding 10 becomes 120.
    node->Require<Rect>().SetSize(bounds.Size() + 2 * padding);
    node->SetPosition(Vec3(bounds.Centre(), 0));
}
