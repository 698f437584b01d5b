#pragma once

#include <string>
#include <vector>

#include "platform/core/Color.h"
#include "platform/scene/Node.h"

class Dropdown;

/// Small general-purpose functions for screens and scenes.
namespace VORNCommon {

inline constexpr Color ColorOrange{1, 0.7f, 0, 1};
inline constexpr Color ColorGreenLight{0.5f, 1, 0.5f, 1};

void CursorLock();
void CursorUnlock();

bool IsSuccesfull(float chancePercent);
float GetValueFromPercent(float percent, float fromValue);
float GetPercent(float value, float from);
float GetPercent100(float value, float from);

/// A random point of the level circle round the position.
Vec3 GetRadiusPosition(Vec3 targetPosition, float radius);
Vec3 GetBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);
Vec3 GetBezierFirstDerivative(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

void SetUiDropdownOptions(Dropdown& dropdown, std::vector<std::string> options);
/// Without such an option it chooses the first, tells the listeners and gives false.
bool SetUiDropdownValue(Dropdown& dropdown, const std::string& textValue, bool withoutNotify);

/// The nodes leave their parents at once and are gone by the end of the frame; `immediate` also stops them at once.
void DestroyChildsInParent(Node& parent, int startIndex, bool immediate);
bool DestroyObjectsFromList(std::vector<Node*>& objects, bool immediate);
void DisableChildsInParent(Node& parent, int startIndex);
/// Everything below the target, depth first.
std::vector<Node*> GetAllObjectsListOnTargetObject(Node& target);

bool IsTarvikScene();

}  // namespace VORNCommon
