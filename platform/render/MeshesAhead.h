#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "platform/data/Asset.h"
#include "platform/render/Material.h"
#include "platform/render/model/ShapeList.h"

class Scene;
class SpriteTextures;

/// Does ahead, one mesh of the scene at a time, what the first frame that shows it would otherwise wait for: it
/// merges its shapes and loads the textures of its pictures.
class MeshesAhead {
public:
    /// The first call finds them. Tells whether there was any work.
    bool PrepareNext(Scene& scene, SpriteTextures& textures);

private:
    using Look = std::pair<Asset<ShapeList>, Asset<Material>>;

    std::optional<std::vector<Look>> _waiting;
};
