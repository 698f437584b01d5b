#include "platform/ui/Sprite.h"

#include <pugixml.hpp>
#include <stb_image.h>
#include <stb_image_resize.h>

#include <filesystem>

#include "platform/core/Log.h"

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

std::string DrawingPath(const std::string& name) {
    return Assets::DataPath("sprites/" + name + ".svg");
}

/// A baked file with straight alpha; one clear pixel when it cannot be read.
struct Baked {
    explicit Baked(const std::string& name) {
        const std::string path = Assets::BakedPath("sprites/" + name + ".png");
        glm::ivec2 read;
        const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
            stbi_load(path.c_str(), &read.x, &read.y, nullptr, kChannels), stbi_image_free);
        if (!pixels) {
            Log::Error("Cannot read {}: {}", path, stbi_failure_reason());
            return;
        }
        size = read;
        bytes.assign(pixels.get(), pixels.get() + size.x * size.y * kChannels);
    }

    const std::uint8_t* At(int x, int y) const { return &bytes[(y * size.x + x) * kChannels]; }

    glm::ivec2 size{1, 1};
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kChannels);
};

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

std::optional<Color> Sprite::MiddleColor() const {
    if (!_middleColor) _middleColor.emplace(FindMiddleColor());
    return *_middleColor;
}

std::optional<Color> Sprite::FindMiddleColor() const {
    const Baked baked(_name);
    const Vec2 scale = Vec2(baked.size) / _size;
    const glm::ivec2 from = glm::min(glm::ivec2(Vec2(_middle.min.x, _size.y - _middle.max.y) * scale), baked.size - 1);
    const glm::ivec2 to =
        glm::clamp(glm::ivec2(Vec2(_middle.max.x, _size.y - _middle.min.y) * scale), from + 1, baked.size);
    const std::uint8_t* first = baked.At(from.x, from.y);
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            if (!std::equal(first, first + kChannels, baked.At(x, y))) return std::nullopt;
        }
    }
    return Color{first[0] / 255.f, first[1] / 255.f, first[2] / 255.f, first[kAlpha] / 255.f};
}

std::vector<std::uint8_t> Sprite::Pixels(glm::ivec2 size) const {
    Baked baked(_name);
    for (std::size_t pixel = 0; pixel < baked.bytes.size(); pixel += kChannels) {
        std::uint8_t* channels = &baked.bytes[pixel];
        for (int i = 0; i < kAlpha; ++i) channels[i] = (channels[i] * channels[kAlpha] + 127) / 255;
    }
    if (size == baked.size) return std::move(baked.bytes);

    // Averaging by area gives the edges that drawing the SVG at this size would.
    std::vector<std::uint8_t> resized(size.x * size.y * kChannels);
    stbir_resize_uint8_generic(baked.bytes.data(), baked.size.x, baked.size.y, 0, resized.data(), size.x, size.y, 0,
                               kChannels, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP, STBIR_FILTER_BOX,
                               STBIR_COLORSPACE_LINEAR, nullptr);
    return resized;
}
