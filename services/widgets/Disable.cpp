/*
 * Switches off up to three chosen nodes, singly or together, passing over empty slots.
 */
#include "services/widgets/Disable.h"

REGISTER(Disable)

void Disable::DisableAll() {
    for (Node* target : {first, second, third}) SwitchOff(target);
}

void Disable::SwitchOff(Node* target) {
    if (target) target->SetActive(false);
}
