/*
 * Turns events posted between frames into one unchanging view of pointer and keys for the whole
 * frame. BeginFrame has to run before the frame's queries, since it takes over the queue and
 * replays it to update the pointer and the pressed keys.
 */
#include "platform/scene/Input.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Time.h"

void Input::Reset() {
    _queued.clear();
    _events.clear();
    _keysDown.clear();
    _pointer = {};
    _held = false;
}

void Input::BeginFrame() {
    using enum InputEvent::Type;
    // Taken now, so that the tap that lifts a hold does not reach the game as well.
    _held = Time::IsHeld();
    _events = std::exchange(_queued, {});
    for (const InputEvent& event : _events) {
        if (event.type == PointerDown || event.type == PointerMove || event.type == PointerUp)
            _pointer = event.position;
        // Erasing on KeyDown too keeps one entry per key, however often the press repeats.
        if (event.type == KeyDown || event.type == KeyUp) std::erase(_keysDown, event.key);
        if (event.type == KeyDown) _keysDown.push_back(event.key);
    }
}

bool Input::IsDown(Key key) {
    return !_held && std::ranges::find(_keysDown, key) != _keysDown.end();
}

// IsDown still reports the key, because _keysDown is left alone.
void Input::Consume(Key key) {
    std::erase_if(_events,
                  [&](const InputEvent& event) { return event.type == InputEvent::Type::KeyDown && event.key == key; });
}

bool Input::Happened(InputEvent::Type type, Key key) {
    return !_held && std::ranges::any_of(
                         _events, [&](const InputEvent& event) { return event.type == type && event.key == key; });
}
