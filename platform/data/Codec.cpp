#include "platform/data/Codec.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "platform/data/Assets.h"
#include "platform/scene/Node.h"

namespace {

bool SameWord(std::string_view name, std::string_view written) {
    const auto folded = [](std::string_view text) {
        std::string letters;
        for (const unsigned char letter : text) {
            if (letter != '-' && letter != '_') letters += static_cast<char>(std::tolower(letter));
        }
        return letters;
    };
    return !name.empty() && std::tolower(name[0]) == std::tolower(static_cast<unsigned char>(written[0])) &&
           folded(name) == folded(written);
}

}  // namespace

void ReadVector(std::span<float> components, const Data& data) {
    if (data.IsScalar()) {
        std::ranges::fill(components, data.Float());
        return;
    }
    const std::vector<Data>& items = data.Items();
    if (items.size() != components.size() && !(items.size() == 2 && components.size() == 3)) {
        data.Fail(fmt::format("expected a list of {} numbers, found {}", components.size(), items.size()));
    }
    for (size_t i = 0; i < components.size(); ++i) components[i] = i < items.size() ? items[i].Float() : 0;
}

Data WriteVector(std::span<const float> components) {
    return Data::List({components.begin(), components.end()});
}

void Codec<Color>::Read(Color& value, const Data& data, Node*) {
    if (data.IsList()) {
        const Vec4 channels = data.Items().size() == 3 ? Vec4(Decode<Vec3>(data), 1) : Decode<Vec4>(data);
        value = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    constexpr std::string_view kExpected = "a colour: \"#rrggbb\" in quotes, [r, g, b, a] or a name from theme/colors";
    if (!data.IsScalar()) data.Expected(kExpected);
    const std::vector<std::string_view> parts = Split(data.Text(), "/");
    std::optional<Color> color = Color::FromHex(parts[0]);
    if (!color) {
        const Data named = Assets::Load("theme/colors")[parts[0]];
        if (named) color = named.IsList() ? Decode<Color>(named) : Color::FromHex(named.Text());
    }
    const std::optional<float> alpha = parts.size() > 1 ? ParseNumber<float>(parts[1]) : color.value_or(kWhite).a;
    if (!color || !alpha) data.Expected(kExpected);
    value = color->WithAlpha(*alpha);
}

int ReadEnumerator(std::span<const std::string_view> names, const Data& data) {
    if (data.IsScalar() && !data.Text().empty()) {
        const auto number = ParseNumber<size_t>(data.Text());
        for (size_t i = 0; i < names.size(); ++i) {
            if (number ? i == *number && !names[i].empty() : SameWord(names[i], data.Text()))
                return static_cast<int>(i);
        }
    }
    std::vector<std::string_view> known(names.begin(), names.end());
    std::erase(known, "");
    data.Expected(fmt::format("one of {}", fmt::join(known, ", ")));
}

Data ExpandChildren(const Data& data, Node* owner) {
    const size_t star = data.IsScalar() && owner ? data.Text().find('*') : std::string::npos;
    if (star == std::string::npos) return data;
    const std::string before = data.Text().substr(0, star);
    const std::string after = data.Text().substr(star + 1);
    const Node* parent = owner->Find(before);
    if (!parent) data.Expected("the path of a node");

    std::vector<Data> paths;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        paths.push_back(Data::Scalar(fmt::format("{}#{}{}", before, i, after), true, data.Where()));
    }
    return Data::List(std::move(paths), data.Where());
}
