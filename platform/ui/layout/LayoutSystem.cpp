/*
 * Places stale rectangles by their anchors. A change of screen size or bottom inset first
 * invalidates the active trees of the canvases on screen. The queue is then worked through, and a
 * rectangle that still needs it is placed in its parent's box, or in the screen's when it has no
 * parent.
 */
#include "platform/ui/layout/LayoutSystem.h"

#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"

namespace {

void InvalidateTree(const Node& node) {
    if (Rect* rect = node.Get<Rect>()) rect->Invalidate();
    for (const Node* child : node.Children()) {
        if (child->IsActiveSelf()) InvalidateTree(*child);
    }
}

}  // namespace

void LayoutSystem::Update() {
    FollowScreen();
    // Taking the queue out first lets placing enqueue more without disturbing this loop; those
    // wait for the next update.
    for (Rect* rect : std::exchange(_queue, {})) {
        // It may have been laid out with its parent, switched off or moved into a layout since.
        if (!rect || !rect->_stale || !rect->IsRunning() || rect->PlacingLayout()) continue;
        const Node* parent = rect->node->Parent();
        rect->PlaceByAnchor(parent ? Rect::BoxOf(*parent) : Canvas::ScreenBox());
    }
}

void LayoutSystem::FollowScreen() {
    if (_screenSize == Screen::SizeInUnits() && _bottomInset == Screen::BottomInset()) return;
    _screenSize = Screen::SizeInUnits();
    _bottomInset = Screen::BottomInset();
    for (const Canvas* canvas : Canvas::OnScreen(Scene::Current())) InvalidateTree(*canvas->node);
}
