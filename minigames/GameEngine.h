#pragma once

#include "minigames/GameScreen.h"
#include "minigames/MiniGame.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Event.h"
#include "platform/scene/Template.h"

namespace MiniGames {

/// The course of a mini-game, on its root: prepared by the transition, started by the screen's countdown, ended once.
class GameEngine : public Component {
public:
    static constexpr const char* kObstacleTag = "Obstacle";
    /// On all that the snake's and the rider's heroes pick up.
    static constexpr const char* kItemTag = "SnakeItem";

    bool isPlayed = false;
    int pickedGold = 0;
    int pickedGem = 0;
    /// Real seconds of this run.
    float gameTime = 0;

    Handle<GameScreen> ui;
    Handle<AudioSource> musicSource;
    Asset<AudioClip> musicClip;
    Asset<AudioClip> victoryClip;
    Asset<AudioClip> loseClip;
    /// For effects.
    Event onWin;
    Event onLoss;

    const MiniGame& Game() const { return MiniGame::At(_game); }
    /// How far the run got, in the measure of the game's tiers.
    virtual float Progress(bool isWin) const = 0;
    int GoldEarned() const { return pickedGold * Game().GoldPerPickup(); }

    void InitializeGame();
    void StartGame();
    void EndGame(bool isWin);

    void PlayEventMusic() { PlayMusic(musicClip, true); }
    void StopEventMusic() { musicSource->Stop(); }
    void PlayEndMusic(bool isWin) { PlayMusic(isWin ? victoryClip : loseClip, false); }

    /// Counts a pick-up and hides it; its effect stays behind.
    void Collect(Node& item, Node& effect, bool isGem);
    /// Collects what the hero ran into if PlaceTreasure put it there, and says whether it did.
    bool CollectTreasure(Node& item);

    DESCRIBE(GameEngine, FIELDS(ui, musicSource, musicClip, victoryClip, loseClip, onWin, onLoss),
             STATE(isPlayed, pickedGold, pickedGem, gameTime),
             METHODS(InitializeGame, StartGame, EndGame, PlayEventMusic, StopEventMusic))

protected:
    /// By MiniGameIndex.
    explicit GameEngine(int game) : _game(game) {}

    /// Puts gold there with that chance in percent, or else a gem.
    static void PlaceTreasure(const Template<>& gold, const Template<>& gem, float goldChance, Vec3 position,
                              Node& parent);

    void OnFrame(const Frame& frame) override;

private:
    virtual void Prepare() = 0;
    virtual void BeginRun() = 0;
    virtual void StopRun() = 0;

    void PlayMusic(const Asset<AudioClip>& clip, bool loop);

    int _game;
};

}  // namespace MiniGames
