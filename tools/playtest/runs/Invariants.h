#pragma once

#include <string>
#include <vector>

class Playtest;

/// Which of the things that must hold whatever the player does are not so now.
std::vector<std::string> BrokenInvariants(Playtest& game);
