#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

/// Escape is the back key.
enum class Key { None, Escape, Return, Backspace, Space, A, D, F5, F12 };

struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Wheel, KeyDown, KeyUp, Text };

    Type type = Type::PointerMove;
    /// For the pointer and the wheel: pixels from the bottom left of the screen.
    Vec2 position;
    /// Notches, positive away from the player.
    float wheel = 0;
    Key key = Key::None;
    std::string text;
};

/// The finger and the keys, as they are in this frame.
class Input {
public:
    /// Queues an event for the next frame.
    static void Post(InputEvent event) { _queued.push_back(std::move(event)); }
    static const std::vector<InputEvent>& Events() { return _events; }

    /// In pixels from the bottom left of the screen.
    static Vec2 PointerPosition() { return _pointer; }
    static bool PointerWentDown() { return Happened(InputEvent::Type::PointerDown, Key::None); }
    static bool PointerWentUp() { return Happened(InputEvent::Type::PointerUp, Key::None); }

    static bool IsDown(Key key);
    static bool WentDown(Key key) { return Happened(InputEvent::Type::KeyDown, key); }
    /// The press has been dealt with: WentDown no longer reports it.
    static void Consume(Key key);

private:
    friend class Scene;

    static void Reset();
    static void BeginFrame();
    static bool Happened(InputEvent::Type type, Key key);

    static inline std::vector<InputEvent> _queued;
    static inline std::vector<InputEvent> _events;
    static inline std::vector<Key> _keysDown;
    static inline Vec2 _pointer;
    static inline bool _held = false;
};
