/*
 * Registers the component, whose whole definition is in its header.
 */
#include "services/notifications/MobileNotificationsBD.h"

REGISTER(VORN::MobileNotifications::MobileNotificationsBD)
