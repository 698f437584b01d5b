/*
 * Checks that `layer` exists in the controller, since SetWeight throws for one that does not.
 */
#include "platform/animation/Rig.h"

REGISTER(Rig)

void Rig::OnCheck(Problems& problems) const {
    if (layer < 0 || layer >= std::ssize(animator->controller->layers)) {
        problems.push_back(fmt::format("the animator has no layer {}", layer));
    }
}
