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
/// merges its shapes and loads the textures of its pictures. Afterwards it does the same for each mesh that comes
/// into play unmerged, such as the stretches of road that a level lays while the loading panel hides it.
class MeshesAhead {
public:
    /// The first call finds them. Tells whether there was any work.
    bool PrepareNext(Scene& scene, SpriteTextures& textures);

private:
    using Look = std::pair<Asset<ShapeList>, Asset<Material>>;

    static void Prepare(const Look& look, SpriteTextures& textures);
    static bool PrepareNewcomer(Scene& scene, SpriteTextures& textures);

    std::optional<std::vector<Look>> _waiting;
};
