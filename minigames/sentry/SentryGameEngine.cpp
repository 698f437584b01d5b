/*
 * Runs a sentry round. Prepare empties the field and resets the count and both lasting skill
 * effects; BeginRun picks the roster for the difficulty and starts two routines, one sending
 * enemies and one laying out treasure. Kills come in through CountKill, which wins the game once
 * they match the roster's size.
 */
#include "minigames/sentry/SentryGameEngine.h"

#include "minigames/sentry/Enemy.h"
#include "minigames/sentry/Hero.h"
#include "platform/core/Random.h"
#include "platform/render/Graphics.h"
#include "state/shared/Common.h"

namespace MiniGames::Sentry {

REGISTER(SentryGameEngine)

namespace {

/// In real seconds.
struct Pause {
    float least;
    float most;

    Waiting Draw() const { return WaitReal(Random::Float(least, most)); }
};

// Indexed by difficulty: at 0 the next enemy comes after 2.1 to 2.8 seconds, at 2 after 1.3 to
// 1.9.
constexpr std::array<Pause, 3> kEnemyPauseByDifficulty = {{{2.1f, 2.8f}, {1.8f, 2.5f}, {1.3f, 1.9f}}};
constexpr Pause kItemPause{3, 6};
constexpr float kGoldChance = 80;
constexpr int kTriplePower = 3;
constexpr int kAreaDamage = 5;

constexpr const char* kEnemies = "_ENEMIES";
constexpr const char* kItems = "_ITEMS";

}  // namespace

float SentryGameEngine::Progress(bool /*isWin*/) const {
    // There is no roster before the first run, and 0 / 0 would give NaN.
    if (enemiesGO.empty()) return 0;
    // Cut, not rounded: 29 of 30 killed is 96.67 and gives 96.
    return std::trunc(static_cast<float>(killed) / static_cast<float>(enemiesGO.size()) * 100);
}

std::vector<Enemy*> SentryGameEngine::Enemies() const {
    std::vector<Enemy*> alive;
    for (const Node* enemy : At(kEnemies).Children()) {
        if (enemy->IsActiveSelf()) alive.push_back(&enemy->Require<Enemy>());
    }
    return alive;
}

void SentryGameEngine::Prepare() {
    Graphics::Current().ambient = gameAmbienceColor;
    Common::RemoveAllChildsInParent(At(kEnemies));
    Common::RemoveAllChildsInParent(At(kItems));
    _enemyIndex = killed = 0;
    RemoveDamage3();
    RemoveSlow();
}

void SentryGameEngine::BeginRun() {
    difficult = Game().Difficulty();
    enemiesGO = *std::array{&easyGO, &mediumGO, &hardGO}.at(difficult);
    Run(GenerateEnemies());
    Run(GenerateItems());
}

Routine SentryGameEngine::GenerateEnemies() {
    // The index is a member, so Prepare has to set it back to 0, or the next run would go on from
    // where this one stopped.
    for (; _enemyIndex < std::ssize(enemiesGO); ++_enemyIndex) {
        const Node& gate = *Random::Pick(enemySpawners->Children());
        enemiesGO[_enemyIndex].Make(gate.Position(), gate.Rotation(), &At(kEnemies)).Initialize(*heroPoint->node);
        co_await kEnemyPauseByDifficulty.at(difficult).Draw();
    }
}

Routine SentryGameEngine::GenerateItems() {
    while (true) {
        // The pause comes first, so the field has no treasure for the first 3 to 6 seconds.
        co_await kItemPause.Draw();
        PlaceTreasure(goldItem, gemItem, kGoldChance, Random::Pick(itemSpawners->Children())->Position(), At(kItems));
    }
}

void SentryGameEngine::CountKill() {
    ++killed;
    ui->UpdateHeader();
    // Compared with the whole roster, not with the enemies on the field, so clearing the field
    // early does not win.
    if (killed == std::ssize(enemiesGO)) EndGame(true);
}

void SentryGameEngine::SetDamage3(bool on) {
    damage3 = on;
    // Set outright, not multiplied, so applying it twice still gives 3 and removing it gives 1.
    heroPoint->power = on ? kTriplePower : 1;
}

void SentryGameEngine::ApplyAreaDamage() {
    for (Enemy* enemy : Enemies()) {
        enemy->Hit(kAreaDamage);
        enemy->At("AreaDamageFX").SetActive(true);
    }
}

void SentryGameEngine::SetSlow(bool on) {
    slow = on;
    for (Enemy* enemy : Enemies()) enemy->SetSlowed(on);
}

void SentryGameEngine::OnCheck(Problems& problems) const {
    if (easyGO.empty() || mediumGO.empty() || hardGO.empty()) problems.emplace_back("every difficulty needs enemies");
}

}  // namespace MiniGames::Sentry
