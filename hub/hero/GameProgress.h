#pragma once

class BD;

/// A count of how much the player has of all that can be won, bought and earned, taken when it is made.
class GameProgress {
public:
    GameProgress();

    /// Rounded down, and 100 at most.
    int Percent() const;

private:
    void Count(int achieved, int achievable);
    void CountLadders(const BD& bd);
    void CountUnlocks(const BD& bd);

    int _achieved = 0;
    int _achievable = 0;
};
