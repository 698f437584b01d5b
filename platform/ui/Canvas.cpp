/*
 * Walks the nodes below a canvas and hands the visible ones to a visitor, with a placement that
 * gathers matrix, box, opacity and clip on the way down. Visiting graphics is a filter over that
 * walk. Enabled canvases join a list held by the scene, from which the screen ones are sorted back
 * to front. Layout is updated before each walk, because the boxes come from it.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Rect.h"
#include "platform/ui/layout/Layout.h"
#include "platform/ui/layout/LayoutSystem.h"
#include "platform/ui/pointer/PointerRouter.h"

REGISTER(Canvas)

namespace {

/// How far the badges and glows of a list's cell may stick out of it and still be drawn at the list's edge.
constexpr float kOverhang = 48;

struct CanvasList : SceneSystem {
    EnabledList<Canvas> running;
};

std::vector<Canvas*> Running(Scene& scene, bool world) {
    std::vector<Canvas*> canvases;
    scene.System<CanvasList>().running.ForEach([&](Canvas& canvas) {
        if (canvas.world == world) canvases.push_back(&canvas);
    });
    return canvases;
}

/// Sorts nodes into the order of the hierarchy.
std::vector<int> TreePosition(const Node& node) {
    // The root gives an empty path and each level below adds its sibling index. Vectors compare
    // element by element, a prefix first, so {0, 2} comes before {0, 2, 1}, and that before {0,
    // 3}: a parent lies beneath its children.
    if (!node.Parent()) return {};
    std::vector<int> position = TreePosition(*node.Parent());
    position.push_back(node.SiblingIndex());
    return position;
}

bool IsClippedAway(const Placement& placement) {
    if (!placement.clip) return false;
    const Box2 bounds = placement.Bounds();
    // A cell level with the clip but 40 units to its left still counts as visible, and one 60
    // units away does not.
    return Box2{bounds.min - kOverhang, bounds.max + kOverhang}.Intersection(*placement.clip).IsEmpty();
}

/// One walk down a canvas. `placement` arrives as the parent's.
struct Walk {
    const Canvas& canvas;
    const Canvas::NodeVisitor& visit;
    bool culls;

    // The placement is taken by value, so what one branch changes never reaches its siblings.
    void Enter(Node& node, Placement placement, bool isCell) const {
        placement.matrix = node.WorldMatrix();
        // The matrix is read afresh for each node, so the lowering inherited from above has to be
        // applied again.
        placement.matrix[3].y -= placement.sunk;
        if (const Rect* rect = node.Get<Rect>()) placement.box = rect->Box();
        // Only a layout's cell is known to hold all its children.
        if (isCell && IsClippedAway(placement)) return;
        // Leaves out the whole subtree. A visitor never sees the root of a nested canvas either.
        if (!ApplyEffects(node, placement) || placement.alpha <= 0) return;

        visit(node, placement);
        // Effects have run by now, so a layout node that carries its own clip already culls its
        // cells.
        const bool holdsCells = culls && placement.clip && node.Get<Layout>();
        for (Node* child : node.Children()) {
            if (child->IsActiveSelf()) Enter(*child, placement, holdsCells);
        }
    }

    /// False when the node starts another canvas.
    bool ApplyEffects(const Node& node, Placement& placement) const {
        for (const auto& component : node.Components()) {
            // The canvas being walked is passed over, or its own root would count as the start of
            // another. Any other Canvas ends the branch, even one that is not running.
            if (typeid(*component) == typeid(Rect) || component.get() == &canvas) continue;
            if (typeid(*component) == typeid(Canvas)) return false;
            const auto* effect = dynamic_cast<const CanvasEffect*>(component.get());
            if (effect && component->IsRunning()) effect->Apply(placement);
        }
        return true;
    }
};

}  // namespace

std::vector<Canvas*> Canvas::OnScreen(Scene& scene) {
    std::vector<Canvas*> canvases = Running(scene, false);
    std::ranges::sort(canvases, [](const Canvas* a, const Canvas* b) {
        // Equal orders fall back on the hierarchy, which keeps the result the same from call to
        // call.
        return a->order != b->order ? a->order < b->order : TreePosition(*a->node) < TreePosition(*b->node);
    });
    return canvases;
}

std::vector<Canvas*> Canvas::InWorld(Scene& scene) {
    return Running(scene, true);
}

Box2 Canvas::ScreenBox() {
    const Vec2 half = Screen::SizeInUnits() / 2.f;
    return {-half, half};
}

Vec2 Canvas::FromPixels(Vec2 pixels) {
    return pixels / Screen::PixelsPerUnit() + ScreenBox().min;
}

Vec2 Canvas::ToPixels(Vec2 point) {
    return (point - ScreenBox().min) * Screen::PixelsPerUnit();
}

void Canvas::ForEachGraphic(const std::function<void(Graphic&, const Placement&)>& visit) const {
    ForEachNode([&](Node& owner, const Placement& placement) {
        // The walk drops only the cells of a layout, so other nodes can arrive here wholly outside
        // the clip.
        if (IsClippedAway(placement)) return;
        for (const auto& component : owner.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->IsRunning()) visit(*graphic, placement);
        }
    });
}

void Canvas::ForEachNode(const NodeVisitor& visit, Clipped clipped) const {
    Scene::Current().System<LayoutSystem>().Update();
    Walk{*this, visit, clipped == Clipped::Skip}.Enter(*node, {.box = Rect::BoxOf(*node)}, false);
}

void Canvas::ForEachNodeOnScreen(const NodeVisitor& visit, Clipped clipped) {
    for (const Canvas* canvas : OnScreen(Scene::Current())) canvas->ForEachNode(visit, clipped);
}

void Canvas::OnEnable() {
    Scene::Current().System<CanvasList>().running.Add(*this);
    Scene::Current().System<PointerRouter>();
}
