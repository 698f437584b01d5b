/*
 * Holds only the registration of a component without behaviour.
 */
#include "hub/HubSupermanPanel.h"

REGISTER(HubSupermanPanel)
