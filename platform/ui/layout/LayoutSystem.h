#pragma once

#include <vector>

#include "platform/scene/SceneSystem.h"
#include "platform/ui/Rect.h"

/// Lays out, at the end of each frame, the rectangles that changed in it.
class LayoutSystem : public SceneSystem {
public:
    /// `rect` is placed by its anchor, and it or something in its layout has changed.
    void Enqueue(Rect& rect) { _queue.emplace_back(&rect); }
    void Update();

    void OnLayout(const Frame&) override { Update(); }

private:
    void FollowScreen();

    std::vector<Handle<Rect>> _queue;
    Vec2 _screenSize;
    float _bottomInset = 0;
};
