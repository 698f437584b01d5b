/*
 * Reads a world's waves and sums one wave's drops. A list goes to the ordinary vector codec. A
 * plan is expanded: each group copies its roster enemy, grown for that wave, as many times as its
 * count says.
 */
#include "state/worlds/Wave.h"

#include <cmath>

#include "state/numbers/Numbers.h"

namespace {

constexpr int kMaxGroupSize = 10000;

/// What each wave multiplies the roster's numbers by.
struct Growth {
    // A factor of 1 keeps the roster's number in every wave.
    float hp = 1;
    float power = 1;
    float coinDrop = 1;
    float goldDrop = 1;

    WaveEnemy Apply(WaveEnemy enemy, size_t wave) const {
        if (enemy.type == WaveEnemy::Type::Boss) return enemy;
        enemy.hp *= std::pow(hp, wave);
        enemy.power *= std::pow(power, wave);
        // Computed from the roster's number each time, so rounding does not build up: 3 at 1.06 is
        // 3.37 in the third wave, giving 3, and 3.57 in the fourth, giving 4.
        enemy.coinDrop = Truncate(std::round(enemy.coinDrop * std::pow(coinDrop, wave)));
        enemy.goldDrop = Truncate(std::round(enemy.goldDrop * std::pow(goldDrop, wave)));
        return enemy;
    }

    DESCRIBE(Growth, FIELDS(hp, power, coinDrop, goldDrop))
};

int Total(const Wave& wave, int WaveEnemy::*drop) {
    int total = 0;
    for (const WaveEnemy& enemy : wave.enemies) total += enemy.*drop;
    return total;
}

}  // namespace

int Wave::GetTotalSilverForWave() const {
    return Total(*this, &WaveEnemy::coinDrop);
}

int Wave::GetTotalGoldForWave() const {
    return Total(*this, &WaveEnemy::goldDrop);
}

void Codec<Waves>::Read(Waves& waves, const Data& data, Node* owner) {
    if (!data.IsMap()) return Codec<std::vector<Wave>>::Read(waves, data, owner);

    data.AllowKeys({"roster", "growth", "plan"});
    const auto roster = Decode<std::map<std::string, WaveEnemy>>(data.Require("roster"), owner);
    const auto growth = Decode<Growth>(data["growth"]);
    // The size doubles as the growth exponent below, so it must start at 0.
    waves.clear();
    for (const Data& groups : data.Require("plan").Items()) {
        Wave wave;
        for (const Data& group : groups.Items()) {
            for (const auto& [name, count] : group.Entries()) {
                if (!roster.contains(name.Text())) name.Expected("a name from the roster");
                if (count.Int() < 1 || count.Int() > kMaxGroupSize) count.Expected("a sensible number of enemies");
                // The wave is pushed after its last group, so all its groups share one exponent.
                const WaveEnemy enemy = growth.Apply(roster.at(name.Text()), waves.size());
                wave.enemies.insert(wave.enemies.end(), count.Int(), enemy);
            }
        }
        waves.push_back(std::move(wave));
    }
}
