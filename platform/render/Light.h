#pragma once

#include "platform/scene/Component.h"

/// A sun that shines along its node's forward axis, a point such as a torch, or an ambient light that stands in for
/// the scene's while it is on.
class Light : public Component {
public:
    enum class Type { Sun, Point, Ambient };

    static constexpr Color kSunlight{1, 0.926f, 0.704f};

    Type type = Type::Sun;
    Color color = kSunlight;
    /// 1 is full daylight.
    float intensity = 1;
    /// Where a point light has faded out.
    float range = 15;

    DESCRIBE(Light, FIELDS(type, color, intensity, range))

private:
    void OnEnable() override;
};
