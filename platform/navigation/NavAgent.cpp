/*
 * Walks a node along a path of corners. Each frame finds a way if there is none, moves, then turns
 * towards the next corner. Running out of corners clears the destination, whether the node arrived
 * or no way was found.
 */
#include "platform/navigation/NavAgent.h"

#include <algorithm>

#include "platform/navigation/NavSurface.h"

REGISTER(NavAgent)

void NavAgent::SetDestination(Vec3 point) {
    _destination = point;
    _corners.clear();
}

void NavAgent::OnFrame(const Frame& frame) {
    if (!_destination) return;
    if (_corners.empty()) FindWay();
    Walk(speed * frame.delta);
    if (_corners.empty()) return _destination.reset();
    TurnTowards(_corners.back(), turnSpeed * frame.delta);
}

void NavAgent::FindWay() {
    const NavSurface* surface = NavSurface::Under(node->Position());
    if (surface) _corners = surface->WalkableMesh().FindPath(node->Position(), *_destination);
    if (_corners.empty()) Log::Error("'{}' or its destination is not on a NavSurface", node->Path());
    // Reversed so that pop_back removes the next corner cheaply.
    std::ranges::reverse(_corners);
}

void NavAgent::Walk(float distance) {
    Vec3 position = node->Position();
    // Distance left over at a corner carries on: with 1 to go and a corner 0.4 away, 0.6 remains
    // for the next stretch.
    while (!_corners.empty() && glm::distance(position, _corners.back()) <= distance) {
        distance -= glm::distance(position, _corners.back());
        position = _corners.back();
        _corners.pop_back();
    }
    node->SetPosition(_corners.empty() ? position : MoveTowards(position, _corners.back(), distance));
}

void NavAgent::TurnTowards(Vec3 point, float degrees) {
    const Quat wanted = LookRotation((point - node->Position()) * Vec3(1, 0, 1));
    // A quaternion and its negative are the same rotation, so abs picks the shorter angle.
    const float apart = glm::degrees(2 * std::acos(Clamp01(std::abs(glm::dot(node->Rotation(), wanted)))));
    node->SetRotation(apart <= degrees ? wanted : Slerp(node->Rotation(), wanted, degrees / apart));
}
