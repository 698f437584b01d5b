#pragma once

#include "platform/scene/Component.h"

/// Lets a button or an animation destroy its own node, or up to three others.
class Destroy : public Component {
public:
    Handle<Node> first, second, third;

    void DestroySelf() { node->Destroy(); }
    void DestroyAll();
    void Destroy1() { Remove(first); }
    void Destroy2() { Remove(second); }
    void Destroy3() { Remove(third); }

    DESCRIBE(Destroy, FIELDS(first, second, third), METHODS(DestroySelf, DestroyAll, Destroy1, Destroy2, Destroy3))

private:
    static void Remove(Node* target);
};
