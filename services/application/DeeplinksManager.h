#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Remembers the last deep link. Two test links tint the hub's start button, to show that links arrive.
class DeeplinksManager : public Component {
public:
    std::string deeplinkURL;

    /// The first one to wake; any other stays inert.
    static Handle<DeeplinksManager> Instance() { return _instance; }

    DESCRIBE(DeeplinksManager, STATE(deeplinkURL))

private:
    void OnWake() override;

    void Open(const std::string& link);

    static inline Handle<DeeplinksManager> _instance;
};
