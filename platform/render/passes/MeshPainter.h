#pragma once

#include <unordered_map>

#include "platform/render/model/Geometry.h"

class Batch;
class Material;
class Mesh;
class MeshGroup;
class Node;
class Passes;
class View;
struct Lighting;

/// Turns the meshes in view into lit polygons and their shadows.
class MeshPainter {
public:
    MeshPainter(const View& view, const Lighting& lighting, Passes& passes);

    void Paint(const Mesh& mesh);

private:
    /// One mesh as it stands in this frame.
    struct Instance {
        const Geometry& geometry;
        Mat4 transform;
        float scale;  // along its longest axis
        glm::mat3 normalTransform;
        Vec4 eye;  // in the mesh's own space, like the sun
        Vec3 towardsSun;
        const Material* material;
        Color color;
        Color tint;
        Color flash;  // its alpha is the strength
        bool additive;
    };

    void ApplyGroups(const Node& node, Instance& instance) const;
    bool SeesShadow(Vec3 centre, float radius) const;
    Batch* BatchFor(const Instance& instance, const Geometry::Piece& piece, Vec3 centre, float alpha);
    void PaintPiece(const Instance& instance, const Geometry::Piece& piece, Vec3 centre);
    void PaintShadow(const Instance& instance, const Geometry::Piece& piece);

    const View& _view;
    const Lighting& _lighting;
    Passes& _passes;
    std::unordered_map<const Node*, const MeshGroup*> _groups;
};
