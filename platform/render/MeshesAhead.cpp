#include "platform/render/MeshesAhead.h"

#include <algorithm>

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
    if (_waiting->empty()) return false;
    const auto& [shapes, material] = _waiting->back();
    for (const Geometry::Picture& picture : shapes->GetGeometry().pictures) {
        textures.Find(SpriteTextures::NameFor(picture.texture, material.Get()));
    }
    _waiting->pop_back();
    return true;
}
