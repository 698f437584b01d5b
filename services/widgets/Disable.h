#pragma once

#include "platform/scene/Component.h"

/// Lets a button or an animation switch off its own node, or up to three others.
class Disable : public Component {
public:
    Handle<Node> first, second, third;

    void DisableSelf() { SwitchOff(node); }
    void DisableAll();
    void Disable1() { SwitchOff(first); }
    void Disable2() { SwitchOff(second); }
    void Disable3() { SwitchOff(third); }

    DESCRIBE(Disable, FIELDS(first, second, third), METHODS(DisableSelf, DisableAll, Disable1, Disable2, Disable3))

private:
    static void SwitchOff(Node* target);
};
