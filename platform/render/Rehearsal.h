#pragma once

#include <functional>
#include <vector>

#include "platform/core/Math.h"

class Passes;
class UiPainter;

/// Draws once in every way that the renderer has. A driver compiles code for each way when it first meets it, which
/// takes a software renderer several frames' time and is better spent before the player is in control.
class Rehearsal {
public:
    Rehearsal(Passes& passes, UiPainter& ui);

    bool IsOver() const { return _next == _steps.size(); }
    /// One way, into the bound framebuffer of that size or into one of its own, which it leaves bound.
    void DrawNext(Vec2 targetSize, bool smoothWorld);

private:
    void AddWorldSteps(Passes& passes, bool byTorch);
    void AddInterfaceSteps(UiPainter& ui);

    std::vector<std::function<void()>> _steps;
    std::size_t _next = 0;
    Vec2 _targetSize{0};
    bool _smoothWorld = false;
};
