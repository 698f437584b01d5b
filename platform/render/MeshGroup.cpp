/*
 * Enters a group in the current scene's list when it is enabled.
 */
#include "platform/render/MeshGroup.h"

#include "platform/render/Graphics.h"

REGISTER(MeshGroup)

void MeshGroup::OnEnable() {
    Graphics::Current().meshGroups.Add(*this);
}
