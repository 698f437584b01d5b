#pragma once

class Playtest;

// The views of a level that the benchmark times.

/// Three guards in the first waves of a daylight world.
void StageOrdinaryLevel(Playtest& game);
/// Six guards against a crowd that neither falls nor arrives, at night, in heavy rain and at top speed.
void StageBattleInStorm(Playtest& game, int enemyCount);
