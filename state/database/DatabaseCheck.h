#pragma once

#include "platform/data/Place.h"

class BD;

/// Holds the database to the positions, start values and limits that the rules silently depend on.
void CheckDatabase(const BD& bd, Problems& problems);
