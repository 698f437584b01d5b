/*
 * Finds objects, fields and methods by text and gives their state as Json. An expression may start
 * with "PATH > ", which SplitAddress cuts off and resolves to a node; the remainder is then
 * applied to that node, or to the whole scene when there is none. Places are converted from canvas
 * units with y upwards to pixels from the top left, the form that the tools' input and output
 * share.
 */
#include "tools/playtest/Inspect.h"

#include <fstream>
#include <sstream>

#include "platform/render/Camera.h"
#include "platform/scene/Call.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Rect.h"
#include "tools/playtest/Playtest.h"

namespace {

/// An expression without the "PATH > " in front of it, and the object that this named.
struct Addressed {
    Node* node;
    std::string rest;
};

Addressed SplitAddress(Scene& scene, std::string_view expression) {
    // Only an arrow before the first parenthesis separates a path, so a '>' inside an argument
    // stays part of the call. A path that names nothing throws in FindNode, so a null node always
    // means that no path was given.
    const size_t arrow = expression.substr(0, expression.find('(')).find('>');
    if (arrow == std::string_view::npos) return {nullptr, std::string(Trim(expression))};
    return {&FindNode(scene, std::string(Trim(expression.substr(0, arrow)))),
            std::string(Trim(expression.substr(arrow + 1)))};
}

Json ToJson(const Data& data) {
    return Json::parse(data.ToJson());
}

/// An object of the world is a point, seen through the main camera.
Json PlaceOnScreen(const Node& node) {
    if (const Canvas* canvas = node.GetInParents<Canvas>(); canvas && !canvas->world) {
        Rect::UpdateLayout();
        return ToToolRect(Rect::BoundsOf(node));
    }
    const Camera* camera = Camera::Main();
    if (!camera) return nullptr;
    const Vec2 point = Canvas::FromPixels(camera->WorldToScreenPoint(node.Position()));
    // Both corners are the same point, so the width and height come out as 0.
    return ToToolRect({point, point});
}

}  // namespace

bool PathEndsWith(std::string_view path, std::string_view ending) {
    // Matches whole names only: "Shop" ends "Hub/Shop" but not "Hub/BigShop". Equal lengths are
    // tested first, as there is then no character before the ending to look at.
    return path.ends_with(ending) && (path.size() == ending.size() || path[path.size() - ending.size() - 1] == '/');
}

Node& FindNode(Scene& scene, const std::string& path) {
    Node* found = scene.Root().Find(path);
    // A match from the root wins at once, active or not; the search below is for paths that give
    // only the end.
    if (found) return *found;
    const std::string name = path.substr(path.rfind('/') + 1);
    scene.Root().ForEachNode([&](Node& node) {
        // An active node replaces an inactive one, and otherwise the first one visited stays.
        const bool better = !found || (node.IsActive() && !found->IsActive());
        if (better && node.name == name && PathEndsWith(node.Path(), path)) found = &node;
    });
    if (!found) throw PlaytestError(fmt::format("there is no object at \"{}\"", path));
    return *found;
}

Json ReadField(Scene& scene, const std::string& expression) {
    const auto [node, rest] = SplitAddress(scene, expression);
    // "Shop.price" reads the field price of a Shop, and "Shop" alone gives the whole component.
    // Anything after the first dot is handed to Field in one piece.
    const size_t dot = rest.find('.');
    const ClassInfo& type = ClassInfo::Named(rest.substr(0, dot));
    Component* component = node ? node->Get(type) : scene.FindFirst(type);
    if (!component) throw PlaytestError(fmt::format("there is no {}", type.name));
    if (dot == std::string::npos) return ToJson(component->Class().Write(component->Object()));

    const Place field = component->Field(rest.substr(dot + 1));
    if (!field) throw PlaytestError(fmt::format("there is no field {}", rest));
    return ToJson(field.Write());
}

Json CallMethod(Scene& scene, const std::string& expression) {
    const auto [node, rest] = SplitAddress(scene, expression);
    // With a node, "Hub > Shop.Open()" becomes ". > Shop.Open()", invoked from Hub instead of the
    // root.
    return ToJson(Call(Data(node ? ". > " + rest : rest)).Invoke(node ? *node : scene.Root()));
}

Vec2 ToToolPoint(Vec2 point) {
    const Vec2 pixels = Canvas::ToPixels(point);
    // On a screen 1080 high, a point 1000 above the bottom is 80 below the top.
    return {pixels.x, Screen::Size().y - pixels.y};
}

Json ToToolRect(const Box2& bounds) {
    // The top left corner takes max.y because y points up here. Corner and size are rounded
    // separately, so their sum can miss the rounded far edge by a pixel: 10.4 and 5.4 give 10 and
    // 5, though the edge at 15.8 rounds to 16.
    const glm::ivec2 corner = glm::round(ToToolPoint({bounds.min.x, bounds.max.y}));
    const glm::ivec2 size = glm::round(bounds.Size() * Screen::PixelsPerUnit());
    return {corner.x, corner.y, size.x, size.y};
}

Json DescribeNode(const Node& node) {
    Json description = {{"path", node.Path()},
                        {"active", node.IsActive()},
                        {"activeSelf", node.IsActiveSelf()},
                        {"tag", node.tag},
                        {"rect", PlaceOnScreen(node)},
                        {"position", ToJson(Encode(node.Position()))},
                        {"rotation", ToJson(Encode(node.Rotation()))},
                        {"scale", ToJson(Encode(node.LocalScale()))},
                        {"components", Json::array()},
                        {"children", Json::array()}};
    for (const auto& component : node.Components()) description["components"].push_back(component->Class().name);
    for (const Node* child : node.Children()) description["children"].push_back(child->name);
    return description;
}

Data SceneSource(const std::string& file) {
    const std::ifstream stream(file);
    if (!stream && file.ends_with(".yaml")) throw PlaytestError("cannot read " + file);
    // A name that cannot be opened and does not end in ".yaml" is passed on as it is, as plain
    // text instead of a parsed scene.
    if (!stream) return file;
    std::ostringstream text;
    text << stream.rdbuf();
    return Data::Parse(text.str(), file);
}
