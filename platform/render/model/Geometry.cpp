/*
 * Flattens a tree of shapes into lists of pieces, faces and corners in model space. The
 * constructor of Geometry starts a Builder, whose Add works out for each copy what the shape
 * inherits and overrides, and then adds its solid, its children and its clearing. One random
 * source runs through the walk, so the order of the draws is part of the result, and an extra draw
 * changes the later picks. Clearings are gathered on the same walk, so they only hold back
 * scatterings that come after them.
 */
#include "platform/render/model/Geometry.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "platform/core/RandomSource.h"

namespace {

constexpr float kSmallestShadowCaster = 0.45f;
constexpr int kTriesToFindRoom = 40;

template <class T>
const T& Pick(RandomSource& random, const std::vector<T>& list) {
    // The list must not be empty, and Int has to leave out its upper bound.
    return list[random.Int(0, std::ssize(list))];
}

/// What a shape takes over from the groups around it.
struct Surroundings {
    Mat4 transform{1};
    Color color;
    Shape::Style style;
    // A view into a shape's own string, like the keys of `picked`, so the shapes have to outlive
    // the walk.
    std::string_view texture;
    std::map<std::string_view, Color> picked;
    /// Outermost first.
    std::vector<const Shape*> palettes;
};

// Finds two vectors whose dot products with a model-space point (w = 1) give u and v. For a solid
// from -1 to 1 in x and 0 to 4 in y, the local point (0, 3) gets u = 0.5 and v = 1 - 3/4 = 0.25,
// so the picture's top row is at the solid's top.
Geometry::Picture MapPicture(const Solid& solid, const Surroundings& around) {
    Bounds bounds;
    for (const Solid::Face& face : solid.faces) {
        for (Vec3 corner : face.corners) bounds.Add(corner);
    }
    const Vec3 size = bounds.Size();
    // A solid without height lies flat, so its picture runs along z instead.
    const int upward = size.y > 0 ? 1 : 2;
    // The rows of this matrix measure a model-space point along the solid's own axes from its
    // lowest corner. Transposing turns them into columns, which can be taken by index.
    const Mat4 axes = glm::transpose(glm::translate(Mat4(1), -bounds.min) * glm::inverse(around.transform));
    return {std::string(around.texture), axes[0] / size.x, Vec4(0, 0, 0, 1) - axes[upward] / size[upward]};
}

class Builder {
public:
    explicit Builder(Geometry& geometry) : _geometry(geometry) {}

    void Add(const Shape& shape, const Surroundings& outer, RandomSource& random) {
        Mat4 placement = shape.placement;
        // The step is applied to the previous copy: with a step of 2 along x, the copies stand at
        // 0, 2 and 4. Painting inside the loop lets each copy pick its own colours.
        for (int copy = 0; copy < shape.copies; ++copy, placement = shape.copyStep * placement) {
            Surroundings around = Paint(shape, outer, random);
            around.transform = outer.transform * placement;
            AddContent(shape, around, random);
            if (!shape.mirror) continue;
            // Mirrors the placed shape in the plane x = 0 of its surroundings, so one at x = 3
            // gets a twin at x = -3. The twin shares the shape's own colours, but its children
            // pick theirs again.
            around.transform = glm::scale(outer.transform, Vec3(-1, 1, 1)) * placement;
            AddContent(shape, around, random);
        }
    }

private:
    struct PlacedClearing {
        Shape::Clearing clearing;
        Mat4 fromModel;
    };

    static Color PickNamed(const std::string& name, const Surroundings& around, RandomSource& random) {
        const auto defines = [&](const Shape* owner) { return owner->palette.contains(name); };
        // Palettes are listed from the outside in, so the outermost one that has the name wins and
        // a group can recolour what is inside it. Some palette has to have the name, as the result
        // of the search is used unchecked.
        return Pick(random, (*std::ranges::find_if(around.palettes, defines))->palette.at(name));
    }

    static Surroundings Paint(const Shape& shape, Surroundings around, RandomSource& random) {
        if (!shape.palette.empty()) around.palettes.push_back(&shape);
        // Descendants that use the name share this pick, until a palette further down picks it
        // again. The shape's own palette is already in the list, so the name is always found.
        for (const auto& [name, colors] : shape.palette) around.picked[name] = PickNamed(name, around, random);
        if (!shape.colorName.empty()) around.color = around.picked.at(shape.colorName);
        // Comes after the named colour, so a shape that has both uses its own list.
        if (!shape.colors.empty()) around.color = Pick(random, shape.colors);
        if (!shape.texture.empty()) around.texture = shape.texture;
        // Tint, glow and ground stay on once a group sets them, and shadow stays off; a child
        // cannot undo either.
        around.style.tint |= shape.style.tint;
        around.style.glow |= shape.style.glow;
        around.style.ground |= shape.style.ground;
        around.style.shadow &= shape.style.shadow;
        return around;
    }

    void AddContent(const Shape& shape, const Surroundings& around, RandomSource& random) {
        // A scattering adds only its children; a solid or clearing of the same shape is not used.
        if (shape.scatter) return AddScattered(shape, around, random.Int(0, std::numeric_limits<int>::max()));
        if (!shape.solid.faces.empty()) AddPiece(shape.solid, around);
        for (const auto& child : shape.children) Add(*child, around, random);
        // Stored after the children, so it does not hold back scatterings among them.
        if (shape.clearing) _clearings.push_back({*shape.clearing, glm::inverse(around.transform)});
    }

    /// Takes only one number from the outer source, so that changing a scattering leaves the others where they are.
    void AddScattered(const Shape& shape, const Surroundings& around, std::uint64_t stream) {
        const Shape::Scatter& scatter = *shape.scatter;
        // The stream fills the upper 32 bits and the seed the lower ones. The cast keeps a
        // negative seed from setting the upper bits too: -1 fills only the lower half.
        RandomSource random(stream << 32 | static_cast<std::uint32_t>(scatter.seed));
        Surroundings spot = around;
        for (Vec2 point : FindSpots(scatter, around.transform, random)) {
            // The three steps reach the child in reverse: it is sized, turned about its own origin
            // and then moved to the spot.
            spot.transform = glm::translate(around.transform, Vec3(point.x, 0, point.y));
            spot.transform = glm::rotate(spot.transform, glm::radians(random.Float(0, scatter.turn)), kUp);
            spot.transform = glm::scale(spot.transform, Vec3(random.Float(scatter.size.x, scatter.size.y)));
            if (!shape.colors.empty()) spot.color = Pick(random, shape.colors);
            // Picks anew for each spot, where Paint would give all of them the one colour already
            // picked for the name.
            if (!shape.colorName.empty()) spot.color = PickNamed(shape.colorName, around, random);
            Add(*Pick(random, shape.children), spot, random);
        }
    }

    bool IsNearClearing(Vec4 point, float distance) const {
        return std::ranges::any_of(_clearings, [&](const PlacedClearing& placed) {
            // The distance is measured in the clearing's own space, without height. Around a
            // clearing scaled by 2, a distance of 1 thus reaches 2 units of the model.
            const Vec4 local = placed.fromModel * point;
            return placed.clearing.DistanceTo({local.x, local.z}) <= distance;
        });
    }

    std::vector<Vec2> FindSpots(const Shape::Scatter& scatter, const Mat4& transform, RandomSource& random) const {
        std::vector<Vec2> spots;
        // The limit on tries ends the search in a crowded area: for a count of 10 it gives up
        // after 400 points and returns the spots found so far, perhaps none.
        for (int tries = scatter.count * kTriesToFindRoom; tries > 0 && std::ssize(spots) < scatter.count; --tries) {
            // Braces fix the order of the two draws, x before y, which the arguments of a call
            // would not.
            const Vec2 point{random.Float(scatter.area.min.x, scatter.area.max.x),
                             random.Float(scatter.area.min.y, scatter.area.max.y)};
            const auto crowds = [&](Vec2 other) { return glm::distance(point, other) < scatter.spacing; };
            if (!scatter.IsFree(point) || (scatter.spacing > 0 && std::ranges::any_of(spots, crowds))) continue;
            const Vec4 inModel = transform * Vec4(point.x, 0, point.y, 1);
            // Without a clearance, clearings are ignored; a clearance of 0 still keeps points out
            // of them.
            if (scatter.clearance && IsNearClearing(inModel, *scatter.clearance)) continue;
            spots.push_back(point);
        }
        return spots;
    }

    void AddPiece(const Solid& solid, const Surroundings& around) {
        // The first face is the size of the list before AddFaces appends to it, so the piece has
        // to be set up first.
        Geometry::Piece piece{.color = around.color,
                              .style = around.style,
                              .firstFace = static_cast<std::uint32_t>(_geometry.faces.size()),
                              .faceCount = static_cast<std::uint32_t>(solid.faces.size())};
        const Bounds bounds = AddFaces(solid, around.transform);
        const Vec3 size = bounds.Size();
        piece.centre = bounds.Centre();
        piece.radius = bounds.Radius();
        piece.top = bounds.max.y;
        // Sizes are taken after the transform, and the longest side decides: a post of 0.1 by 0.1
        // by 2 can cast a shadow, a cube of 0.3 cannot.
        piece.style.shadow &=
            !piece.style.glow && !piece.style.ground && std::max({size.x, size.y, size.z}) >= kSmallestShadowCaster;
        if (!around.texture.empty()) {
            piece.picture = static_cast<int>(_geometry.pictures.size());
            _geometry.pictures.push_back(MapPicture(solid, around));
        }
        _geometry.pieces.push_back(piece);
        _geometry.bounds.Add(bounds.min);
        _geometry.bounds.Add(bounds.max);
    }

    Bounds AddFaces(const Solid& solid, const Mat4& transform) {
        // The inverse transpose keeps normals at right angles to their faces under uneven scaling,
        // and pointing outwards in mirrored copies. It needs a transform that can be inverted.
        const glm::mat3 normalTransform = glm::transpose(glm::inverse(glm::mat3(transform)));
        Bounds bounds;
        for (const Solid::Face& face : solid.faces) {
            const auto first = static_cast<std::uint32_t>(_geometry.corners.size());
            for (Vec3 corner : face.corners) bounds.Add(_geometry.corners.emplace_back(transform * Vec4(corner, 1)));
            const Vec3 normal = glm::normalize(normalTransform * face.normal);
            // The dot product is the distance of the face's plane from the origin along its
            // normal, and takes at least one corner. Corners are referred to by index, as the
            // growing list may move them: a square added after 8 corners gets first 8 and count 4.
            _geometry.faces.push_back({normal, glm::dot(normal, _geometry.corners[first]), first,
                                       static_cast<std::uint32_t>(face.corners.size())});
        }
        return bounds;
    }

    Geometry& _geometry;
    std::vector<PlacedClearing> _clearings;
};

}  // namespace

Geometry::Geometry(const Shape& shape) {
    RandomSource random;
    Builder(*this).Add(shape, {}, random);
    pieces.shrink_to_fit();
    faces.shrink_to_fit();
    corners.shrink_to_fit();
}

std::size_t Geometry::Bytes() const {
    // Counts elements in use, not reserved room, and leaves out the pictures.
    return std::span(pieces).size_bytes() + std::span(faces).size_bytes() + std::span(corners).size_bytes();
}
