/*
 * Turns a frame's input events into calls on the nodes under one pointer. A press finds the
 * topmost node and remembers it as pressed and touched. Moves look for a drag once the finger has
 * strayed, and keep track of the hovered node. A release sends the up, then either a drop and the
 * end of the drag, or a click if the press still counts as one.
 */
#include "platform/ui/pointer/PointerRouter.h"

#include "platform/scene/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/pointer/BackKey.h"

namespace {

/// In interface units.
constexpr float kDragThreshold = 12;

/// The node's handlers that take the pointer. The node may be switched off, so that a release still reaches it.
template <class Handler>
std::vector<Handler*> HandlersOn(const Node* node) {
    std::vector<Handler*> handlers;
    if (!node) return handlers;
    for (const auto& component : node->Components()) {
        auto* handler = dynamic_cast<Handler*>(component.get());
        if (handler && component->IsEnabled() && handler->TakesPointer()) handlers.push_back(handler);
    }
    return handlers;
}

template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (Handler* handler : HandlersOn<Handler>(node)) {
        if (handler->IsInteractable()) Guarded([&] { (handler->*method)(event); });
    }
}

/// Also to a handler that was locked while it was held, or it would stay pressed.
void SendUp(const Node* node, const PointerEvent& event) {
    for (PointerHandler* handler : HandlersOn<PointerHandler>(node)) Guarded([&] { handler->OnPointerUp(event); });
}

/// The nearest node, from `node` up to its canvas, with a drag handler for which `takes` holds.
template <class Predicate>
Node* FindDragHandler(Node* node, Predicate takes) {
    // The step comes after the test, so the canvas's own node is still asked before the search
    // ends.
    for (; node; node = node->Get<Canvas>() ? nullptr : node->Parent()) {
        for (DragHandler* handler : HandlersOn<DragHandler>(node)) {
            if (handler->IsInteractable() && takes(*handler)) return node;
        }
    }
    return nullptr;
}

Node* InteractableAt(Vec2 pixels) {
    const PointerRouter::Hit hit = PointerRouter::HitAt(pixels);
    return hit.interactable ? hit.node : nullptr;
}

}  // namespace

PointerRouter& PointerRouter::Current() {
    return Scene::Current().System<PointerRouter>();
}

bool PointerRouter::IsOverInterface() {
    const PointerRouter& router = Current();
    // From the press until the frame of the release, the place of the press decides, not where the
    // pointer is now.
    if (router._down || Input::PointerWentUp()) return router._touchedInterface;
    return HitAt(Input::PointerPosition()).node != nullptr;
}

PointerRouter::Hit PointerRouter::HitAt(Vec2 pixels) {
    const Vec2 point = Canvas::FromPixels(pixels);
    Hit hit;
    Canvas::ForEachNodeOnScreen([&](Node& node, const Placement& placement) {
        const Box2 bounds = placement.VisibleBounds();
        // Later nodes overwrite earlier ones, so the last one in the walk wins.
        if (!bounds.IsEmpty() && bounds.Contains(point) && Covers(node, placement))
            hit = {&node, placement.interactable};
    });
    const auto* handler = hit.node ? hit.node->Get<PointerHandler>() : nullptr;
    const auto& pick = Current().pickInWorld;
    // A backdrop gives way only when the world has something to pick here; the empty hit then lets
    // Press turn to the world.
    return handler && handler->IsBackdrop() && pick && pick(pixels) ? Hit{} : hit;
}

bool PointerRouter::Covers(const Node& node, const Placement& placement) {
    if (!placement.takesPointer) return false;
    const Graphic* graphic = node.Get<Graphic>();
    return (graphic && graphic->IsRunning() && graphic->blocksPointer) || !HandlersOn<PointerHandler>(&node).empty();
}

void PointerRouter::OnInput(const Frame&) {
    using enum InputEvent::Type;
    bool backPressed = false;
    for (const InputEvent& event : Input::Events()) {
        if (event.type == PointerDown) Press(event.position);
        if (event.type == PointerMove && _down) Move(event.position);
        if (event.type == PointerUp && _down) Release(event.position);
        if (event.type == Wheel) {
            // Asking is also delivering: OnWheel gets the notches, and the search ends at the
            // first node where it returns true.
            FindDragHandler(InteractableAt(event.position),
                            [&](DragHandler& list) { return list.OnWheel(event.wheel); });
        }
        backPressed |= event.type == KeyDown && event.key == Key::Escape;
    }
    // The key is consumed only if a BackKey took it; otherwise later code still sees it.
    if (backPressed && BackKey::PressTopmost()) Input::Consume(Key::Escape);
}

void PointerRouter::Press(Vec2 position) {
    if (_down) {
        // The release was lost, so this is no tap.
        SendUp(std::exchange(_pressed, nullptr), {_last});
        // With _pressed already empty, this can end a drag but sends no click.
        Release(_last);
    }
    const Hit hit = HitAt(position);
    _down = true;
    _strayed = false;
    _start = _last = position;
    _touchedInterface = hit.node != nullptr;
    // _pressed is owed the up and perhaps a click; _touched is where the search for a drag starts.
    _pressed = _touched = hit.interactable ? hit.node : nullptr;
    if (!hit.node && pickInWorld && !Time::IsHeld()) _pressed = pickInWorld(position);

    // Answering false keeps the search going, so that handlers all the way up to the canvas are
    // told.
    FindDragHandler(_touched, [](DragHandler& handler) {
        handler.OnTouch();
        return false;
    });
    Hover(_touched, {position});
    Send(_pressed, &PointerHandler::OnPointerDown, {position});
}

void PointerRouter::Move(Vec2 position) {
    if (position == _last) return;
    PointerEvent event{position, position - std::exchange(_last, position)};
    // Once set it stays set, so coming back to the start does not undo it. At 2 pixels to a unit
    // the limit is 24 pixels.
    _strayed |= glm::distance(position, _start) > kDragThreshold * Screen::PixelsPerUnit();
    if (_strayed && _touched && _touched->IsActive()) {
        // What is dragged catches up with the finger.
        event.delta = position - _start;
        TryBeginDrag(event);
    }
    if (_dragged && _dragged->IsActive()) Send(_dragged, &DragHandler::OnDrag, event);
    Hover(InteractableAt(position), event);
}

void PointerRouter::TryBeginDrag(const PointerEvent& event) {
    // _touched is emptied whether or not a handler takes the drag, so each press gets one try.
    _dragged = FindDragHandler(std::exchange(_touched, nullptr),
                               [&](const DragHandler& handler) { return handler.TakesDrag(event.delta); });
    if (!_dragged) return;
    // A button inside a dragged list is let go here and gets no click later; a node that is
    // dragged itself stays pressed until the release.
    if (_dragged.Get() != _pressed.Get()) SendUp(std::exchange(_pressed, nullptr), event);
    Send(_dragged, &DragHandler::OnBeginDrag, event);
}

void PointerRouter::Release(Vec2 position) {
    // Moving first gives a drag its last step and brings _hovered up to date for the drop or the
    // click.
    Move(position);
    _down = false;
    _touched = nullptr;
    const PointerEvent event{position};
    const Node* pressed = std::exchange(_pressed, nullptr);
    SendUp(pressed, event);

    if (const Node* dragged = std::exchange(_dragged, nullptr)) {
        Send(_hovered, &PointerHandler::OnDrop, event);
        Send(dragged, &DragHandler::OnEndDrag, event);
    } else if (pressed && pressed->IsActive() && (!_strayed || _hovered.Get() == pressed)) {
        // A finger that strayed still clicks if no drag began and it ended over the pressed node.
        Send(pressed, &PointerHandler::OnPointerClick, event);
    }
    Hover(nullptr, event);
}

void PointerRouter::Hover(Node* node, const PointerEvent& event) {
    if (node == _hovered.Get()) return;
    // _hovered changes before either call, and the old node is told before the new one.
    Send(std::exchange(_hovered, node), &PointerHandler::OnPointerExit, event);
    Send(node, &PointerHandler::OnPointerEnter, event);
}
