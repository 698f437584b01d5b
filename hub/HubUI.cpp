#include "hub/HubUI.h"

REGISTER(HubUI)
