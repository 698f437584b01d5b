/*
 * Lists a mesh for drawing when it is enabled, measures its box in the world and reports pictures
 * whose sprite does not exist.
 */
#include "platform/render/Mesh.h"

#include "platform/render/Graphics.h"
#include "platform/render/SpriteTextures.h"
#include "platform/render/model/ShapeList.h"

REGISTER(Mesh)

void Mesh::OnEnable() {
    Graphics::Current().meshes.Add(*this);
    Graphics::Current().arrivingMeshes.Add(*this);
}

Bounds Mesh::WorldBounds() const {
    // Shapes without pieces count as none, so the box shrinks to the node's origin.
    const Bounds local =
        shapes && !shapes->GetGeometry().pieces.empty() ? shapes->GetGeometry().bounds : Bounds{{}, {}};
    Bounds world;
    // Takes all eight corners, because on a turned node any of them can be the outermost.
    for (float x : {local.min.x, local.max.x}) {
        for (float y : {local.min.y, local.max.y}) {
            for (float z : {local.min.z, local.max.z}) world.Add(node->ToWorld({x, y, z}));
        }
    }
    return world;
}

void Mesh::OnCheck(Problems& problems) const {
    if (!shapes) return;
    for (const Geometry::Picture& picture : shapes->GetGeometry().pictures) {
        const std::string sprite = SpriteTextures::NameFor(picture.texture, material.Get());
        if (!sprite.empty() && !SpriteTextures::Exists(sprite)) problems.push_back("there is no sprite " + sprite);
    }
}
