/*
 * Registers the component, whose clipping is done inline in its header.
 */
#include "platform/ui/Clip.h"

REGISTER(Clip)
