/*
 * Parses one named entry of a clip into a property, a mask of lanes and a curve. The constructor
 * reads the name first, because how a key is read depends on the property found there. Values that
 * are not made of floats go into `choices`, and the curve then carries their indices.
 */
#include "platform/animation/Track.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "platform/data/Codec.h"

namespace {

using Kind = AnimatedProperty::Kind;

const std::map<std::string_view, Kind> kNodeProperties{
    {"at", Kind::Position}, {"rotate", Kind::Rotation}, {"scale", Kind::Scale}, {"active", Kind::Active}};

std::optional<int> LaneNamed(std::string_view word) {
    // Both sets of letters share the lanes: g is at 5, and 5 % 4 = 1, the same as y.
    const size_t letter = word.size() == 1 ? std::string_view("xyzwrgba").find(word) : std::string_view::npos;
    return letter == std::string_view::npos ? std::nullopt : std::optional<int>(letter % Vec4::length());
}

}  // namespace

int FloatCount(const TypeInfo& type) {
    if (type.id == typeid(float)) return 1;
    if (type.id == typeid(Vec2)) return 2;
    if (type.id == typeid(Vec3)) return 3;
    return type.id == typeid(Vec4) || type.id == typeid(Color) ? 4 : 0;
}

bool Track::Options::Read(const Data& key, const Data& value) {
    if (key.Text() == "ease") {
        ease = Decode<Ease>(value);
    } else if (key.Text() == "relative") {
        relative = value.Bool();
    } else if (key.Text() == "optional") {
        optional = value.Bool();
    } else {
        return false;
    }
    return true;
}

Track::Track(const Data& name, const Data& keys, Options defaults) : name(name), options(defaults) {
    ReadName();
    if (keys.IsMap()) {
        std::vector<Data::Entry> timed;
        for (const Data::Entry& entry : keys.Entries()) {
            // Options are taken out in a pass of their own, so that an ease written after the keys
            // still holds for them.
            if (!options.Read(entry.key, entry.value)) timed.push_back(entry);
        }
        for (const auto& [time, key] : timed) ReadKey(time.Float(), key);
    } else if (keys) {
        ReadKey(0, keys);
    }
    if (curve.IsEmpty()) name.Fail("expected at least one key, such as {0: 1}");
}

void Track::ReadName() {
    const std::string_view text = name.Text();
    // Without a slash, rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t lastStep = text.rfind('/') + 1;
    const size_t dot = text.find('.', lastStep);
    if (dot == std::string_view::npos) name.Expected("an option, or a track such as Arm.rotate or CanvasGroup.alpha");

    std::vector<std::string_view> words = Split(text.substr(dot + 1), ".");
    // A letter is a lane only if a word precedes it: in Arm.rotate.y it is one, in Class.x it is
    // the field.
    if (const auto lane = LaneNamed(words.back()); lane && words.size() > 1) {
        // A column of the identity matrix serves as the mask: y gives (0, 1, 0, 0).
        lanes = Mat4(1)[*lane];
        words.pop_back();
    }
    property.path = text.substr(0, dot);
    if (words.size() == 1 && kNodeProperties.contains(words[0])) {
        property.kind = kNodeProperties.at(words[0]);
    } else if (words.size() > 1 && ClassInfo::Find(words[0])) {
        ReadField(words[0], std::span(words).subspan(1));
    } else {
        // No class follows the dot, so the last step is the class itself: Arm/CanvasGroup.alpha
        // leaves the path "Arm/", and CanvasGroup.alpha leaves it empty.
        property.path = text.substr(0, lastStep);
        ReadField(text.substr(lastStep, dot - lastStep), words);
    }
}

void Track::ReadField(std::string_view className, std::span<const std::string_view> words) {
    property.component = ClassInfo::Find(className);
    if (!property.component) name.Expected("a track that ends in .at, .rotate, .scale, .active or Class.field");
    property.component->AuthoredField(Data::Scalar(std::string(words[0]), true, name.Where()));
    property.field = fmt::format("{}", fmt::join(words, "."));
}

bool Track::IsDiscrete() const {
    const FieldInfo* field = property.component ? property.component->FindField(property.field) : nullptr;
    return field && FloatCount(*field->type) == 0;
}

void Track::ReadKey(float time, const Data& key) {
    if (time < 0) name.Fail("expected times from 0 on");
    if (key.IsMap()) key.AllowKeys({"value", "ease"});
    const Data& value = key.IsMap() ? key.Require("value") : key;
    if (IsDiscrete()) {
        // The size before the push is the index of the value about to be added: 0 for the first
        // key, 1 for the second.
        curve.AddKey(time, Vec4(choices.size()), Ease::Step);
        choices.push_back(value);
    } else if (property.kind == Kind::Active) {
        options.relative = false;
        curve.AddKey(time, Vec4(value.Bool()), Ease::Step);
    } else {
        curve.AddKey(time, ReadNumbers(value), key.IsMap() && key["ease"] ? Decode<Ease>(key["ease"]) : options.ease);
    }
}

Vec4 Track::ReadNumbers(const Data& value) {
    if (value.IsList()) {
        const int count = static_cast<int>(value.Items().size());
        if (count > Vec4::length()) value.Expected("at most 4 numbers");
        Vec4 numbers(0);
        for (int lane = 0; lane < count; ++lane) numbers[lane] = value.Items()[lane].Float();
        // Numbers left out switch their lanes off for the whole track, not just for this key: [1,
        // 2] clears lanes 2 and 3.
        for (int lane = count; lane < Vec4::length(); ++lane) lanes[lane] = 0;
        return numbers;
    }
    // A single number fills all four lanes, and the mask picks those that count. Only a field's
    // text may be read as a color.
    if (property.kind != Kind::Field || ParseNumber<float>(value.Text())) return Vec4(value.Float());
    const auto color = Decode<Color>(value);
    return {color.r, color.g, color.b, color.a};
}
