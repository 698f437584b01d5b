/*
 * Converts between screen pixels and the world, and decides which nodes a camera shows. Both
 * conversions go through GetView and PictureSize, so they agree on projection and aspect.
 */
#include "platform/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/Graphics.h"
#include "platform/render/View.h"
#include "platform/scene/Screen.h"

REGISTER(Camera)

Camera* Camera::Main() {
    Camera* main = nullptr;
    Graphics::Current().cameras.ForEach([&](Camera& camera) {
        // Cameras that draw into a target do not count. At equal order the one visited last wins.
        if (!camera.target && (!main || camera.order >= main->order)) main = &camera;
    });
    return main;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Mat4 clipToWorld = glm::inverse(GetView().WorldToClip());
    // Maps pixels to the range -1 to 1, so 400 of 800 becomes 0; the -1 for depth is the near
    // plane. Under perspective the result must still be divided by w.
    const Vec4 onNearPlane = clipToWorld * Vec4(point / PictureSize() * 2.0f - 1.0f, -1, 1);
    const Vec3 origin = onNearPlane / onNearPlane.w;
    return {origin, orthographic ? node->Forward() : Normalized(origin - node->Position())};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const {
    const Vec4 clip = GetView().WorldToClip() * Vec4(point, 1);
    // The third number is the depth along the camera's forward axis, negative behind it.
    return {(Vec2(clip) / clip.w + 1.0f) / 2.0f * PictureSize(), glm::dot(point - node->Position(), node->Forward())};
}

// A node on layer 0 takes the layer of its nearest ancestor on another one. An ignored layer stays
// hidden even if it is also among the shown ones.
bool Camera::Shows(const Node& subject) const {
    const Node* owner = &subject;
    while (owner->layer == 0 && owner->Parent()) owner = owner->Parent();
    return layers.Has(owner->layer) && !ignoredLayers.Has(owner->layer);
}

View Camera::GetView() const {
    const float aspect = PictureSize().x / PictureSize().y;
    // The node's scale is left out, so it cannot distort the view. In orthographic mode size is
    // half the picture's height.
    return View(Compose(node->Position(), node->Rotation(), Vec3(1)),
                orthographic ? glm::ortho(-size * aspect, size * aspect, -size, size, near, far)
                             : glm::perspective(glm::radians(fieldOfView), aspect, near, far));
}

void Camera::OnEnable() {
    _drawn = false;
    Graphics::Current().cameras.Add(*this);
}

void Camera::OnCheck(Problems& problems) const {
    // Only perspective needs near above zero, because it divides by depth.
    if (far <= near || (!orthographic && near <= 0))
        problems.emplace_back("near and far leave the camera nothing to see");
}

Vec2 Camera::PictureSize() const {
    return target ? target->size : Screen::Size();
}
