/*
 * Forwards to the current scene, so that Template.h needn't include Scene.h.
 */
#include "platform/scene/Template.h"

#include "platform/scene/Scene.h"

Node& LoadPrototype(const Data& source) {
    return Scene::Current().Prototype(source);
}
