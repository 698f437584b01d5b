/*
 * Spreads the preparing of meshes over many calls. The first call just collects the distinct pairs
 * of shapes and material in the scene, and each later one prepares a pair from the back of that
 * list. Once it is empty, the calls turn to meshes that have arrived since.
 */
#include "platform/render/MeshesAhead.h"

#include <algorithm>

#include "platform/render/Graphics.h"
#include "platform/render/Mesh.h"
#include "platform/render/SpriteTextures.h"
#include "platform/scene/Scene.h"

bool MeshesAhead::PrepareNext(Scene& scene, SpriteTextures& textures) {
    if (!_waiting) {
        _waiting.emplace();
        scene.Root().ForEachNode([&](const Node& node) {
            const auto* mesh = node.Get<Mesh>();
            if (!mesh || !mesh->shapes) return;
            const Look look(mesh->shapes, mesh->material);
            if (std::ranges::find(*_waiting, look) == _waiting->end()) _waiting->push_back(look);
        });
        return true;
    }
    if (_waiting->empty()) return PrepareNewcomer(scene, textures);
    Prepare(_waiting->back(), textures);
    _waiting->pop_back();
    return true;
}

void MeshesAhead::Prepare(const Look& look, SpriteTextures& textures) {
    const auto& [shapes, material] = look;
    // Asking for the geometry is what merges the shapes, so it matters even when there are no
    // pictures.
    for (const Geometry::Picture& picture : shapes->GetGeometry().pictures) {
        textures.Find(SpriteTextures::NameFor(picture.texture, material.Get()));
    }
}

bool MeshesAhead::PrepareNewcomer(Scene& scene, SpriteTextures& textures) {
    EnabledList<Mesh>& arrivals = scene.System<Graphics>().arrivingMeshes;
    const auto isReady = [](const Mesh& mesh) { return !mesh.shapes || mesh.shapes->IsMerged(); };
    std::optional<Look> found;
    arrivals.ForEach([&](const Mesh& mesh) {
        if (!found && !isReady(mesh)) found.emplace(mesh.shapes, mesh.material);
    });
    if (found) Prepare(*found, textures);
    // Comes after the preparing, so that the mesh just merged leaves the list too, along with
    // those that needed no work.
    arrivals.RemoveIf(isReady);
    return found.has_value();
}
