#pragma once

#include "platform/scene/Component.h"

/// A marker with no behaviour.
class HubSupermanPanel : public Component {
public:
    DESCRIBE(HubSupermanPanel)
};
