/*
 * Turns the node by its speed times the scaled frame time, whatever the frame rate.
 */
#include "services/widgets/AutoRotateObject.h"

REGISTER(AutoRotateObject)

void AutoRotateObject::OnFrame(const Frame& frame) {
    if (relative == Space::Self) {
        node->Turn(offset * frame.delta);
    } else {
        // Multiplying from the left turns about the world's axes; normalizing keeps rounding
        // errors from piling up.
        node->SetRotation(glm::normalize(FromEuler(offset * frame.delta) * node->Rotation()));
    }
}
