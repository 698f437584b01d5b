#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"

class Camera;
class Light;
class View;

/// The light that falls on what one camera sees.
struct Lighting {
    struct Sun {
        Vec3 towards;
        Vec3 color;
    };

    struct Torch {
        Vec3 position;
        Vec3 color;
        float range;
    };

    struct Shadows {
        /// Where a point's shadow falls.
        Vec3 Project(Vec3 point) const {
            const float height = std::max(point.y - groundHeight, 0.0f);
            return point - towardsSun * (height / towardsSun.y);
        }

        Vec3 towardsSun;
        float groundHeight;
        Vec3 shade;
    };

    Lighting() = default;
    Lighting(const Camera& camera, const View& view);

    /// The ambient light and the suns on a face.
    Vec3 Daylight(Vec3 normal) const {
        Vec3 light = ambient;
        for (const Sun& sun : suns) light += sun.color * std::max(glm::dot(normal, sun.towards), 0.0f);
        return light;
    }

    /// The torch on a face, before it fades with distance. It wraps round, so that figures keep their form at night.
    Vec3 Torchlight(Vec3 point, Vec3 normal) const {
        constexpr float kWrap = 0.4f;
        const Vec3 towards = torch->position - point;
        const float facing = glm::dot(normal, towards) / (glm::length(towards) + 1e-3f);
        return torch->color * (1 - kWrap + kWrap * facing);
    }

    Vec3 ambient{0};
    std::vector<Sun> suns;
    std::optional<Torch> torch;
    std::optional<Shadows> shadows;

private:
    void AddSun(const Sun& sun, float shadowDepth, float groundHeight);
    void OfferTorch(const Light& light, const View& view);
};
