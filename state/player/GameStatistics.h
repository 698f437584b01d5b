#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"
#include "state/database/Table.h"
#include "state/player/Statistic.h"

struct StatisticsItem {
    std::string ident;
    float data = 0;

    DESCRIBE(StatisticsItem, FIELDS(ident, data))
};

/// The lifetime counters, by the idents of Statistic.h.
class GameStatistics : public Component, public Single<GameStatistics> {
public:
    Table<StatisticsItem> statisticsItems;

    /// An unknown ident logs an error, and reads as 0.
    void AddStatisticData(std::string_view ident, float value);
    float GetStatisticData(std::string_view ident);

    float GetTotalTripsCount() const;
    /// Tiers claimed.
    int GetTotalAchievementsComplete() const;
    /// Permanent upgrade steps and skill levels.
    int GetTotalUpgradesBuyed() const;
    float GetTotalGuardsBuyed();

    DESCRIBE(GameStatistics, FIELDS(statisticsItems))

private:
    StatisticsItem* Find(std::string_view ident);
};
