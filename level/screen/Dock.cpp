/*
 * Moves a node to a dock: anchor and size first, then position.
 */
#include "level/screen/Dock.h"

#include "platform/scene/Node.h"
#include "platform/ui/Rect.h"

void Dock::Put(Node& node) const {
    Rect& rect = node.Require<Rect>();
    rect.SetAnchor(anchor);
    rect.SetSize(size);
    node.SetLocalPosition(Vec3(at, 0));
}
