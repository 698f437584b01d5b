/*
 * Enters a covering screen in the current scene's list when it is enabled.
 */
#include "platform/render/OpaqueScreen.h"

#include "platform/render/Graphics.h"

REGISTER(OpaqueScreen)

void OpaqueScreen::OnEnable() {
    Graphics::Current().opaqueScreens.Add(*this);
}
