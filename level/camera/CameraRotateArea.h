#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/pointer/PointerHandler.h"

/// The screen behind the level's interface: a drag turns the view round the hero, and a double tap straightens it.
class CameraRotateArea : public Component, public DragHandler {
public:
    Handle<Node> cameraPoint;

    int clickCount = 0;
    float clickHolderTimer = 0;

    void OnDrag(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;
    bool IsBackdrop() const override { return true; }

    DESCRIBE(CameraRotateArea, FIELDS(cameraPoint), STATE(clickCount, clickHolderTimer))

private:
    void OnFrame(const Frame& frame) override;
};
