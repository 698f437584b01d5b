#pragma once

#include <optional>

#include "platform/animation/Track.h"
#include "platform/scene/Component.h"

/// One animated property of one node: where it lives, its value at rest, and the value being blended for this frame.
class Channel {
public:
    /// Nothing for an optional track whose property is missing; a DataError for any other.
    static std::optional<Channel> For(const Track& track, Node& animated);
    void CheckChoices(const Track& track) const;

    bool Drives(const AnimatedProperty& property) const { return *_property == property; }

    /// Moves the value towards the track's by `weight`. The weights within a layer add up to at most 1.
    void Blend(const Track& track, float time, float weight);
    /// Makes what was blended so far the ground for the next layer.
    void EndLayer() { _below = _value; }
    /// What the last Apply wrote returns to rest with the next, unless it is blended again.
    void Release() { _released = _written; }
    /// Writes the numbers that were blended and leaves the others alone.
    void Apply();
    /// If something else has changed the property since the last Apply, that is its rest value from now on.
    void AdoptOutsideChange();

private:
    explicit Channel(const AnimatedProperty& property) : _property(&property), _kind(property.kind) {}

    bool Locate(Node& animated);
    Vec4 Read() const;
    void Write(Vec4 value);
    void WriteChoice(const Data& choice);

    const AnimatedProperty* _property;
    AnimatedProperty::Kind _kind;
    Handle<Node> _node;
    Component* _component = nullptr;
    Place _field;
    int _floatCount = 0;

    Vec4 _rest{0};
    Vec4 _below{0};
    Vec4 _value{0};
    Vec4 _applied{0};
    const Data* _choice = nullptr;
    const Data* _appliedChoice = nullptr;
    /// Sets of lanes, as in Track.
    Vec4 _blended{0};
    Vec4 _written{0};
    Vec4 _released{0};
};
