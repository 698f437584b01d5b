#include "platform/ui/Sprite.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>

#include "platform/ui/PngRows.h"

namespace {

constexpr int kChannels = PngRows::kChannels;
constexpr int kAlpha = 3;

std::string DrawingPath(const std::string& name) {
    return Assets::DataPath("sprites/" + name + ".svg");
}

/// Pixels to a unit of each picture that is baked of a drawing, largest first.
struct Baking {
    float scale;
    const char* ending;
};
constexpr Baking kBakings[] = {{Sprite::kBakedScale, ".png"}, {1, ".small.png"}, {0.5f, ".tiny.png"}};

/// The smallest picture that has at least `wanted` pixels each way, since reading takes as long as there are pixels.
/// The largest unless told.
PngRows OpenBaked(const std::string& name, Vec2 units, Vec2 wanted = Vec2(std::numeric_limits<float>::infinity())) {
    const Baking* chosen = &kBakings[0];
    for (const Baking& baking : kBakings) {
        if (glm::all(glm::lessThanEqual(wanted, glm::floor(units * baking.scale)))) chosen = &baking;
    }
    return PngRows(Assets::BakedPath("sprites/" + name) + chosen->ending);
}

/// The share that one old row or column has in a new one.
struct Share {
    int from;
    float weight;
};

/// For each new row or column, the old ones that it lies over.
std::vector<std::vector<Share>> Overlaps(int oldCount, int newCount) {
    std::vector<std::vector<Share>> overlaps(newCount);
    for (int i = 0; i < newCount; ++i) {
        // In units that make both kinds of edge whole numbers.
        const int begin = i * oldCount, end = begin + oldCount;
        for (int from = begin / newCount; from * newCount < end; ++from) {
            const int shared = std::min(end, (from + 1) * newCount) - std::max(begin, from * newCount);
            overlaps[i].push_back({from, static_cast<float>(shared) / static_cast<float>(oldCount)});
        }
    }
    return overlaps;
}

/// One pixel's channels, worked on all at once.
using Channels = float __attribute__((vector_size(kChannels * sizeof(float))));
using WholeChannels = int __attribute__((vector_size(kChannels * sizeof(int))));

/// Flat colours make long runs of one pixel, which is converted once.
void AddPremultiplied(const std::uint8_t* row, float weight, std::vector<Channels>& sums) {
    std::uint32_t last = 0;
    Channels share{};
    for (Channels& sum : sums) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row, kChannels);
        if (pixel != std::exchange(last, pixel)) {
            const WholeChannels straight = {row[0], row[1], row[2], 255};
            share = __builtin_convertvector(straight, Channels) * (static_cast<float>(row[kAlpha]) * weight / 255);
        }
        sum += share;
        row += kChannels;
    }
}

/// Left, top, right and bottom, from one number or four; empty when the text is neither.
std::optional<Vec4> ParseBorders(std::string_view text) {
    const std::vector<std::string_view> words = Split(text, " ");
    if (words.size() != 1 && words.size() != 4) return std::nullopt;
    Vec4 borders;
    for (int i = 0; i < 4; ++i) {
        borders[i] = ParseNumber<float>(words[i % words.size()]).value_or(-1);
        if (borders[i] < 0) return std::nullopt;
    }
    return borders;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Load(const Data& name) {
    pugi::xml_document drawing;
    if (!drawing.load_file(DrawingPath(name.Text()).c_str(), pugi::parse_minimal)) {
        name.Expected("the name of an SVG file under sprites/");
    }
    const pugi::xml_node root = drawing.child("svg");
    auto sprite = std::make_shared<Sprite>();
    sprite->_name = name.Text();
    sprite->_size = {root.attribute("width").as_float(), root.attribute("height").as_float()};
    if (sprite->_size.x <= 0 || sprite->_size.y <= 0) name.Expected("a sprite with a width and a height");

    const std::optional<Vec4> borders = ParseBorders(root.attribute("data-slice").as_string("0"));
    if (!borders) name.Expected("a sprite whose data-slice is one number or four");
    sprite->_middle = {{(*borders)[0], (*borders)[3]}, sprite->_size - Vec2((*borders)[2], (*borders)[1])};
    const Vec2 middle = sprite->_middle.Size();
    if (middle.x < 0 || middle.y < 0) name.Expected("a sprite whose data-slice fits in its size");
    return sprite;
}

bool Sprite::Exists(const std::string& name) {
    return std::filesystem::exists(DrawingPath(name));
}

std::vector<std::string> Sprite::Names() {
    const std::filesystem::path folder = Assets::DataPath("sprites");
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.path().extension() == ".svg")
            names.push_back(file.path().lexically_relative(folder).replace_extension());
    }
    std::ranges::sort(names);
    return names;
}

std::optional<Color> Sprite::MiddleColor() const {
    if (!_middleColor) _middleColor.emplace(FindMiddleColor());
    return *_middleColor;
}

std::optional<Color> Sprite::FindMiddleColor() const {
    PngRows baked = OpenBaked(_name, _size);
    const Vec2 scale = Vec2(baked.Size()) / _size;
    const glm::ivec2 from =
        glm::min(glm::ivec2(Vec2(_middle.min.x, _size.y - _middle.max.y) * scale), baked.Size() - 1);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(Vec2(_middle.max.x, _size.y - _middle.min.y) * scale), from + 1, baked.Size());
    std::array<std::uint8_t, kChannels> first{};
    std::copy_n(baked.Row(from.y) + from.x * kChannels, kChannels, first.begin());
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (!std::equal(first.begin(), first.end(), baked.Row(y) + x * kChannels)) return std::nullopt;
        }
    }
    return Color{first[0] / 255.f, first[1] / 255.f, first[2] / 255.f, first[kAlpha] / 255.f};
}

/// Averaging by area gives the edges that drawing the SVG at this size would.
std::vector<std::uint8_t> Sprite::Pixels(glm::ivec2 size) const {
    PngRows baked = OpenBaked(_name, _size, Vec2(size));
    const auto columns = Overlaps(baked.Size().x, size.x);
    std::vector<std::uint8_t> pixels(size.x * size.y * kChannels);
    std::uint8_t* next = pixels.data();
    std::vector<Channels> line;
    for (const std::vector<Share>& rows : Overlaps(baked.Size().y, size.y)) {
        line.assign(baked.Size().x, Channels{});
        for (const Share& row : rows) AddPremultiplied(baked.Row(row.from), row.weight, line);
        for (const std::vector<Share>& shares : columns) {
            Channels sum{};
            for (const Share& column : shares) sum += line[column.from] * column.weight;
            const auto rounded = __builtin_convertvector(sum + 0.5f, WholeChannels);
            for (int i = 0; i < kChannels; ++i) *next++ = static_cast<std::uint8_t>(rounded[i]);
        }
    }
    return pixels;
}
