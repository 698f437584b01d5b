/*
 * Destroys up to three chosen nodes, singly or together, passing over empty slots.
 */
#include "services/widgets/Destroy.h"

REGISTER(Destroy)

void Destroy::DestroyAll() {
    for (Node* target : {first, second, third}) Remove(target);
}

void Destroy::Remove(Node* target) {
    if (target) target->Destroy();
}
