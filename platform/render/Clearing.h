#pragma once

#include "platform/core/Math.h"
#include "platform/render/model/Bounds.h"
#include "platform/scene/Component.h"

/// Makes room for a building that is put into a finished landscape: whatever stands in the box is not drawn, if it
/// belongs to one of this node's siblings. The ground stays.
class Clearing : public Component {
public:
    /// Corners in the world's axes, from this node's position.
    Vec3 from{};
    Vec3 to{};

    bool AppliesTo(const Node& other) const;
    Bounds WorldBounds() const;

    DESCRIBE(Clearing, FIELDS(from, to))

private:
    void OnEnable() override;
};
