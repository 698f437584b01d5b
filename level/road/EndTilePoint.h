#pragma once

#include "platform/scene/Component.h"

/// The marker on a tile that asks for the next one. It is a child of the tile's root.
class EndTilePoint : public Component {
public:
    float tileLength = 0;

    void OnCheck(Problems& problems) const override;

    DESCRIBE(EndTilePoint, FIELDS(tileLength))

private:
    void OnTriggerEnter(Node& other) override;
};
