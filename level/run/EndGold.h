#pragma once

/// The gold of a level's end: what was found on the road, and the shares that research, the buff, a perk and the golden
/// bowl add to it.
class EndGold {
public:
    EndGold(int goldCollected, int gemsCollected);

    /// What the end pays; the gold that was found is in the wallet already.
    int Shares() const { return _shares; }
    int Total() const;
    int AdBonus() const { return Total() / 2; }

private:
    int _found;
    int _shares = 0;
};
