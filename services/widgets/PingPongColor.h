#pragma once

#include "platform/scene/Component.h"

/// Swings a colour of its node to and fro, on scaled time.
class PingPongColor : public Component {
public:
    /// `Outline` is a Label's. A projected mark is a flat Mesh, and `Shader` is the material of a Mesh.
    enum class ObjectType { Text, Image, Outline, Projector, Shader };

    ObjectType objectType = ObjectType::Outline;
    /// Swings a second, each one way.
    float frequency = 1.5f;
    Color startColor;
    Color targetColor;

    DESCRIBE(PingPongColor, FIELDS(objectType, frequency, startColor, targetColor))

private:
    void OnFrame(const Frame& frame) override;

    void Paint(Color color);
};
