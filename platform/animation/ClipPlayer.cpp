/*
 * Keeps a list of the moving players and steps them once a frame. KeepMoving puts a player in, and
 * it drops out once it is settled or no longer running.
 */
#include "platform/animation/ClipPlayer.h"

#include "platform/scene/Scene.h"

/// Steps the players that have something to move; one at rest costs nothing.
class ClipPlayer::System : public SceneSystem {
public:
    EnabledList<ClipPlayer> moving;

    void OnAnimate(const Frame& frame) override {
        moving.ForEach([&](ClipPlayer& player) {
            _due.clear();
            Guarded([&] { player.Advance(player.realTime ? frame.realDelta : frame.delta, _due); });
            // Calls run after the player's pose is written.
            for (const Call* call : _due) Guarded([&] { call->Invoke(*player.node); });
        });
        // Comes after the calls, so a trigger set by one still keeps its player in the list. The
        // flag is cleared along with the removal, or KeepMoving would not add the player again.
        moving.RemoveIf([](ClipPlayer& player) {
            player._moving = !player.IsSettled();
            return !player._moving;
        });
    }

private:
    std::vector<const Call*> _due;
};

void ClipPlayer::KeepMoving() {
    if (IsRunning() && !std::exchange(_moving, true)) Scene::Current().System<System>().moving.Add(*this);
}
