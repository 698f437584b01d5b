#pragma once

#include "platform/core/Math.h"

/// The picture that the game fills, without any bars round it.
class Screen {
public:
    /// The interface is laid out this many units wide.
    static constexpr float kUnitsWide = 720;
    /// The width over the height that the cameras are set up for.
    static constexpr float kAuthoredAspect = 9.f / 16;

    static int Width() { return _size.x; }
    static int Height() { return _size.y; }
    /// In pixels.
    static Vec2 Size() { return _size; }
    static void Resize(int width, int height) { _size = {width, height}; }
    /// How far the width over the height falls short of the authored one.
    static float Narrowness() { return kAuthoredAspect - Size().x / Size().y; }

    static float PixelsPerUnit() { return static_cast<float>(_size.x) / kUnitsWide; }
    static Vec2 SizeInUnits() { return Size() / PixelsPerUnit(); }

    /// How many units at the bottom a banner covers.
    static float BottomInset() { return _bottomInset; }
    static void SetBottomInset(float units) { _bottomInset = units; }

private:
    static inline glm::ivec2 _size{720, 1280};
    static inline float _bottomInset = 0;
};
