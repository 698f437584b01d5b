#pragma once

#include <initializer_list>

class Playtest;

// Staged views of a level, for the benchmark and the tour.

/// Fills the slots of the running level from the first on, free of charge.
void HireEscort(std::initializer_list<const char*> guards);
/// Three guards in the first waves of a daylight world.
void StageOrdinaryLevel(Playtest& game);
/// Six guards against a crowd that neither falls nor arrives, at night, in heavy rain and at top speed.
void StageBattleInStorm(Playtest& game, int enemyCount);
/// Gives the level that has just opened a full escort and a hero whom nothing hits, and sets out.
void SetOutUnbeatable(Playtest& game);
