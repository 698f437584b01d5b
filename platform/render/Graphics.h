#pragma once

#include "platform/scene/EnabledList.h"
#include "platform/scene/SceneSystem.h"

class Camera;
class Clearing;
class Light;
class Mesh;
class MeshGroup;
class OpaqueScreen;
class Particles;

/// The scene's picture settings, and the lists of what there is to draw.
class Graphics : public SceneSystem {
public:
    static constexpr Color kDaylightAmbient{0.56f, 0.58f, 0.68f};

    static Graphics& Current();

    Color ambient = kDaylightAmbient;
    /// The share of the screen's width and height at which the world is drawn. The interface is always sharp.
    float renderScale = 1;
    /// From 1 up, edges are smooth and effects denser.
    int quality = 0;
    /// The most frames a second that the window shows; 0 or less sets no limit.
    int targetFrameRate = 60;

    bool IsHighQuality() const { return quality >= 1; }
    /// A different number each time, which leaves the rules' random source alone.
    uint32_t NextEffectSeed() { return ++_effectSeed; }

    // Components enter these themselves.
    EnabledList<Camera> cameras;
    EnabledList<Clearing> clearings;
    EnabledList<Light> lights;
    EnabledList<Mesh> meshes;
    /// Those of `meshes` that came into play since the renderer last prepared arrivals ahead.
    EnabledList<Mesh> arrivingMeshes;
    EnabledList<MeshGroup> meshGroups;
    EnabledList<Particles> particles;
    EnabledList<OpaqueScreen> opaqueScreens;

private:
    uint32_t _effectSeed = 0;
};
