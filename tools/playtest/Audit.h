#pragma once

#include "tools/playtest/Json.h"

/// The visible texts, without markup: [{"path", "text", "color"}].
Json ListTexts();

/// What is wrong on the screen, each as "PATH: fault". What lies behind a modal window is left out.
Json AuditScreen();
