/*
 * Free helpers for the cursor, chances and percentages, curves, dropdowns and groups of child
 * nodes; several just pass the call on. Those that destroy or disable children work on a copy of
 * the child list, because detaching a node changes the list it came from.
 */
#include "services/widgets/VORNCommon.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Random.h"
#include "platform/device/Device.h"
#include "platform/scene/Scene.h"
#include "platform/ui/widgets/Dropdown.h"
#include "state/numbers/Numbers.h"
#include "state/shared/Common.h"

namespace VORNCommon {
namespace {

std::vector<Node*> ChildrenFrom(const Node& parent, int startIndex) {
    // Clamping makes a negative index take all the children and one past the end take none: with 3
    // children, 5 becomes 3.
    return {parent.Children().begin() + std::clamp(startIndex, 0, parent.ChildCount()), parent.Children().end()};
}

}  // namespace

void CursorLock() {
    Device::Current().host.SetCursorLocked(true);
}

void CursorUnlock() {
    Device::Current().host.SetCursorLocked(false);
}

bool IsSuccesfull(float chancePercent) {
    return Common::IsSuccesfull(chancePercent);
}

float GetValueFromPercent(float percent, float fromValue) {
    return PercentOf(fromValue, percent);
}

// Gives a share, not a percentage: 5 of 20 is 0.25, and GetPercent100 makes it 25. `from` must not
// be zero.
float GetPercent(float value, float from) {
    return value / from;
}

float GetPercent100(float value, float from) {
    return GetPercent(value, from) * 100;
}

Vec3 GetRadiusPosition(Vec3 targetPosition, float radius) {
    // The result lies on the circle, not inside it, at the target's height. The angle starts at
    // +Z: 0 degrees adds the radius to z, 90 degrees to x.
    const float angle = glm::radians(Random::Float(0, 360));
    return targetPosition + radius * Vec3(std::sin(angle), 0, std::cos(angle));
}

Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Common::GetBezierPoint(p0, p1, p2, p3, t);
}

Vec3 GetBezierFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    return Common::GetBezierFirstDerivative(p0, p1, p2, p3, t);
}

void SetUiDropdownOptions(Dropdown& dropdown, std::vector<std::string> options) {
    dropdown.SetOptions(std::move(options));
}

bool SetUiDropdownValue(Dropdown& dropdown, const std::string& textValue, bool withoutNotify) {
    const auto option = std::ranges::find(dropdown.options, textValue);
    const bool found = option != dropdown.options.end();
    // A text that is not among the options selects index 0 and returns false. That case goes
    // through SetValue even when `withoutNotify` is set.
    const int index = found ? static_cast<int>(option - dropdown.options.begin()) : 0;
    if (found && withoutNotify) {
        dropdown.SetValueWithoutNotify(index);
    } else {
        dropdown.SetValue(index);
    }
    return found;
}

void DestroyChildsInParent(Node& parent, int startIndex, bool immediate) {
    std::vector<Node*> children = ChildrenFrom(parent, startIndex);
    DestroyObjectsFromList(children, immediate);
}

bool DestroyObjectsFromList(std::vector<Node*>& objects, bool immediate) {
    // The caller's list is emptied before the first node goes, so it keeps no pointers to
    // destroyed nodes, and changes to it meanwhile do not disturb the loop. Entries must not be
    // null.
    for (Node* object : std::exchange(objects, {})) {
        if (immediate) object->SetActive(false);
        // Detached before it is destroyed, so that the parent no longer lists it by then.
        object->Detach();
        object->Destroy();
    }
    return true;
}

void DisableChildsInParent(Node& parent, int startIndex) {
    for (Node* child : ChildrenFrom(parent, startIndex)) child->SetActive(false);
}

std::vector<Node*> GetAllObjectsListOnTargetObject(Node& target) {
    std::vector<Node*> below;
    // Starts from the children, which keeps `target` itself out of the result.
    for (Node* child : target.Children()) child->ForEachNode([&](Node& node) { below.push_back(&node); });
    return below;
}

bool IsTarvikScene() {
    return Scene::Current().Root().name == "Tarvik";
}

}  // namespace VORNCommon
