#pragma once

#include <functional>

#include "platform/render/RenderTexture.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

struct Bitmap;
class View;

/// Looks along its node's forward axis, onto the screen or into a texture. Screen points are pixels from the bottom
/// left. Nothing here needs a graphics device.
class Camera : public Component {
public:
    bool orthographic = true;
    /// Half the height that an orthographic camera sees.
    float size = 10.5f;
    /// The vertical angle that a perspective one sees.
    float fieldOfView = 40;
    float near = 0.3f;
    float far = 200;
    Color background = kBlack;
    /// The height in the world at which shadows lie.
    float groundHeight = 0;
    /// Of the cameras without a target, the one of highest order draws the screen.
    int order = 0;
    Layers layers = Layers::All();
    Layers ignoredLayers{0};
    Asset<RenderTexture> target;
    /// Draws its target only once each time it is enabled.
    bool still = false;
    /// Lights what it sees from beside itself, whatever the scene's light.
    bool studioLight = false;

    /// The camera that draws the screen, if any.
    static Camera* Main();

    /// Starts on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    /// z is the distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 point) const;
    /// A node on layer 0 counts as being on its parent's.
    bool Shows(const Node& subject) const;
    View GetView() const;

    /// Has the next frame that is drawn hand over this camera's picture, smooth and at the screen's size.
    void Capture(std::function<void(const Bitmap&)> receiver) { _captures.push_back(std::move(receiver)); }

    DESCRIBE(Camera, FIELDS(orthographic, size, fieldOfView, near, far, background, groundHeight, order, layers,
                            ignoredLayers, target, still, studioLight))

private:
    friend class Renderer;

    void OnEnable() override;
    void OnCheck(Problems& problems) const override;

    Vec2 PictureSize() const;

    bool _drawn = false;
    std::vector<std::function<void(const Bitmap&)>> _captures;
};
