#pragma once

#include "platform/scene/Time.h"

/// A part of the engine that keeps state for the whole scene and takes part in its frames. Scene::System makes it on
/// first use; it outlives the nodes.
class SceneSystem {
public:
    virtual ~SceneSystem() = default;

    // In the order of a frame.
    virtual void OnInput(const Frame&) {}
    virtual void OnAnimate(const Frame&) {}
    virtual void OnContacts(const Frame&) {}
    virtual void OnLayout(const Frame&) {}
};
