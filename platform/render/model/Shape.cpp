/*
 * Turns written model data into a tree of Shapes. Shape::Read checks the keys, then ReadContent
 * fills in either a solid or children, and calls Shape::Read again for each entry of a group or
 * scatter. ReadPaint has to follow, because it gathers the colour names that the children leave
 * open. Placement, clearing and repeats come last and depend on neither. A value that breaks a
 * rule is reported through the Data it came from.
 */
#include "platform/render/model/Shape.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/data/Assets.h"
#include "platform/data/Codec.h"

namespace {

constexpr std::string_view kKinds[] = {"box",  "ball",  "cone",  "lathe", "prism", "disc",
                                       "ring", "plane", "patch", "group", "shape", "scatter"};
constexpr int kUsualSides = 8;
constexpr int kMostSides = 64;
// Limits the copies of a repeat and the count of a scatter alike.
constexpr int kMostCopies = 20000;
constexpr float kUsualDepth = 0.05f;
/// An end this much thinner than the other is drawn as a point, which halves the triangles.
constexpr float kTipShare = 0.1f;

template <class T>
T ReadOr(const Data& data, T fallback) {
    return data ? Decode<T>(data) : fallback;
}

int ReadCount(const Data& data, int least, int most) {
    if (data.Int() < least || data.Int() > most) data.Expected(fmt::format("a number from {} to {}", least, most));
    return data.Int();
}

/// Lengths that are not negative, of which at most `zeros` are nothing.
template <glm::length_t N>
glm::vec<N, float> ReadLengths(const Data& data, int zeros = 0) {
    const auto lengths = Decode<glm::vec<N, float>>(data);
    for (int i = 0; i < N; ++i) {
        // Each 0 uses up one of the allowed `zeros`: with 1 allowed, (0, 2, 3) passes, while the
        // second 0 of (0, 0, 3) takes it to -1 and is refused.
        if (lengths[i] < 0 || (lengths[i] == 0 && --zeros < 0)) data.Expected("sizes above 0");
    }
    return lengths;
}

std::vector<Vec2> ReadPoints(const Data& data, size_t least) {
    if (data.Items().size() < least) data.Expected(fmt::format("at least {} points", least));
    std::vector<Vec2> points;
    for (const Data& point : data.Items()) {
        if (!point.IsList()) point.Expected("a point of two numbers");
        points.push_back(Decode<Vec2>(point));
    }
    return points;
}

Solid ReadCone(const Data& data, int sides) {
    const Vec3 size = ReadLengths<3>(data, 1);
    // The one 0 allowed above may only be a radius, so a height of 0 is refused here.
    if (size.z == 0) data.Expected("two radii and a height");
    // Radii of 1 and 0.05 become 1 and 0, since 0.05 is below a tenth of 1. Both ends can't shrink
    // at once, as each would have to be far thinner than the other.
    const auto end = [](float radius, float other) { return radius < other * kTipShare ? 0 : radius; };
    return Solid::Lathe({{end(size.x, size.y), 0}, {end(size.y, size.x), size.z}}, sides);
}

Solid ReadLathe(const Data& data, int sides) {
    const std::vector<Vec2> profile = ReadPoints(data, 2);
    if (std::ranges::any_of(profile, [](Vec2 point) { return point.x < 0; })) data.Expected("radii of 0 or more");
    return Solid::Lathe(profile, sides);
}

// Expects a kind that makes a solid by itself. Only "plane" reaches the end, as ReadContent deals
// with the kinds that have children.
Solid ReadSolid(std::string_view kind, const Data& shape) {
    const Data& value = shape[kind];
    const int sides = shape["sides"] ? ReadCount(shape["sides"], 3, kMostSides) : kUsualSides;
    if (kind == "box") return Solid::Box(ReadLengths<3>(value));
    if (kind == "ball") return Solid::Ball(ReadLengths<1>(value).x, sides);
    if (kind == "cone") return ReadCone(value, sides);
    if (kind == "lathe") return ReadLathe(value, sides);
    // The sign of the depth is dropped, because Prism builds walls only for a depth above 0.
    if (kind == "prism") return Solid::Prism(ReadPoints(value, 3), std::abs(ReadOr(shape["depth"], kUsualDepth)));
    if (kind == "disc") return Solid::Ring(0, ReadLengths<1>(value).x, sides);
    if (kind == "patch") return Solid::Patch(ReadPoints(value, 3));
    if (kind == "ring") {
        const Vec2 radii = ReadLengths<2>(value, 1);
        // The 0 that is allowed can only be the inner radius: 0.5 and 0 fail here.
        if (radii.x >= radii.y) value.Expected("an inner radius and a larger outer one");
        return Solid::Ring(radii.x, radii.y, sides);
    }
    const Vec2 half = ReadLengths<2>(value) / 2.0f;
    return Solid::Patch({-half, {half.x, -half.y}, half, {-half.x, half.y}});
}

// Takes any two opposite corners: 3, 5, 1, 8 gives a box from (1, 5) to (3, 8).
Box2 ReadArea(const Data& data) {
    const auto corners = Decode<std::array<float, 4>>(data);
    const Vec2 first(corners[0], corners[1]);
    const Vec2 second(corners[2], corners[3]);
    return {glm::min(first, second), glm::max(first, second)};
}

// Options left out keep the defaults of Scatter. The clearance then stays empty, which is not the
// same as a clearance of 0.
Shape::Scatter ReadScatter(const Data& data) {
    if (data["scatter"].Items().empty()) data["scatter"].Expected("shapes to scatter");
    Shape::Scatter scatter;
    scatter.count = ReadCount(data.Require("count"), 0, kMostCopies);
    scatter.area = ReadArea(data.Require("area"));
    scatter.seed = ReadOr(data["seed"], scatter.seed);
    scatter.turn = ReadOr(data["turn"], scatter.turn);
    scatter.spacing = ReadOr(data["spacing"], scatter.spacing);
    if (data["clearance"]) scatter.clearance = Decode<float>(data["clearance"]);
    if (data["size"]) scatter.size = ReadLengths<2>(data["size"]);
    for (const Data& zone : data["keepOut"].Items()) {
        // Three numbers make a circle; anything else has to be the four numbers of a box.
        if (zone.Items().size() == 3) {
            scatter.keepOutCircles.push_back(Decode<Vec3>(zone));
        } else {
            scatter.keepOutBoxes.push_back(ReadArea(zone));
        }
    }
    return scatter;
}

// A list is a rectangle without a margin. A single number is a radius around (0, 0), stored as an
// area shrunk to that point.
Shape::Clearing ReadClearing(const Data& data) {
    if (data.IsList()) return {ReadArea(data), 0};
    return {{Vec2(0), Vec2(0)}, ReadLengths<1>(data).x};
}

Mat4 ReadPlacement(const Data& data) {
    const Vec3 scale = ReadOr(data["scale"], Vec3(1));
    // The product is 0 as soon as one factor is, so one test covers all three axes. Negative
    // factors pass.
    if (scale.x * scale.y * scale.z == 0) data["scale"].Expected("a scale that is not 0");
    return Compose(ReadOr(data["at"], Vec3(0)), FromEuler(ReadOr(data["rotate"], Vec3(0))), scale);
}

Shape::Colors ReadColors(const Data& data) {
    if (!data.IsList()) return {Decode<Color>(data)};
    if (data.Items().empty()) data.Expected("at least one colour");
    const Data& first = data.Items().front();
    // A list can hold the numbers of one colour or several colours. A first item that reads as a
    // number settles it for one.
    if (first.IsScalar() && ParseNumber<float>(first.Text())) return {Decode<Color>(data)};
    return Decode<Shape::Colors>(data);
}

// Returns the entry of kKinds, so the result stays valid after the data is gone. A key whose value
// is null counts as not given.
std::string_view KindOf(const Data& data) {
    const auto given = [&](std::string_view kind) { return !data[kind].IsNull(); };
    if (std::ranges::count_if(kKinds, given) != 1) {
        data.Fail(fmt::format("expected exactly one of {}", fmt::join(kKinds, ", ")));
    }
    return *std::ranges::find_if(kKinds, given);
}

void ReadContent(Shape& shape, const Data& data) {
    const std::string_view kind = KindOf(data);
    if (kind == "shape") {
        const Data file = Data::Scalar("shapes/" + data[kind].Text(), true, data[kind].Where());
        const auto read = [&] { return std::make_shared<Shape>(Shape::Read(Assets::Load(file))); };
        shape.children.push_back(Assets::Cached<Shape>(file, read));
    } else if (kind == "group" || kind == "scatter") {
        for (const Data& child : data[kind].Items())
            shape.children.push_back(std::make_shared<Shape>(Shape::Read(child)));
    } else {
        shape.solid = ReadSolid(kind, data);
    }
    if (kind == "scatter") {
        shape.scatter = ReadScatter(data);
    } else if (data["count"] || data["area"] || data["size"]) {
        data.Fail("expected count, area and size only beside scatter");
    }
}

void ReadPaint(Shape& shape, const Data& data) {
    const Data& color = data["color"];
    // A single word without # is a name, open until a palette here or further out supplies it. Its
    // Data is kept so that ShapeList::Load can still decode it as a colour if none does.
    if (color.IsScalar() && !color.Text().starts_with('#')) {
        shape.colorName = color.Text();
        shape.openNames[shape.colorName] = color;
    } else if (color) {
        shape.colors = ReadColors(color);
    }
    // Inserting keeps what is already there, so for a shared name the first use stays on record.
    // This must come before the palette: with "roof" and "wall" open, a palette that has "roof"
    // leaves only "wall" to the outer shapes.
    for (const auto& child : shape.children) shape.openNames.insert(child->openNames.begin(), child->openNames.end());
    for (const auto& [name, colors] : data["palette"].Entries()) {
        shape.palette[name.Text()] = ReadColors(colors);
        shape.openNames.erase(name.Text());
    }
    shape.style = {.tint = ReadOr(data["tint"], false),
                   .glow = ReadOr(data["glow"], false),
                   .ground = ReadOr(data["ground"], false),
                   .shadow = ReadOr(data["shadow"], true)};
    shape.texture = ReadOr<std::string>(data["texture"], "");
}

}  // namespace

bool Shape::Scatter::IsFree(Vec2 point) const {
    const auto inBox = [&](const Box2& box) { return box.Contains(point); };
    // A point exactly on the rim counts as free.
    const auto inCircle = [&](Vec3 circle) { return glm::distance(Vec2(circle), point) < circle.z; };
    return std::ranges::none_of(keepOutBoxes, inBox) && std::ranges::none_of(keepOutCircles, inCircle);
}

float Shape::Clearing::DistanceTo(Vec2 point) const {
    // Clamping finds the nearest point of the area. For an area from (0, 0) to (2, 2) with radius
    // 1, the point (5, 2) gives 3 - 1 = 2, and a point inside the area gives -1.
    return glm::distance(point, glm::clamp(point, area.min, area.max)) - radius;
}

Shape Shape::Read(const Data& data) {
    data.AllowKeys({"box",    "ball",    "cone",    "lathe", "prism",   "disc",   "ring",   "plane",    "patch",
                    "group",  "shape",   "scatter", "sides", "depth",   "at",     "rotate", "scale",    "repeat",
                    "mirror", "color",   "palette", "tint",  "glow",    "ground", "shadow", "texture",  "count",
                    "area",   "keepOut", "size",    "turn",  "spacing", "seed",   "clears", "clearance"});
    Shape shape;
    ReadContent(shape, data);
    ReadPaint(shape, data);
    shape.placement = ReadPlacement(data);
    shape.mirror = ReadOr(data["mirror"], false);
    if (data["clears"]) shape.clearing = ReadClearing(data["clears"]);
    if (const Data& repeat = data["repeat"]) {
        repeat.AllowKeys({"count", "at", "rotate", "scale"});
        // A count of 0 is accepted; without a repeat the shape keeps its default of one copy.
        shape.copies = ReadCount(repeat.Require("count"), 0, kMostCopies);
        shape.copyStep = ReadPlacement(repeat);
    }
    return shape;
}
