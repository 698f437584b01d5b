#include "hub/HubScene.h"

REGISTER(HubScene)
