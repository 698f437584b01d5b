/*
 * Ties a track's property to a node and carries its value through a frame. Blend calls gather into
 * `_value` above the ground `_below`, EndLayer raises that ground, and Apply writes the result and
 * sets everything back to rest for the next frame. Numbers are blended lane by lane, while choices
 * are switched whole. The rest value is read when the channel is made and changes only through
 * AdoptOutsideChange.
 */
#include "platform/animation/Channel.h"

#include <cstring>

namespace {

using Kind = AnimatedProperty::Kind;

/// What cannot be blended follows the track from this weight on.
constexpr float kDecidingWeight = 0.5f;

/// From -180 to 180, as clips are written, so that a blend takes the short way.
Vec3 SignedEuler(const Node& node) {
    // 270 becomes 450, then 90, then -90. The upper end itself wraps, so 180 comes out as -180.
    return glm::mod(node.LocalEuler() + 180.f, 360.f) - 180.f;
}

}  // namespace

std::optional<Channel> Channel::For(const Track& track, Node& animated) {
    Channel channel(track.property);
    if (!channel.Locate(animated)) {
        if (track.options.optional) return std::nullopt;
        track.name.Fail(fmt::format("expected '{}' to have {}", animated.Path(), track.name.Text()));
    }
    // A field that is not made of numbers can only be driven by choices, which are read into it
    // whole.
    if (channel._field && channel._floatCount == 0 && track.choices.empty()) track.name.Expected("a field of numbers");
    channel._rest = channel._below = channel._value = channel._applied = channel.Read();
    return channel;
}

bool Channel::Locate(Node& animated) {
    _node = animated.Find(_property->path);
    // Position, rotation, scale and activity need only the node; a field also needs its component.
    if (!_node || _kind != Kind::Field) return _node;
    _component = _node->Get(*_property->component);
    if (_component) _field = _component->Field(_property->field);
    if (_field) _floatCount = FloatCount(*_field.type);
    return static_cast<bool>(_field);
}

void Channel::CheckChoices(const Track& track) const {
    if (track.choices.empty()) return;
    // Reading a choice writes it somewhere, so a scratch component takes it and the real one stays
    // as it is.
    const std::unique_ptr<Component> scratch = _component->Class().create();
    const Place field = _component->Class().Child(scratch->Object(), _property->field);
    for (const Data& choice : track.choices) field.Read(choice, _node);
}

void Channel::Blend(const Track& track, float time, float weight) {
    Vec4 wanted = track.curve.At(time);
    if (!track.choices.empty()) {
        // For a track with choices the curve holds an index into them.
        if (weight >= kDecidingWeight) _choice = &track.choices[static_cast<size_t>(wanted.x)];
        return;
    }
    if (track.options.relative) wanted = _kind == Kind::Scale ? _rest * wanted : _rest + wanted;
    // In this form a weight of 1 gives exactly the key's value.
    const Vec4 share = track.lanes * weight;
    // Each clip replaces its share of the ground, so the order within a layer does not matter.
    // From 10, a clip at 20 with weight 0.25 gives 12.5, and one at 30 with 0.75 then gives 27.5,
    // which is a quarter of 20 plus three quarters of 30.
    _value = (_value - _below * share) + wanted * share;
    _blended = glm::max(_blended, track.lanes);
}

void Channel::Apply() {
    // A released lane that was not blended again still has its rest value in `_value`, so writing
    // it takes the property back to rest.
    const Vec4 lanes = glm::max(_blended, std::exchange(_released, Vec4(0)));
    const Vec4 value = std::exchange(_value, _rest);
    const Data* choice = std::exchange(_choice, nullptr);
    _below = _rest;
    _written = std::exchange(_blended, Vec4(0));
    if (!_node) return;
    // The same choice is not written again in every frame, which would notify the component each
    // time.
    if (choice && choice != _appliedChoice) WriteChoice(*choice);
    if (lanes == Vec4(0)) return;

    if (_kind == Kind::Rotation) return _node->SetLocalEuler(value);
    const Vec4 current = Read();
    // Lanes outside the set keep their current value, so other code can move them meanwhile.
    _applied = glm::mix(current, value, lanes);
    if (_applied != current) Write(_applied);
}

void Channel::AdoptOutsideChange() {
    _appliedChoice = nullptr;
    // Angles do not read back as they were written.
    if (!_node || _kind == Kind::Rotation) return;
    const Vec4 current = Read();
    for (int lane = 0; lane < Vec4::length(); ++lane) {
        // Only lanes that differ from what Apply left there were changed by others; the rest keep
        // their old rest value.
        if (current[lane] != _applied[lane]) _rest[lane] = current[lane];
    }
    _below = _value = _rest;
}

Vec4 Channel::Read() const {
    switch (_kind) {
        case Kind::Position: return {_node->LocalPosition(), 0};
        case Kind::Rotation: return {SignedEuler(*_node), 0};
        case Kind::Scale: return {_node->LocalScale(), 0};
        case Kind::Active: return Vec4(_node->IsActiveSelf());
        case Kind::Field: break;
    }
    Vec4 value(0);
    std::memcpy(&value.x, _field.address, _floatCount * sizeof(float));
    return value;
}

void Channel::Write(Vec4 value) {
    switch (_kind) {
        case Kind::Position: return _node->SetLocalPosition(value);
        case Kind::Rotation: return _node->SetLocalEuler(value);
        case Kind::Scale: return _node->SetLocalScale(Vec3(value));
        case Kind::Active: return _node->SetActive(value.x >= kDecidingWeight);
        case Kind::Field: break;
    }
    const size_t bytes = _floatCount * sizeof(float);
    if (std::memcmp(_field.address, &value.x, bytes) == 0) return;
    std::memcpy(_field.address, &value.x, bytes);
    _component->OnFieldsChanged();
}

void Channel::WriteChoice(const Data& choice) {
    _appliedChoice = &choice;
    // Goes through the setter instead of writing the field directly.
    if (_property->field == "enabled") return _component->SetEnabled(choice.Bool());
    _field.Read(choice, _node);
    _component->OnFieldsChanged();
}
