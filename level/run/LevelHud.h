#pragma once

class GameLevel;
class GameUI;

/// What the running level writes on the level screen, and the lessons that it asks of the tutorial.
class LevelHud {
public:
    explicit LevelHud(const GameLevel& level);

    /// As a level starts.
    void Reset() const;
    void StartLessons() const;

    void ShowPlaying() const;
    void ShowPaused() const;
    void ShowSpeed(float step, float minusHpSpeed) const;

    void ShowWave(int enemyCount) const;
    void ShowWaveKills(int kills) const;
    void AnnounceWave(int coins, int gold) const;
    void OfferWaveLessons() const;

private:
    void ShowPlayButton(bool playing) const;

    const GameLevel& _level;
    GameUI& _ui;
};
