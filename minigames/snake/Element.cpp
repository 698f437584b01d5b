/*
 * Registers the marker component, which has no behaviour of its own.
 */
#include "minigames/snake/Element.h"

REGISTER(MiniGames::Snake::Element)
