#pragma once

#include "state/save/SaveFormat.h"

/// Winds timers and production forward from the end of the saved session to now, and starts a new day if one has come.
void ApplyOfflineProgress(const SavedSession& session);
