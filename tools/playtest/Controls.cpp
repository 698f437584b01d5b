/*
 * Finds the controls that a finger could use, and taps them. Each search surveys the screen
 * afresh, keeps what its filter wants, and adds the objects of the world that can be picked.
 * Nothing is cached, so a Control describes the screen only until the game moves on. A press takes
 * a match, scrolls to it and searches again if it has no touch point, and then taps.
 */
#include "tools/playtest/Controls.h"

#include "platform/physics/Picking.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/pointer/PointerRouter.h"
#include "platform/ui/widgets/ScrollList.h"
#include "tools/playtest/Inspect.h"
#include "tools/playtest/Playtest.h"
#include "tools/playtest/ScreenSurvey.h"

namespace {

/// Places are in the world of the screen canvases.
struct Control {
    Node* node;
    Box2 bounds;
    std::vector<std::string> calls;
    /// Nothing when it must be scrolled to first.
    std::optional<Vec2> touchPoint;
};

using Filter = std::function<bool(const Node& node, const std::vector<std::string>& calls)>;

/// A bare drag area over the view does not count: the game casts its own ray through it.
bool IsWorldCoveredAt(Vec2 pixels) {
    const Node* cover = PointerRouter::HitAt(pixels).node;
    if (!cover) return false;
    const auto* drag = cover->Get<DragHandler>();
    // Only a handler that takes a sideways drag and has neither a Graphic nor a ScrollList beside
    // it lets the world through.
    return !drag || !drag->TakesDrag({1, 0}) || cover->Get<Graphic>() || cover->Get<ScrollList>();
}

void AddWorldControls(const Filter& isWanted, std::vector<Control>& controls) {
    for (const auto& [node, area] : Picking::Targets()) {
        const auto calls = CallsOfControl(*node);
        // Only the centre is tested, since that is where the tap will land; an object with a
        // covered centre is left out even if its edges are free.
        if (!calls || !isWanted(*node, *calls) || IsWorldCoveredAt(area.Centre())) continue;
        const Box2 bounds{Canvas::FromPixels(area.min), Canvas::FromPixels(area.max)};
        controls.push_back({node, bounds, *calls, bounds.Centre()});
    }
}

std::vector<Control> FindControls(const Filter& isWanted) {
    std::vector<Control> controls;
    const ScreenSurvey survey;
    for (const ScreenSurvey::Item& item : survey.Items()) {
        const auto calls = item.covers && item.placement.interactable ? CallsOfControl(*item.node) : std::nullopt;
        if (!calls || !isWanted(*item.node, *calls)) continue;
        const std::optional<Vec2> point = survey.TouchPoint(item);
        // A control without a touch point is kept if scrolling can bring it into reach;
        // ScrollToAndTap tells the two cases apart by the empty point.
        if (point || survey.IsReachableByScrolling(item)) {
            controls.push_back({item.node, item.placement.Bounds(), *calls, point});
        }
    }
    AddWorldControls(isWanted, controls);
    return controls;
}

/// So that arguments match however they are spaced and quoted.
std::string Bare(std::string call) {
    std::erase_if(call, [](char c) { return c == ' ' || c == '"'; });
    // Empty parentheses go too, so "Shop.Open()" and "Shop.Open" are equal, while Show("A", 1)
    // becomes Show(A,1).
    return call.ends_with("()") ? call.substr(0, call.find('(')) : call;
}

std::vector<Control> FindControls(const std::string& wanted) {
    const std::string wantedCall = Bare(wanted);
    const auto isWantedCall = [&](const std::string& call) {
        // A name without arguments matches a call with any: HubUI.ShowPanel finds
        // HubUI.ShowPanel("UPGRADE"). The added parenthesis keeps HubUI.Show from matching it.
        return Bare(call) == wantedCall || call.starts_with(wantedCall + "(");
    };
    return FindControls([&](const Node& node, const std::vector<std::string>& calls) {
        return std::ranges::any_of(calls, isWantedCall) || PathEndsWith(node.Path(), wanted);
    });
}

std::vector<Control> FindControls(const Node& wanted) {
    return FindControls([&](const Node& node, const auto&) { return &node == &wanted; });
}

std::vector<Control> AllControls() {
    return FindControls([](const Node&, const auto&) { return true; });
}

void ScrollToAndTap(Playtest& game, const Control& control) {
    std::optional<Vec2> point = control.touchPoint;
    if (!point) {
        // Lists can be nested, so the node is centred in each one around it.
        for (ScrollList* list : ScreenSurvey::ListsAround(*control.node)) list->CentreOn(*control.node);
        // The old bounds no longer hold after scrolling, so the same node is looked up again for a
        // fresh touch point.
        const auto scrolled = FindControls(*control.node);
        if (!scrolled.empty()) point = scrolled.front().touchPoint;
    }
    if (!point) throw PlaytestError(fmt::format("\"{}\" stays covered", control.node->Path()));
    game.Tap(ToToolPoint(*point));
}

}  // namespace

// An empty list differs from nothing: it means a usable control whose handlers name no calls. The
// calls of several handlers on one node are joined in the order of its components.
std::optional<std::vector<std::string>> CallsOfControl(const Node& node) {
    std::optional<std::vector<std::string>> calls;
    for (const auto& component : node.Components()) {
        const auto* handler = dynamic_cast<const PointerHandler*>(component.get());
        // The exact type is compared, so a class derived from ScrollList still counts.
        if (!handler || !component->IsRunning() || typeid(*component) == typeid(ScrollList)) continue;
        if (!handler->TakesPointer() || !handler->IsInteractable()) continue;
        if (!calls) calls.emplace();
        std::ranges::copy(handler->Calls(), std::back_inserter(*calls));
    }
    return calls;
}

Json ListControls() {
    Json list = Json::array();
    for (const Control& control : AllControls()) {
        list.push_back(
            {{"path", control.node->Path()}, {"rect", ToToolRect(control.bounds)}, {"calls", control.calls}});
    }
    return list;
}

// Neither scrolls nor taps, so PressControl can still throw for a control that proves covered once
// it is scrolled to.
bool CanReachControl(const std::string& wanted) {
    return !FindControls(wanted).empty();
}

void PressControl(Playtest& game, const std::string& wanted) {
    const std::vector<Control> found = FindControls(wanted);
    if (found.empty()) throw PlaytestError(fmt::format("no control within reach for \"{}\"", wanted));
    ScrollToAndTap(game, found.front());
}

bool TryPressControl(Playtest& game, const Node& node) {
    const std::vector<Control> found = FindControls(node);
    // This can throw as well: false means only that the search found nothing.
    if (!found.empty()) ScrollToAndTap(game, found.front());
    return !found.empty();
}

void PressControlAt(Playtest& game, size_t index) {
    // ListControls uses the same search, so positions agree as long as the screen has not changed
    // in between.
    const std::vector<Control> controls = AllControls();
    if (index >= controls.size()) throw PlaytestError(fmt::format("there are {} controls", controls.size()));
    ScrollToAndTap(game, controls[index]);
}
