/*
 * Carries a mini-game run from preparation to its end and counts the treasure on the way.
 * InitializeGame resets the counters before Prepare and the UI, StartGame sets isPlayed, and
 * EndGame clears it, stops the run and opens the end panel.
 */
#include "minigames/GameEngine.h"

#include "state/shared/AudioSounds.h"
#include "state/shared/Common.h"

namespace MiniGames {
namespace {

constexpr const char* kGoldName = "GOLD";
constexpr const char* kGemName = "GEM";

}  // namespace

void GameEngine::InitializeGame() {
    StopRoutines();
    pickedGold = 0;
    pickedGem = 0;
    gameTime = 0;
    Prepare();
    ui->InitializeUI();
}

void GameEngine::StartGame() {
    isPlayed = true;
    BeginRun();
}

void GameEngine::EndGame(bool isWin) {
    if (!isPlayed) return;
    // Cleared before the hooks below, so an EndGame called from one of them returns at once and
    // nothing is paid twice.
    isPlayed = false;
    StopRun();
    (isWin ? onWin : onLoss).Invoke();
    ui->ShowEndPanel(isWin);
    Game().AdjustDifficulty(isWin);
}

void GameEngine::OnFrame(const Frame& frame) {
    if (isPlayed) gameTime += frame.realDelta;
}

void GameEngine::Collect(Node& item, Node& effect, bool isGem) {
    ++(isGem ? pickedGem : pickedGold);
    // Detached first, because as a child of the item the effect would vanish with it.
    effect.Detach();
    effect.SetActive(true);
    item.SetActive(false);
    AudioSounds::Instance()->PlayDropCoinSound();
    ui->UpdateHeader();
}

bool GameEngine::CollectTreasure(Node& item) {
    if (item.name != kGoldName && item.name != kGemName) return false;
    Collect(item, item.At("DROP"), item.name == kGemName);
    return true;
}

void GameEngine::PlaceTreasure(const Template<>& gold, const Template<>& gem, float goldChance, Vec3 position,
                               Node& parent) {
    const bool isGold = Common::IsSuccesfull(goldChance);
    Node& item = (isGold ? gold : gem).Make(parent);
    // CollectTreasure recognises treasure by this name alone.
    item.name = isGold ? kGoldName : kGemName;
    item.SetPosition(position);
}

void GameEngine::PlayMusic(const Asset<AudioClip>& clip, bool loop) {
    StopEventMusic();
    musicSource->clip = clip;
    musicSource->loop = loop;
    musicSource->Play();
}

}  // namespace MiniGames
