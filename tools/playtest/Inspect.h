#pragma once

#include <string>

#include "platform/scene/Scene.h"
#include "tools/playtest/Json.h"

/// Whether the path is `ending`, or ends with it after a "/".
bool PathEndsWith(std::string_view path, std::string_view ending);

/// The object at a path from the root, or else the first whose path ends that way, active ones first.
Node& FindNode(Scene& scene, const std::string& path);

/// "Class.field", deeper with ".field" and "[index]". "Class" alone is all its fields; "PATH > " in front picks the
/// object.
Json ReadField(Scene& scene, const std::string& expression);

/// "Class.Method(arguments)", likewise. Returns what the method does.
Json CallMethod(Scene& scene, const std::string& expression);

/// From the world of the screen canvases to pixels from the top left; a rectangle is [x, y, w, h].
Vec2 ToToolPoint(Vec2 point);
Json ToToolRect(const Box2& bounds);

Json DescribeNode(const Node& node);

/// The contents of a file on the disk, or else the data file of that name.
Data SceneSource(const std::string& file);
