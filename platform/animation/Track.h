#pragma once

#include <string>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/data/ClassInfo.h"

/// What a track moves: a part of a node's pose, its switch, or a field of one of its components.
struct AnimatedProperty {
    enum class Kind { Position, Rotation, Scale, Active, Field };

    /// From the animated node.
    std::string path;
    Kind kind = Kind::Field;
    const ClassInfo* component = nullptr;
    std::string field;

    bool operator==(const AnimatedProperty&) const = default;
};

/// The keys of one property in a clip.
class Track {
public:
    /// A clip sets these for all its tracks, and a track may differ.
    struct Options {
        Ease ease = Ease::Smooth;
        /// Values count from the rest pose: they multiply a scale and are added to anything else.
        bool relative = false;
        /// A node that lacks the property is no error.
        bool optional = false;

        /// False when `key` names no option.
        bool Read(const Data& key, const Data& value);
    };

    Track(const Data& name, const Data& keys, Options defaults);

    Data name;
    AnimatedProperty property;
    Options options;
    /// 1 for each of the property's numbers that the track sets, else 0.
    Vec4 lanes{1};
    Curve curve;
    /// The values of a field that is not made of numbers, such as a sprite. The curve gives the index.
    std::vector<Data> choices;

private:
    void ReadName();
    void ReadField(std::string_view className, std::span<const std::string_view> words);
    void ReadKey(float time, const Data& key);
    Vec4 ReadNumbers(const Data& value);
    bool IsDiscrete() const;
};

/// How many floats a value of the type is made of; 0 for any other type.
int FloatCount(const TypeInfo& type);
