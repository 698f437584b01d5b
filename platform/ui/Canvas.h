#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/Placement.h"

class Graphic;
class Scene;

/// The root of an interface: the whole screen, or a plane in the world that cameras draw.
class Canvas : public Component {
public:
    bool world = false;
    /// Higher orders lie on top. A canvas inside another is drawn by its own order, unclipped.
    int order = 0;

    /// The running screen canvases, from the bottom one to the top one.
    static std::vector<Canvas*> OnScreen(Scene& scene);
    static std::vector<Canvas*> InWorld(Scene& scene);

    /// The screen in the world of the screen canvases.
    static Box2 ScreenBox();
    /// Between pixels from the bottom left, as Input gives them, and the world of the screen canvases.
    static Vec2 FromPixels(Vec2 pixels);
    static Vec2 ToPixels(Vec2 point);

    /// Visits every visible graphic from back to front, skipping what a clip hides.
    void ForEachGraphic(const std::function<void(Graphic&, const Placement&)>& visit) const;

    enum class Clipped { Skip, Visit };
    using NodeVisitor = std::function<void(Node&, const Placement&)>;
    /// Visits the visible nodes from back to front.
    void ForEachNode(const NodeVisitor& visit, Clipped clipped = Clipped::Skip) const;
    /// The same for all screen canvases, with their layout brought up to date.
    static void ForEachNodeOnScreen(const NodeVisitor& visit, Clipped clipped = Clipped::Skip);

    DESCRIBE(Canvas, FIELDS(world, order))

private:
    void OnEnable() override;
};
