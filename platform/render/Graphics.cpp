/*
 * Finds the picture settings that belong to the current scene.
 */
#include "platform/render/Graphics.h"

#include "platform/scene/Scene.h"

Graphics& Graphics::Current() {
    return Scene::Current().System<Graphics>();
}
