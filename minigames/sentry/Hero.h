#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Single.h"

namespace MiniGames::Sentry {

/// The point that no enemy may reach.
class Hero : public Component, public Single<Hero> {
public:
    /// The damage of one tap.
    int power = 1;

    DESCRIBE(Hero, FIELDS(power))

private:
    void OnTriggerEnter(Node& other) override;
};

}  // namespace MiniGames::Sentry
