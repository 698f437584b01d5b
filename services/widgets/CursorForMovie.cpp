/*
 * Checks the pointer each frame and plays the Animation on the frame it goes down.
 */
#include "services/widgets/CursorForMovie.h"

#include "platform/animation/Animation.h"
#include "platform/scene/Input.h"

REGISTER(CursorForMovie)

void CursorForMovie::OnFrame(const Frame&) {
    if (Input::PointerWentDown()) node->Require<Animation>().Play();
}
