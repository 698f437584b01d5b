/*
 * Ends the level as won when something enters the trigger.
 */
#include "level/road/EndLevelPoint.h"

#include "level/GameLevel.h"

REGISTER(EndLevelPoint)

void EndLevelPoint::OnTriggerEnter(Node&) {
    GameLevel::Instance()->EndLevel(true, false);
}
