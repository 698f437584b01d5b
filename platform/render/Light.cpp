/*
 * Enters a light in the current scene's list when it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/render/Graphics.h"

REGISTER(Light)

void Light::OnEnable() {
    Graphics::Current().lights.Add(*this);
}
